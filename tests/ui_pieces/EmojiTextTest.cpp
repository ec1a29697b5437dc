// Inline icons: tokens become invisible placeholders with an icon from the emoji table laid over
// each one.
#include <gtest/gtest.h>

#include <string>

#include "core/ExtendFunc.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/UiFixture.h"
#include "data/EmojiText.h"

using testing_support::UiFixture;

using platform::Vector2;

namespace {
// Sends texts with tokens such as [E:coin] through EmojiText and checks the label's final text,
// its placeholder characters and the icons over them. Set passes on the text and reports whether
// the finish call came, running one frame if the placing was told to wait. The results are read
// from AllEmojiIcons, which each new text fills afresh, and CharacterIndex links an entry to the
// label's character data.
class Emoji : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        platform::Transform* panel = UIManager::Instance().GetPanel("PanelStarNode")->transform();
        label = UIPieces::AddLabel(panel, "Line", 24);
        platform::RectTransform::Of(label->gameObject())->SetSizeDelta({800, 60});
        emoji = EmojiText::Get(label);
    }
    // Sets the text and says whether the finish call came.
    bool Set(const std::string& text, bool wait = false) {
        bool finished = false;
        // The callback writes to a local variable, so it has to come before Set returns: at once
        // without waiting, or within the single frame run below.
        emoji->SetText(
            text, true, [&finished](EmojiText*) { finished = true; }, wait);
        if (wait) ui.Frames(1);
        return finished;
    }
    // The index follows the icon list, not the text, so 0 is the icon of the last token.
    Vector2 IconSize(size_t i) const {
        return platform::RectTransform::Of(emoji->AllEmojiIcons[i].Icon.Get()->gameObject())->sizeDelta();
    }
    platform::Label* label = nullptr;
    EmojiText* emoji = nullptr;
};

TEST_F(Emoji, ATokenBecomesAPlaceholderWithOneIconOfTheCharactersSize) {
    EXPECT_TRUE(Set("Pay [E:coin] now"));
    EXPECT_EQ(label->text(), std::string("Pay ") + EmojiText::SpaceStr + " now");
    ASSERT_EQ(emoji->AllEmojiIcons.size(), 1u);
    const auto& info = label->textInfo();
    int index = emoji->AllEmojiIcons[0].CharacterIndex;
    ASSERT_LT(index, info.characterCount);
    // CharacterIndex counts laid-out characters and must land on the placeholder's own glyph, or
    // the icon would cover a neighbouring letter.
    EXPECT_EQ(info.characterInfo[static_cast<size_t>(index)].character, U'森');
    float pointSize = info.characterInfo[static_cast<size_t>(index)].pointSize;
    EXPECT_EQ(IconSize(0), (Vector2{pointSize, pointSize}));
    platform::Image* icon = emoji->AllEmojiIcons[0].Icon.Get();
    EXPECT_EQ(icon->transform()->parent(), label->transform());
    EXPECT_EQ(icon->color(), platform::Color::white());
}

TEST_F(Emoji, TwoTokensInARowGiveConsecutivePlaceholders) {
    Set("[E:coin][E:coin] left");
    ASSERT_EQ(emoji->AllEmojiIcons.size(), 2u);
    int a = emoji->AllEmojiIcons[0].CharacterIndex;
    int b = emoji->AllEmojiIcons[1].CharacterIndex;
    // The list runs against the reading order, so the difference may be negative; the smaller
    // index is the first placeholder.
    EXPECT_EQ(std::abs(a - b), 1);
    EXPECT_EQ(label->textInfo().characterInfo[static_cast<size_t>(std::min(a, b))].character, U'森');
}

TEST_F(Emoji, ASizePartScalesOrFixesTheIcon) {
    Set("x[E:coin|*1.5]y[E:coin|24]z");
    ASSERT_EQ(emoji->AllEmojiIcons.size(), 2u);
    // Icons are made from the last token to the first.
    float pointSize = label->textInfo().characterInfo[1].pointSize;
    EXPECT_EQ(IconSize(0), (Vector2{24, 24}));
    // A star multiplies the placeholder's size, so 20 would give 30, while the bare 24 above is
    // taken as it is.
    EXPECT_EQ(IconSize(1), (Vector2{pointSize * 1.5f, pointSize * 1.5f}));
}

TEST_F(Emoji, AnIdWithoutARowOrAnIconKeepsOnlyItsPlaceholder) {
    // One id has no row and the other a row without an icon; both still turn into placeholders, so
    // the raw token never shows.
    Set("a[E:nothing]b[E:noicon]c");
    EXPECT_TRUE(emoji->AllEmojiIcons.empty());
    EXPECT_EQ(label->text(), std::string("a") + EmojiText::SpaceStr + "b" + EmojiText::SpaceStr + "c");
}

TEST_F(Emoji, ATextWithoutTokensIsSetAsItIs) {
    // Rich text tags are not tokens and pass through unchanged, and the finish call still comes.
    EXPECT_TRUE(Set("plain <b>words</b>"));
    EXPECT_EQ(label->text(), "plain <b>words</b>");
    EXPECT_TRUE(emoji->AllEmojiIcons.empty());
}

TEST_F(Emoji, WaitingAFrameOnAHiddenLabelPlacesNoIconsButFinishes) {
    EXPECT_TRUE(Set("[E:coin]", true));
    EXPECT_EQ(emoji->AllEmojiIcons.size(), 1u);
    bool finished = false;
    emoji->SetText(
        "[E:coin] again", true, [&finished](EmojiText*) { finished = true; }, true);
    // Hidden after the text is set but before the waiting frame, so the placing step meets an
    // inactive label. It must still call back, or a caller waiting for the finish would never go
    // on.
    label->gameObject()->SetActive(false);
    ui.Frames(1);
    EXPECT_TRUE(finished);
    EXPECT_TRUE(emoji->AllEmojiIcons.empty());
}

TEST_F(Emoji, IconsGoWithTheNextTextAndTheLabelsHelperUsesThem) {
    Set("[E:coin]");
    Set("none");
    EXPECT_TRUE(emoji->AllEmojiIcons.empty());
    // The icon appears in the list of the component fetched in SetUp, so the helper works through
    // that same one and not a second.
    ExtendFunc::SetText(label, "[E:coin] via the helper", true);
    EXPECT_EQ(emoji->AllEmojiIcons.size(), 1u);
}
}  // namespace
