// Keeping elements inside the screen, and the bottom tip of a screen.
#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "platform/views/MasterCanvas.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "support/CaseName.h"
#include "support/UiFixture.h"
#include "ui/UIBottomTips.h"

using testing_support::UiFixture;

// One height asked for and the height the box should end at, both in screen pixels and measured at
// the middle of the box.
struct ScreenCase {
    float askedY;
    float expectedY;
};
class KeptInScreen : public UiFixture, public ::testing::WithParamInterface<ScreenCase> {};
TEST_P(KeptInScreen, AnElementEndsFlushWithTheEdgeItCrossed) {
    // The master canvas draws as an overlay, so its world points are screen pixels (1920 x 1080).
    auto* box = platform::UIFactory::CreateObject("Box", platform::MasterCanvas::Get()->transform());
    // With a height of 300 the box reaches 150 above and below its middle. On a screen of 1080 the
    // middle can therefore lie between 150 and 930.
    box->SetSizeDelta({200, 300});
    UI().LimitedInScreen(box, {960, GetParam().askedY, 0}, {}, {});
    EXPECT_NEAR(box->transform()->position().y, GetParam().expectedY, 0.01f);
    // Only the height was out of range, so the horizontal place must not change.
    EXPECT_NEAR(box->transform()->position().x, 960, 0.01f);
}
// 540 fits and stays. 100 is lifted to 150 and 1050 is lowered to 930. The last case touches the
// edge exactly and must not be moved.
INSTANTIATE_TEST_SUITE_P(UIManager, KeptInScreen,
                         ::testing::Values(ScreenCase{540, 540}, ScreenCase{100, 150}, ScreenCase{1050, 930},
                                           ScreenCase{150, 150}),
                         [](const auto& info) {
                             // The name is made from the asked height, since two cases share the
                             // expected 150 and test names must be unique.
                             return testing_support::CaseNameOf("asked y {}", info.param.askedY);
                         });

using BottomTips = UiFixture;

TEST_F(BottomTips, TheOnlyTipIsShownEachTimeItsViewOpens) {
    // With a single tip in the table, the text to expect is known however a tip is chosen.
    AddTexts("Tips", {{"Tip_1", "Build relays first"}});
    auto* view =
        platform::UIView::Create("Panel", "PanelLoadingTips", UI().GetLayer("PopLayer")->transform());
    auto* holder = platform::UIFactory::CreateObject("Bottom", view->transform());
    auto* label = platform::UIFactory::CreateLabel("TipText", holder->transform(), "", 20, {800, 40});
    auto* tips = holder->gameObject()->AddComponent<UIBottomTips>();
    tips->TipText = label;
    EXPECT_EQ(label->text(), "");
    view->Show();
    ASSERT_TRUE(ui.WaitText("PanelLoadingTips/Bottom/TipText", "Build relays first"));
    // The ID was added as Tip_1 and is held in lower case.
    EXPECT_EQ(UIBottomTips::AllTipsID, std::vector<std::string>{"tip_1"});
    // The text is wiped so that the last check can only pass if opening the view writes it again.
    // No frame runs in between, so it has to happen within Show.
    label->SetText("");
    view->Hide(true);
    view->Show();
    EXPECT_EQ(label->text(), "Build relays first");
}

using TextPositions = UiFixture;

TEST_F(TextPositions, CharactersAndFragmentsHaveTheirPlaceInTheLabel) {
    auto* label = platform::UIFactory::CreateLabel("Line", UI().GetLayer("PopLayer")->transform(),
                                                   "ab\u4e2dcd", 20, {400, 40});
    // The character positions come from the text mesh, so it is built now instead of waiting for a
    // later frame.
    label->ForceMeshUpdate();
    const auto& chars = label->textInfo().characterInfo;
    ASSERT_GE(chars.size(), 5u);
    // Takes the centre of a character's box in the label's own space and turns it into a world
    // position.
    auto middle = [&](int i) {
        return label->transform()->TransformPoint(
            platform::Vector3((chars[i].bottomLeft + chars[i].topRight) * 0.5f));
    };
    EXPECT_EQ(UI().GetPosAtText(nullptr, label, 1), middle(0));
    // Positions count from 1, so 4 means index 3, the letter c. The Chinese character before it
    // takes three bytes in UTF-8, so counting bytes would end up inside that character.
    EXPECT_EQ(UI().GetPosAtText(nullptr, label, 4), middle(3)) << "counted in characters, not bytes";
    platform::Vector3 pivot = label->transform()->position();
    // Valid positions run from 1 to 5 here. Both 0 and 6 fall outside and give the label's own
    // position.
    EXPECT_EQ(UI().GetPosAtText(nullptr, label, 0), pivot);
    EXPECT_EQ(UI().GetPosAtText(nullptr, label, 6), pivot);
    // A fragment gives the point midway between its characters, here indexes 2 and 3. One that
    // does not occur falls back to the label's position.
    EXPECT_EQ(UI().GetPosAtText(label, std::string("\u4e2dc")), (middle(2) + middle(3)) * 0.5f);
    EXPECT_EQ(UI().GetPosAtText(label, std::string("zz")), pivot);
    EXPECT_FALSE(UI().IsCanHoverBtnEndTurn()) << "no end-turn button outside a battle";
}
