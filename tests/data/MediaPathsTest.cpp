// Picture, sound and video cells: one object per path text, pictures read once from the atlas
// folder in force at the first read.
#include <gtest/gtest.h>

#include "DataTestSupport.h"
#include "data/CellConvert.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/MediaPaths.h"
#include "data/Mod.h"

using data_test::DataFixture;

namespace {

// Builds a path object through the cell conversion, so the tests meet the same sharing per path
// text that cells do.
template <class T>
std::shared_ptr<T> Cell(const std::string& text) {
    return CellConvert::MyChangeType<std::shared_ptr<T>>(text);
}

TEST_F(DataFixture, TheSamePathTextGivesTheSameImagePathAndKeepsTheFirstBorder) {
    auto first = Cell<ImagePath>("[\"media/shared.png\",true,[1,2,3,4]]");
    // The path text alone picks the object. It exists already, so this cell's false flag and
    // border of nines are dropped and 1,2,3,4 with true stay.
    auto second = Cell<ImagePath>("[\"media/shared.png\",false,[9,9,9,9]]");
    auto plain = Cell<ImagePath>("media/shared.png");
    EXPECT_EQ(first.get(), second.get());
    EXPECT_EQ(first.get(), plain.get());
    EXPECT_EQ(first->SpriteBorder, platform::Vector4(1, 2, 3, 4));
    EXPECT_TRUE(first->IsFix);
    auto other = Cell<ImagePath>("media/plain.png");
    EXPECT_EQ(other->SpriteBorder, platform::Vector4());
    EXPECT_FALSE(other->IsFix);
}

TEST_F(DataFixture, APictureIsReadOnFirstUseAndKept) {
    auto icon = Cell<ImagePath>("ui/icon.png");
    const platform::Sprite* sprite = icon->Sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size, platform::Vector2(4, 2));
    EXPECT_FLOAT_EQ(sprite->pixelsPerUnit, 100.0f);
    EXPECT_EQ(sprite->pivot, platform::Vector2(0.5f, 0.5f));
    ASSERT_TRUE(icon->Texture);
    EXPECT_TRUE(icon->Texture->wrapClamp);
    // The second call returns the same pointer, and so does Get, which finds the object that the
    // cell above made for this path.
    EXPECT_EQ(icon->Sprite(), sprite);
    EXPECT_EQ(ImagePath::Get("ui/icon.png"), sprite);
}

TEST_F(DataFixture, GetGivesNoneForAPathNoCellNamed) {
    EXPECT_EQ(ImagePath::Get("ui/never_named.png"), nullptr);
    EXPECT_EQ(ImagePath::Get("ui/notapicture.png"), nullptr);
}

TEST_F(DataFixture, AnUnreadablePictureGivesNoSpriteAndOneErrorLine) {
    auto missing = Cell<ImagePath>("ui/missing.png");
    auto text = Cell<ImagePath>("ui/notapicture.png");
    auto escaping = Cell<ImagePath>("../../Config/ConfigVal.zqf");
    EXPECT_EQ(missing->Sprite(), nullptr);
    // The repeated call must not log again: four Sprite calls on three paths give three error
    // lines, so a failed read is remembered like a good one.
    EXPECT_EQ(missing->Sprite(), nullptr);
    EXPECT_EQ(text->Sprite(), nullptr);
    EXPECT_EQ(escaping->Sprite(), nullptr);
    EXPECT_EQ(Errors(), 3);
}

TEST_F(DataFixture, TheAtlasFolderIsTheOneInForceAtTheFirstRead) {
    // The cell is converted before the mod becomes the loading one, yet the 8 by 8 picture comes
    // from the mod. The folder is therefore resolved in Sprite, not at conversion.
    auto late = Cell<ImagePath>("ui/late.png");
    auto mod = std::make_shared<Mod>("atlasmod", std::string(TEST_FIXTURE_DIR) + "/Mods/atlasmod", false);
    FilePathAndExtensionManager::Instance().CurrentLoadingMod = mod;
    const platform::Sprite* sprite = late->Sprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->size, platform::Vector2(8, 8));
}

TEST_F(DataFixture, SoundAndVideoPathsAreSharedPerText) {
    auto a = Cell<AudioPath>("media/a.wav");
    EXPECT_EQ(a.get(), Cell<AudioPath>("media/a.wav").get());
    EXPECT_EQ(a->RelativePath, "media/a.wav");
    EXPECT_EQ(a->Clip, nullptr);
    auto v = Cell<VideoPath>("media/intro.mp4");
    EXPECT_EQ(v.get(), Cell<VideoPath>("media/intro.mp4").get());
    EXPECT_EQ(v->URL(), FilePathAndExtensionManager::Instance().MainVideoPath() + "/media/intro.mp4");
    // An empty cell gives a null pointer, not an object with an empty path, so holders of a video
    // path must allow for null.
    EXPECT_EQ(Cell<VideoPath>(""), nullptr);
}

}  // namespace
