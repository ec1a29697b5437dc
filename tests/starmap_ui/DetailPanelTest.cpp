// The star-node panel as a player opens it: it slides in from the right edge, tells the node, offers
// Explore on an exposed node and the structures on an explored one, and closes on Back or cancel.
#include <gtest/gtest.h>

#include "platform/engine/Screen.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"
#include "starmap_ui/StarMapUiFixture.h"
#include "starmap/UIStructureInfo.h"

namespace {

// Opens the panel on exposed, locked and explored nodes and checks its position, its buttons and
// the way it closes. A node's state is set before the panel opens, and time then advances by whole
// frames, so movement can be sampled part way. Closing has two stages: IsShown turns false at
// once, while the object stays active until it has slid out.
class DetailPanel : public StarMapUiFixture {};

TEST_F(DetailPanel, AClickOnANodeSlidesThePanelInFromTheRightEdge) {
    StarNode* node = ExposedNode();
    ASSERT_TRUE(node);
    ASSERT_FALSE(Info()->IsShown());
    ASSERT_TRUE(ClickNode(node));
    ASSERT_TRUE(Info()->IsShown());
    // The click also records the selection in the save data, by node index.
    EXPECT_EQ(SaveData::Data->StarNodeSelected, node->Index);
    auto* rect = platform::RectTransform::Of(Info()->gameObject());
    const float start = rect->anchoredPosition().x;
    EXPECT_GT(start, 0.5f * static_cast<float>(platform::Screen::width())) << "it starts off the right edge";
    Frames(2);
    // A sample strictly between the start and zero shows that the panel travels and does not jump
    // to its place.
    const float mid = rect->anchoredPosition().x;
    EXPECT_LT(mid, start);
    EXPECT_GT(mid, 0.0f);
    // Together with the two frames above that makes seven, or 0.35 s at 0.05 s a frame, just past
    // the end of the slide.
    Frames(5);  // FocusStarNodeTime is 0.3 s
    // It comes to rest left of the column of round buttons down the right edge.
    EXPECT_NEAR(rect->anchoredPosition().x, -96.0f, 0.5f);
    EXPECT_TRUE(ui.IsVisible("PanelStarNodeDetail/Info/Buttons/BtnExplore"));
    EXPECT_EQ(ui.Text("PanelStarNodeDetail/Info/Buttons/BtnExplore/BtnExploreLabel"), T("Strategy|Start_Explore"));
    // Explore and the structure list exclude each other: an exposed node shows the first, an
    // explored node the second.
    EXPECT_FALSE(ui.IsVisible("PanelStarNodeDetail/Info/StructureListArea"));
    // The floating title fades in after the flight.
    Frames(6);
    EXPECT_NEAR(Info()->FloatInfoCanvasGroup->alpha(), 1.0f, 1e-3f);
}

TEST_F(DetailPanel, ExploreStartsTheNodesStage) {
    StarNode* node = ExposedNode();
    // Explore leads to a stage only for a node that has a battle, so this is a precondition of the
    // test.
    ASSERT_TRUE(node && node->IsHaveBattle());
    ASSERT_TRUE(OpenPanel(node));
    ASSERT_TRUE(ui.Click("PanelStarNodeDetail/Info/Buttons/BtnExplore"));
    EXPECT_TRUE(ui.WaitVisible("PanelTransition")) << "the node's stage starts behind its transition";
    EXPECT_EQ(StrategyManager::Instance().DialogCountdown, -1000) << "no ambient line while the stage starts";
}

TEST_F(DetailPanel, ExploringWithAwakeEventsElsewhereAsksFirst) {
    StarNode* node = ExposedNode();
    StarNode* other = ExposedNode(node);
    ASSERT_TRUE(node && other);
    // The event sits on the node that is not being explored, which is the case that makes Explore
    // ask.
    other->AwakeEventTechID = "test_awake";
    ASSERT_TRUE(OpenPanel(node));
    ASSERT_TRUE(ui.Click("PanelStarNodeDetail/Info/Buttons/BtnExplore"));
    // Checked directly after the click, before waiting for the question, so a stage started at
    // once would be noticed.
    EXPECT_FALSE(ui.IsVisible("PanelTransition")) << "no stage before the answer";
    ASSERT_TRUE(ui.WaitVisible("PanelQuestion/Content/UIQuestion/Panel/Node"));
    ASSERT_TRUE(ui.WaitText("PanelQuestion/Content/UIQuestion/Panel/Node/Desc", T("Menu|There_Are_Awake_Events")));
}

TEST_F(DetailPanel, ALockedNodeOffersNoExplore) {
    StarNode* node = ExposedNode();
    ASSERT_TRUE(node);
    // Set before the panel opens, so the button is judged in the state it opens with. It stays
    // visible but inert, and its normal label gives way to the invalid one.
    node->IsLocked = true;
    ASSERT_TRUE(OpenPanel(node));
    EXPECT_FALSE(ui.IsInteractable("PanelStarNodeDetail/Info/Buttons/BtnExplore"));
    EXPECT_TRUE(ui.IsVisible("PanelStarNodeDetail/Info/Buttons/BtnExplore/BtnExploreInvalidLabel"));
    EXPECT_FALSE(ui.IsVisible("PanelStarNodeDetail/Info/Buttons/BtnExplore/BtnExploreLabel"));
}

TEST_F(DetailPanel, BackAndTheCancelKeyCloseIt) {
    StarNode* node = ExposedNode();
    ASSERT_TRUE(OpenPanel(node));
    ASSERT_TRUE(ui.Click("PanelStarNodeDetail/Info/Buttons/BtnBack"));
    EXPECT_FALSE(Info()->IsShown());
    // Eight frames, 0.4 s, outlast the slide, after which the object is switched off.
    Frames(8);
    EXPECT_FALSE(Info()->gameObject()->activeSelf()) << "gone once it slid out";
    // Opening again also shows that a panel switched off by Back can return before Escape is tried
    // on it.
    ASSERT_TRUE(OpenPanel(node));
    ui.PressKey(platform::KeyCode::Escape);
    Frames(2);
    EXPECT_FALSE(Info()->IsShown());
}

TEST_F(DetailPanel, AnExploredNodeShowsItsStructureListAndPower) {
    StarNode* node = ExploredNode();
    ASSERT_TRUE(node);
    ASSERT_TRUE(OpenPanel(node));
    EXPECT_FALSE(ui.IsVisible("PanelStarNodeDetail/Info/Buttons/BtnExplore"));
    EXPECT_TRUE(ui.IsVisible("PanelStarNodeDetail/Info/StructureListArea"));
    EXPECT_TRUE(ui.IsVisible("PanelStarNodeDetail/Info/StructureInfoArea"));
    EXPECT_EQ(ui.Text("PanelStarNodeDetail/Info/ElectricPowerCount"), "0");
    const std::string desc = ui.Text("PanelStarNodeDetail/Info/StarNodeDesc");
    // Searches for the word instead of comparing the whole text, because the description may hold
    // more; the full text is printed on failure.
    EXPECT_NE(desc.find(T("Strategy|Explored")), std::string::npos) << desc;
}

}  // namespace
