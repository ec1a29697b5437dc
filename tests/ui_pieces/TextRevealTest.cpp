// Revealing a text letter by letter: inline icons appear only when the reveal reaches them.
#include <gtest/gtest.h>

#include <string>

#include "support/CaseName.h"
#include "support/UiFixture.h"
#include "core/ExtendFunc.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "data/EmojiText.h"

namespace {
using testing_support::UiFixture;

// Reveals a line with two inline icons and checks, frame by frame, that each icon's alpha follows
// the label's count of visible characters. The fixture adds a wide label to a panel, and the
// parameterised test runs the same reveal at two frame lengths. The short one moves on in small
// steps, while the long one can jump past an icon within a single frame.
class TextReveal : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        platform::Transform* panel = UIManager::Instance().GetPanel("PanelStarNode")->transform();
        label = UIPieces::AddLabel(panel, "Line", 24);
        platform::RectTransform::Of(label->gameObject())->SetSizeDelta({1200, 60});
    }
    platform::Label* label = nullptr;
};
}  // namespace

// A frame at 0.1 s reveals six characters: icons in the middle of such a step still appear.
class IconReveal : public TextReveal, public ::testing::WithParamInterface<float> {};

TEST_P(IconReveal, EachIconAppearsWhenTheRevealReachesItsCharacter) {
    SetDelta(GetParam());
    bool done = false;
    ExtendFunc::ScrollText(label, "Pay [E:coin] now, then a long wait and [E:coin] again", [&] { done = true; });
    EmojiText* emoji = EmojiText::Get(label);
    ASSERT_EQ(emoji->AllEmojiIcons.size(), 2u);
    // The limit of 200 frames keeps a reveal that never calls back from hanging the test; the
    // ASSERT after the loop then fails.
    for (int frame = 0; frame < 200 && !done; ++frame) {
        const int revealed = label->maxVisibleCharacters();
        for (const EmojiIcon& icon : emoji->AllEmojiIcons) {
            const float alpha = icon.Icon.Get()->color().a;
            if (revealed < icon.CharacterIndex) {
                // In the first pass no frame has run since the reveal began, so only icons that
                // must still be hidden are checked.
                EXPECT_EQ(alpha, 0.0f) << "icon at " << icon.CharacterIndex << " with " << revealed << " shown";
            } else if (frame > 0) {
                EXPECT_EQ(alpha, 1.0f) << "icon at " << icon.CharacterIndex << " with " << revealed << " shown";
            }
        }
        Frame();
    }
    ASSERT_TRUE(done);
    // The loop ends as soon as the callback has come, so icons reached in the last frame are
    // checked here.
    for (const EmojiIcon& icon : emoji->AllEmojiIcons) EXPECT_EQ(icon.Icon.Get()->color().a, 1.0f);
}

INSTANTIATE_TEST_SUITE_P(ScrollText, IconReveal, ::testing::Values(1.0f / 60.0f, 0.1f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // Adding 0.5 rounds to the nearest millisecond: 1/60 s gives 16.67
                             // and so 17, and 0.1 s gives 100.
                             return testing_support::CaseNameOf("{}msPerFrame", static_cast<int>(info.param * 1000 + 0.5f));
                         });
