// The screen icons of the star nodes as a player meets them: the hover circle, the icons flying
// along the links of a node with a structure, and the power-off mark.
#include <gtest/gtest.h>

#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "data/StringIntPair.h"
#include "platform/views/MasterCanvas.h"
#include "campaign/StarNodeStructureEffect.h"
#include "starmap/StarLink.h"
#include "starmap/StarNodeStructure.h"
#include "starmap/UIPanelBanner.h"
#include "ui/UIIconText.h"
#include "starmap_ui/StarMapUiFixture.h"

namespace {

// Adds nothing to the shared fixture; it gives these tests a suite name of their own and a base
// for the parameterized suite further down.
class NodeIcons : public StarMapUiFixture {};

// A frame here is 0.05 s. The first two frames after the tweens run again reach 0.1 s, where the
// scale must still be above 1; the next two reach 0.2 s, by which time scale and colour must have
// settled.
TEST_F(NodeIcons, HoveringANodeWithoutStructureGrowsItsCircleInFromScaleTwoAndClear) {
    StarNode* node = ExposedNode();
    ASSERT_TRUE(node && node->Icon);
    UIStarNodeIcon* icon = node->Icon;
    // Read before the hover, because the fade changes the circle's live colour. An alpha above 0.5
    // makes sure that the fade from 0 is a real change.
    const platform::Color settled = icon->CircleOriginalColor;
    ASSERT_GT(settled.a, 0.5f);
    ASSERT_FALSE(ui.IsVisible(testing_support::UiDriver::PathOf(icon->Circle->gameObject())));
    // Tweens held still for the frame the pointer arrives in, to read where the circle starts.
    platform::Tween::SetTimeScale(0);
    ui.MoveTo(ui.ScreenCenter(icon->Btn->gameObject()));
    ASSERT_TRUE(icon->Circle->gameObject()->activeInHierarchy());
    EXPECT_FLOAT_EQ(icon->Circle->transform()->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(icon->Circle->color().a, 0.0f);
    // The time scale is shared by every tween, so it has to go back to 1 before the frames below;
    // at 0 the circle would stay at scale 2.
    platform::Tween::SetTimeScale(1);
    Frames(2);
    EXPECT_GT(icon->Circle->transform()->localScale().x, 1.0f) << "still on its way at 0.1 s";
    Frames(2);
    EXPECT_NEAR(icon->Circle->transform()->localScale().x, 1.0f, 1e-3f);
    EXPECT_NEAR(icon->Circle->color().a, settled.a, 1e-3f);
    EXPECT_NEAR(icon->Circle->color().r, settled.r, 1e-3f);
    // Leaving the icon takes the circle away.
    ui.MoveTo(platform::Vector2{2, 2});
    // Read as soon as MoveTo returns, with no frames added: the circle has to be gone by then, not
    // still fading.
    EXPECT_FALSE(icon->Circle->gameObject()->activeSelf());
}

TEST_F(NodeIcons, HoveringANodeWithAStructureShowsNoCircle) {
    StarNode* node = ExploredNode();
    ASSERT_TRUE(node);
    node->BuildStructure("test_free", false, false, true);
    ui.MoveTo(ui.ScreenCenter(node->Icon->Btn->gameObject()));
    // Four frames are what the circle in the test above needs to settle, so one that was only late
    // would be out by now.
    Frames(4);
    EXPECT_FALSE(node->Icon->Circle->gameObject()->activeSelf());
}

// Icons flying now under the star-node panel.
int FlyingIcons() {
    // A missing panel or content object counts as 0, the same as no icon in flight.
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelStarNode");
    platform::Transform* content = panel ? panel->transform()->Find("ShooIconContent") : nullptr;
    if (!content) return 0;
    int n = 0;
    // Adds 1 for each active direct child. Icons back in the pool are inactive and so drop out of
    // the count.
    for (int i = 0; i < content->childCount(); ++i) n += content->GetChild(i)->gameObject()->activeSelf();
    return n;
}

// One row of the table. The neighbours are taken from the front of the link list, explored ones
// first: with 1 and 1, link 0 is explored, link 1 exposed and the remaining links hidden.
struct ShootCase {
    const char* name;
    EStarNodeStatus self;
    int explored, exposed;  // neighbours in each status; the rest are hidden
    // Icons in the air after each period. The same neighbours, 1 explored and 1 exposed, give 2
    // for an explored shooter but 1 for an exposed one, which leaves out the exposed neighbour.
    int expected;
};

class ShootingIcons : public NodeIcons, public ::testing::WithParamInterface<ShootCase> {};

TEST_P(ShootingIcons, FlyToTheUncoveredNeighboursOncePerPeriod) {
    const ShootCase c = GetParam();
    StarNode* node = nullptr;
    Map().Foreach([&](StarNode* n) {
        // The + 1 keeps at least one link over for a hidden neighbour, so 1 explored and 1 exposed
        // ask for a node with 3 links. The first node that fits is kept.
        if (!node && !n->IsInCenterArea() && static_cast<int>(n->GetLinkedStarNodes().size()) >= c.explored + c.exposed + 1)
            node = n;
    });
    ASSERT_TRUE(node);
    // Every node is hidden first, so that the only uncovered neighbours are those set below,
    // whatever the map started with.
    Map().Foreach([](StarNode* n) { n->Status = EStarNodeStatus::Hidden; });
    // Has to follow the sweep above, which hid this node as well.
    node->Status = c.self;
    auto linked = node->GetLinkedStarNodes();
    for (int i = 0; i < c.explored; ++i) linked[static_cast<size_t>(i)]->Status = EStarNodeStatus::Explored;
    // Shifted by c.explored so that the two groups do not overlap; without it the exposed status
    // would overwrite the explored one on link 0.
    for (int i = 0; i < c.exposed; ++i) linked[static_cast<size_t>(c.explored + i)]->Status = EStarNodeStatus::Exposed;
    // Built once the statuses are in place, because the frame counts below run from here.
    node->BuildStructure("test_shooter", false, false, true);
    Frames(19);  // 0.95 s: the first period has not ended
    EXPECT_EQ(FlyingIcons(), 0);
    // Frame 21 is 1.05 s, just past the first shot. The icons have landed by frame 31, at 1.55 s,
    // and frame 41, at 2.05 s, is just past the second shot.
    Frames(2);
    EXPECT_EQ(FlyingIcons(), c.expected);
    Frames(10);  // they land after 0.5 s and go back to the pool
    EXPECT_EQ(FlyingIcons(), 0);
    Frames(10);
    EXPECT_EQ(FlyingIcons(), c.expected) << "the second period shoots again";
}

// The row's name ends the test's name, so gtest allows only letters, digits and underscores in it
// and needs it to be unique in this table.
INSTANTIATE_TEST_SUITE_P(StarMap, ShootingIcons,
                         ::testing::Values(ShootCase{"ExploredWithExploredAndExposed", EStarNodeStatus::Explored, 1, 1, 2},
                                           ShootCase{"ExposedShootsOnlyToExplored", EStarNodeStatus::Exposed, 1, 1, 1},
                                           ShootCase{"HiddenNeighboursGetNone", EStarNodeStatus::Explored, 0, 0, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NodeIcons, APowerlessNodeBlinksItsMarkAndRestoringPowerHidesIt) {
    StarNode* node = ExposedNode();
    ASSERT_TRUE(node);
    UIStarNodeIcon* icon = node->Icon;
    // Starts a blink with a period of 1 s, which is 20 frames: alpha begins at 1, is lowest after
    // 10 frames and is back at 1 after 20.
    icon->ShowElectricPowerOff(true, "ui/electric_power_off.png", true, 1.0f);
    EXPECT_TRUE(icon->ElectricPowerOff->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(icon->ElectricPowerOff->color().a, 1.0f);
    Frames(10);  // half a period: down to 0.34
    EXPECT_NEAR(icon->ElectricPowerOff->color().a, 0.34f, 0.02f);
    Frames(10);
    EXPECT_NEAR(icon->ElectricPowerOff->color().a, 1.0f, 0.02f);
    icon->ShowElectricPowerOff(false, "", true, 1.0f);
    EXPECT_FALSE(icon->ElectricPowerOff->gameObject()->activeSelf());
    // Five more frames are a quarter of a period, enough for a blink still running behind the
    // hidden mark to move the alpha off 1.
    Frames(5);
    EXPECT_FLOAT_EQ(icon->ElectricPowerOff->color().a, 1.0f) << "the blink stopped";
}

}  // namespace

namespace {

// Resource-gain items showing now under the star-node panel.
std::vector<std::string> GainItems() {
    std::vector<std::string> out;
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelStarNode");
    // No panel gives an empty list, which the tests read as no gain showing.
    if (!panel) return out;
    for (auto* item : panel->gameObject()->GetComponentsInChildren<UIIconText>())
        if (item->gameObject()->activeInHierarchy() && item->Text) out.push_back(item->Text->text());
    return out;
}

TEST_F(NodeIcons, APendingResourceGainShowsOnceOnEnteringTheMap) {
    StarNode* node = ExploredNode();
    ASSERT_TRUE(node);
    // The gain waits on the node until the enter event, which shows its number and clears the
    // field. That is why the second event finds nothing to show.
    node->ShowGetResourcesAnimInfo = StringIntPair::From("main_money_1", 15);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_EnterStrategy);
    EXPECT_EQ(GainItems(), std::vector<std::string>{"15"});
    EXPECT_FALSE(node->ShowGetResourcesAnimInfo) << "the pending gain is used up";
    Frames(20);  // AddResourcesIconDuration has passed
    EXPECT_TRUE(GainItems().empty());
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_EnterStrategy);
    EXPECT_TRUE(GainItems().empty()) << "a second entry shows nothing";
}

TEST_F(NodeIcons, AHealingStructureSendsItsGainToTheBannersHealthFigure) {
    // Health starts 20 below its maximum, more than the gain of 6 looked for below, so the maximum
    // does not cut the gain.
    SaveData::Data->PlayerHealth = 30;
    SaveData::Data->PlayerMaxHealth = 50;
    StarNode* node = ExploredNode();
    ASSERT_TRUE(node);
    node->BuildStructure("test_free", false, false, true);
    ASSERT_TRUE(node->Structure);
    // Fires the effect directly on the structure, so no battle has to be played to its end first.
    StarNodeStructureEffect::Trigger("test_mend", node->Structure.get(), 1.0f, "BattleOver");
    UIPanelBanner* banner = UIPanelBanner::Get();
    ASSERT_TRUE(banner && banner->HPNow && banner->HPNow->gameObject()->activeInHierarchy());
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_EnterStrategy);
    UIIconText* item = nullptr;
    for (auto* i : UIManager::Instance().GetPanel("PanelStarNode")->gameObject()->GetComponentsInChildren<UIIconText>())
        if (i->gameObject()->activeInHierarchy() && i->Text && i->Text->text() == "6") item = i;
    ASSERT_TRUE(item) << "the gain shows over the node";
    const platform::Vector3 target = banner->HPNow->transform()->position();
    // The item has to start away from the figure, or the check at the end would pass without any
    // flight.
    EXPECT_GT(platform::Vector3::Distance(item->transform()->position(), target), 1.0f);
    // AddResourcesIconDuration 0.5 s, then the move of 0.3 s: stopped on the frame it arrives.
    platform::Vector3 last = item->transform()->position();
    // The item goes inactive on arrival, so its position is taken before each frame, while it is
    // still active. The flight needs about 16 frames, 0.8 s; the limit of 60 ends the loop if the
    // item stays.
    for (int i = 0; i < 60 && item->gameObject()->activeInHierarchy(); ++i) {
        last = item->transform()->position();
        Frames(1);
    }
    // One frame is a sixth of the 0.3 s move, so the last position taken can lie short of the
    // figure; the 40 units allow for that.
    EXPECT_LT(platform::Vector3::Distance(last, target), 40.0f) << "the gain flew into the health figure";
}

TEST_F(NodeIcons, TheStrangeletCounterRedrawsOnEveryChange) {
    UIStrangelet* counter = nullptr;
    for (auto* c : platform::MasterCanvas::Get()->gameObject()->GetComponentsInChildren<UIStrangelet>(true)) counter = c;
    ASSERT_TRUE(counter);
    // The amounts fall and rise again, and 0 is among them: it has to be written out like any
    // other number.
    for (int amount : {3, 0, 12}) {
        UserData::Data->Strangelet = amount;
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_StrangeletChanged);
        EXPECT_EQ(counter->Count->text(), TranslatedString::Get("Menu|How_Many_Strangelet_X")->ToStringFormat(amount));
    }
}

}  // namespace
