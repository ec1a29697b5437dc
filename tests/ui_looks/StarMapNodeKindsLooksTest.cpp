// A new run on the shipped chain of stars drawn offscreen at the window sizes players use, in both
// languages: the king's node that the map opens on shows the king's mark in the window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/GameScenes.h"
#include "platform/engine/Application.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/render/sdl/PixelImage.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "support/OffscreenWindow.h"
#include "support/StarMapWindow.h"
#include "support/UiDriver.h"
#include "support/WindowSizes.h"
#include "support/WorldFixture.h"
#include "ui/UIManager.h"

namespace {

// Starts a new run for each pair of window size and language, then checks the king's node twice:
// first through its state and its icon's sprite name, then through the pixels of a captured frame.
// The fixture opens the run before the test body, which looks the node up in the shared
// StarNodeManager. The icon's screen rectangle links the two checks, as it picks the part of the
// picture to count.
struct NodeKindsCase {
    testing_support::WindowSize size;
    const char* language;
};

class StarMapNodeKindsLooks : public testing_support::StarMapWindow,
                              public ::testing::WithParamInterface<NodeKindsCase> {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        OpenNewRun(GetParam().size, GetParam().language, "main_galaxy_custom_3");
        // Frames are run only once the window is open; otherwise setup ends here.
        if (IsOpen()) Frames(60);
    }
    // Hides the inherited Capture and hands it a name unique to the case, such as
    // starmap_king_1024x768_en_US.
    platform::PixelImage Capture() {
        return StarMapWindow::Capture(
            fmt::format("starmap_king_{}x{}_{}", GetParam().size.width, GetParam().size.height, GetParam().language));
    }
};

TEST_P(StarMapNodeKindsLooks, TheKingsNodeShowsItsMarkInTheWindow) {
    StarNode* king = nullptr;
    // The walk does not stop at a match, so with several kings the last one would win; with none
    // the pointer stays null.
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        if (n->IsKingStarNode()) king = n;
    });
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(king->Status, EStarNodeStatus::Exposed) << "a new run opens on the way to its king";
    EXPECT_TRUE(king->IsLocked);
    ASSERT_NE(king->Icon, nullptr);
    platform::Image* mark = king->Icon->StageIcon;
    ASSERT_TRUE(testing_support::UiDriver::IsVisible(mark->gameObject()));
    EXPECT_NE(mark->sprite().find("ui/stage_king.png"), std::string::npos) << mark->sprite();

    // Stays null when no other node shows a mark, and the last check is then skipped.
    const platform::Image* other = nullptr;
    StarNodeManager::Instance().Foreach([&](StarNode* n) {
        if (n != king && n->Icon && testing_support::UiDriver::IsVisible(n->Icon->StageIcon->gameObject()))
            other = n->Icon->StageIcon;
    });
    const platform::PixelImage image = Capture();
    ASSERT_FALSE(image.empty());
    const platform::Rect r = platform::RectTransform::Of(mark->gameObject())->GetScreenRect();
    // These bounds keep the pixel loop below inside the picture.
    ASSERT_GE(r.xMin(), 0.f);
    ASSERT_LE(r.xMax(), float(image.width()));
    ASSERT_GE(r.yMin(), 0.f);
    ASSERT_LE(r.yMax(), float(image.height()));
    // The mark's pixels: a light shape over the dark map.
    int light = 0;
    for (int y = int(r.yMin()); y < int(r.yMax()); ++y)
        for (int x = int(r.xMin()); x < int(r.xMax()); ++x) {
            // The rectangle's y grows upward while picture rows count from the top: at height 768,
            // y 0 reads row 767.
            const platform::Color32 c = image.At(x, image.height() - 1 - y);
            // The channel sum reaches at most 765, so a grey of 160 (480) counts and one of 150
            // (450) does not.
            light += (c.r + c.g + c.b) > 450 ? 1 : 0;
        }
    // More than an eighth of the box must be light: a 40x40 mark needs at least 201 such pixels.
    EXPECT_GT(light, int(r.width * r.height / 8)) << "the king's mark is not drawn";
    if (other) {
        EXPECT_EQ(other->sprite().find("ui/stage_king.png"), std::string::npos) << "only the king wears it";
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, StarMapNodeKindsLooks,
                         ::testing::Values(NodeKindsCase{{1024, 768}, "en_US"}, NodeKindsCase{{1920, 1080}, "zh_CN"}),
                         [](const auto& info) {
                             // Test names allow only letters, digits and underscores, which
                             // 1024x768_en_US satisfies.
                             return std::to_string(info.param.size.width) + "x" +
                                    std::to_string(info.param.size.height) + "_" + info.param.language;
                         });

}  // namespace
