// The bandwidth panels as the player sees them: the zig-zag row with pips off screen past the
// shown count, the "now/max" count, and the hover box that explains the human side's bandwidth.
#include <gtest/gtest.h>

#include "BattleUiFixture.h"
#include "battle/Bandwidth.h"
#include "battle/BandwidthManager.h"
#include "battle/UIPlayerBandwidth.h"
#include "core/CommonValue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIPopDescBox.h"

using testing_support::BattleUiFixture;

namespace {
// Changes a side's bandwidth through Player calls and reads the resulting pips, count and hover
// text from the panels. SetUp makes the human side and shows its panel; some tests add an opponent
// to prove that its numbers stay out. MaxShowCount and IsShowNumberOnlyOfOverflow are set on the
// panel before the change that should show their effect. Short pips appear over several frames, so
// tests that look at the whole row let frames pass first.
class BandwidthPanel : public BattleUiFixture {
protected:
    void SetUp() override {
        BattleUiFixture::SetUp();
        AddTexts("Battle", {{"Bandwidth_Name", "Bandwidth"},
                            {"What_Is_Bandwidth", "Limit {0}, now {1}"},
                            {"Need_Discard_X", "Discard {0}"}});
        human = MakeSide(EPlayerOwnership::Player);
        UI().ShowPanel("PanelBandwidth", false);
        ui.Frames(2);
    }
    static UIPlayerBandwidth* Panel(const char* name) {
        auto* content = View(name)->transform()->Find("BandwidthContent");
        return content->gameObject()->GetComponent<UIPlayerBandwidth>();
    }
    // Opens the hover box of a panel's centre and returns its description.
    std::string HoverText(const std::string& panel) {
        // The pointer stays on the panel after this call, so a test that hovers twice has to move
        // it away in between.
        EXPECT_TRUE(ui.MoveTo(panel + "/BandwidthContent/BandwidthCenter"));
        ui.Frames(1);
        UIPopDescBox* box = Panel(panel.c_str())->DescBox;
        if (!box) return "(no box)";
        EXPECT_EQ(box->Name->text(), "Bandwidth");
        return box->Desc->text();
    }

    Player* human = nullptr;
};

// With twelve pips and room for ten, 12 - 10 = 2 go off screen, and they are the first two
// children. The row holds one child per limit pip, whether filled or not, so seven filled pips
// still give twelve children.
TEST_F(BandwidthPanel, PipsPastTheShownCountGoOffScreenAndTheCountShows) {
    UIPlayerBandwidth* panel = Panel("PanelBandwidth");
    panel->MaxShowCount = 10;
    human->AddLongBandwidthLimit(12);
    human->AddLongBandwidth(7, false);
    platform::Transform* content = panel->Content->transform();
    ASSERT_EQ(content->childCount(), 12);
    for (int child : {0, 1})
        EXPECT_EQ(platform::RectTransform::Of(content->GetChild(child))->anchoredPosition(),
                  CommonValue::OutOfWorldPosUI);
    auto at = [&](int child) {
        return platform::RectTransform::Of(content->GetChild(child))->anchoredPosition();
    };
    // The row is laid out backwards from its last child. Each step adds one Offset.x, and y
    // switches between 0 and Offset.y, which makes the zig-zag.
    EXPECT_EQ(at(11), (platform::Vector2{0, 0}));
    EXPECT_EQ(at(10), (platform::Vector2{panel->Offset.x, panel->Offset.y}));
    EXPECT_EQ(at(9), (platform::Vector2{panel->Offset.x * 2, 0}));
    ASSERT_TRUE(ui.IsVisible("PanelBandwidth/BandwidthContent/CountText"));
    EXPECT_EQ(ui.Text("PanelBandwidth/BandwidthContent/CountText"), "7/12");
}

// Eight pips fit into ten places, so the count stays hidden until the overflow condition is
// switched off.
TEST_F(BandwidthPanel, TheCountWaitsForAnOverflowWhenAskedTo) {
    UIPlayerBandwidth* panel = Panel("PanelBandwidth");
    panel->MaxShowCount = 10;
    human->AddLongBandwidthLimit(8);
    EXPECT_FALSE(ui.IsVisible("PanelBandwidth/BandwidthContent/CountText"));
    panel->IsShowNumberOnlyOfOverflow = false;
    // Gives the panel a change to react to after the switch: 8 + 1 = 9 limit pips, none of them
    // filled.
    human->AddLongBandwidthLimit(1);
    EXPECT_EQ(ui.Text("PanelBandwidth/BandwidthContent/CountText"), "0/9");
}

TEST_F(BandwidthPanel, ShortPipsLeadTheRowAndLongPipsFollowThem) {
    human->AddLongBandwidthLimit(2);
    human->AddShortBandwidth(2);
    // Lets both short pips arrive before the next limit pip is added, so the row ends with 2 short
    // and 3 long children.
    ui.Frames(10);
    human->AddLongBandwidthLimit(1);
    auto& manager = BandwidthManager::Instance();
    platform::Transform* content = Panel("PanelBandwidth")->Content->transform();
    ASSERT_EQ(content->childCount(), 5);
    auto isShort = [&](int child) {
        return content->GetChild(child)->gameObject()->GetComponent<Bandwidth>()->IsShortBandWidth;
    };
    EXPECT_TRUE(isShort(0));
    EXPECT_TRUE(isShort(1));
    // The front of the short list sits at child 1, next to the long pips, and the back of the long
    // list at child 2, so the row does not follow the order of the lists.
    EXPECT_EQ(content->GetChild(1)->gameObject()->GetComponent<Bandwidth>(),
              manager.PlayerShortBandwidthList.front());
    EXPECT_FALSE(isShort(2));
    EXPECT_EQ(content->GetChild(2)->gameObject()->GetComponent<Bandwidth>(),
              manager.PlayerLongBandwidthLimitList.back());
}

TEST_F(BandwidthPanel, AChangeOfTheHumanSidesPoolsShowsItsTotal) {
    UIPlayerBandwidth* panel = Panel("PanelBandwidth");
    panel->IsShowNumberOnlyOfOverflow = false;
    human->AddLongBandwidthLimit(3);
    human->AddLongBandwidth(2, false);
    // The current amount counts all four short pips at once, 2 + 4 = 6, but the limit counts just
    // those already shown, 3 + 1 = 4.
    human->AddShortBandwidth(4);
    // The first short pip shows at once, the others one by one.
    EXPECT_EQ(ui.Text("PanelBandwidth/BandwidthContent/CountText"), "6/4");
    Player* opponent = MakeSide(EPlayerOwnership::Opponent);
    opponent->AddLongBandwidthLimit(1);
    opponent->AddLongBandwidth(1, false);
    EXPECT_EQ(ui.Text("PanelBandwidth/BandwidthContent/CountText"), "6/4")
        << "another side's change is not shown";
}

// The hover's limit leaves short pips out: 3 long gives the limit, and 2 long plus 1 short gives
// the current 3.
TEST_F(BandwidthPanel, TheHoverExplainsTheHumanSidesBandwidthOnEitherPanel) {
    human->AddLongBandwidthLimit(3);
    human->AddLongBandwidth(2, false);
    human->AddShortBandwidth(1);
    Player* opponent = MakeSide(EPlayerOwnership::Opponent);
    opponent->AddLongBandwidthLimit(6);
    // Fills the opponent to 6 of 6, so a panel that described its own side would give a clearly
    // different text.
    opponent->FillLongBandwidth();
    EXPECT_EQ(HoverText("PanelBandwidth"), "Limit 3, now 3");
    ui.MoveTo(platform::Vector2{-500, -500});
    ui.Frames(1);
    EXPECT_EQ(Panel("PanelBandwidth")->DescBox, nullptr) << "leaving closes the box";
    // The opponent's panel also describes the human side.
    EXPECT_EQ(HoverText("PanelOpponentBandwidth"), "Limit 3, now 3");
}

TEST_F(BandwidthPanel, TheHoverAsksForDiscardsOverTheHandLimit) {
    human->ExtraHandLimit = 1;
    // The cards can be null because just the size of the hand matters: 3 cards against a limit of
    // 1 leave 2 to discard.
    human->Hand.assign(3, nullptr);
    EXPECT_EQ(HoverText("PanelBandwidth"), "Limit 0, now 0\n\n<align=right>Discard 2");
    ui.MoveTo(platform::Vector2{-500, -500});
    ui.Frames(1);
    // Without the floor at 0 the text would ask for 1 + 2 = 3 discards from a hand of one card.
    human->ExtraHandLimit = -2;
    human->Hand.assign(1, nullptr);
    EXPECT_EQ(HoverText("PanelBandwidth"), "Limit 0, now 0\n\n<align=right>Discard 1")
        << "a negative limit counts as 0";
}
}  // namespace
