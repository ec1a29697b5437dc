// The unit info card of the battle interface: it fades in after its delay, ignores the same unit
// shown again and fades out from where it is when hidden.
#include <gtest/gtest.h>

#include "UnitInfoFixture.h"
#include "battle/UIUnitInfo.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace {

using testing_support::UnitInfoFixture;

class UnitInfoCard : public UnitInfoFixture {
protected:
    static UIUnitInfo* Card() {
        platform::UIView* view = UIManager::Instance().GetPanel("PanelBattleInfo");
        return view->transform()->Find("UnitInfo")->gameObject()->GetComponent<UIUnitInfo>();
    }
};

TEST_F(UnitInfoCard, FadesInAfterItsDelayAndShowingTheSameUnitAgainChangesNothing) {
    Unit* ship = Ship("Cruiser", &human, Cell(0, 0));
    UI().ShowUnitInfo(ship);
    EXPECT_EQ(Card()->CurrentUnitID, "unit_Cruiser");
    EXPECT_EQ(Card()->Name->text(), "Cruiser");
    EXPECT_FALSE(Card()->Icon->gameObject()->activeSelf()) << "no card row, no card picture";
    ui.Frames(8);  // 0.4 s of the 0.5 s delay
    EXPECT_EQ(Card()->CanvasGroup->alpha(), 0);
    UI().ShowUnitInfo(ship);  // must not start the delay again
    ui.Frames(10);
    EXPECT_EQ(Card()->CanvasGroup->alpha(), 1);
}

TEST_F(UnitInfoCard, HidingHalfwayFadesOutFromTheAlphaReached) {
    Unit* ship = Ship("Cruiser", &human, Cell(0, 0));
    UI().ShowUnitInfo(ship);
    ui.Frames(12);  // the delay and half the fade
    float reached = Card()->CanvasGroup->alpha();
    ASSERT_GT(reached, 0);
    ASSERT_LT(reached, 1);
    UI().HideUnitInfo();
    EXPECT_TRUE(Card()->CurrentUnitID.empty());
    EXPECT_LE(Card()->CanvasGroup->alpha(), reached);
    EXPECT_TRUE(ui.WaitHidden("PanelBattleInfo/UnitInfo", 20));

    UI().ShowUnitInfo(ship);  // the same unit shows again once hidden
    EXPECT_TRUE(ui.WaitVisible("PanelBattleInfo/UnitInfo", 30));
}

}  // namespace
