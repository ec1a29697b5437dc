// Panel lookup, showing and hiding with the cancel hand-off, the UI lock and movie mode.
#include <gtest/gtest.h>

#include "battle/StageManager.h"
#include "core/CommonValue.h"
#include "platform/engine/Input.h"
#include "platform/views/UIViewButton.h"
#include "platform/views/UIViews.h"
#include "platform/widgets/Canvas.h"
#include "support/CaseName.h"
#include "support/UiFixture.h"
#include "ui/UIPanelBase.h"

using testing_support::UiFixture;

using platform::UIView;

namespace {
// These panels add nothing to the base. What matters is their names: UIPanelAlpha is looked up as
// the view "PanelAlpha", while PanelPlain has no prefix to lose and keeps its name.
class UIPanelAlpha : public UIPanelBase<UIPanelAlpha> {};
class UIPanelBeta : public UIPanelBase<UIPanelBeta> {};
class PanelPlain : public UIPanelBase<PanelPlain> {};
// Assigns the base's close button and adds no click handling of its own, so whatever a click does
// in the test comes from the base class.
class UIPanelClosable : public UIPanelBase<UIPanelClosable> {
protected:
    void BuildUI() override {
        BtnClosePanel = platform::UIViewButton::Create("General", "BtnClose", transform(), "Close");
    }
};

// Compares whole strings, so "show PanelAlpha" does not count another panel's event. The cast lets
// the result be compared with plain int literals.
int Count(const std::vector<std::string>& seen, const std::string& what) {
    return static_cast<int>(std::count(seen.begin(), seen.end(), what));
}
}  // namespace

// One class name and the view name expected for it. The class name also names the generated test
// case.
struct NameCase {
    const char* className;
    const char* viewName;
};
class PanelNames : public ::testing::TestWithParam<NameCase> {};
TEST_P(PanelNames, DropOnlyALeadingUI) {
    EXPECT_EQ(UIPanelBaseCore::PanelNameOf(GetParam().className), GetParam().viewName);
}
// "uiPanelX" becomes "PanelX", so the prefix matches in either case. "UxPanel" stays whole because
// both letters must match, and "MyUIPanel" stays whole because the prefix must stand at the start.
INSTANTIATE_TEST_SUITE_P(UIPanelBase, PanelNames,
                         ::testing::Values(NameCase{"UIPanelESC", "PanelESC"}, NameCase{"uiPanelX", "PanelX"},
                                           NameCase{"PanelPlain", "PanelPlain"},
                                           NameCase{"UxPanel", "UxPanel"}, NameCase{"UI", ""},
                                           NameCase{"MyUIPanel", "MyUIPanel"}),
                         [](const auto& info) { return testing_support::CaseName(info.param.className); });

using PanelManager = UiFixture;

TEST_F(PanelManager, FindsPanelsInCategoryOrderAndClassesByTheirViewName) {
    auto* layer = UI().GetLayer("PopLayer")->transform();
    // The views are made in the reverse of the expected search order. "Panel2" exists before
    // "Panel", yet the lookup must return the one under "Panel", so creation order cannot explain
    // the result.
    UIView* seventh = UIView::Create("Panel7", "PanelOnlySeventh", layer);
    UIView* second = UIView::Create("Panel2", "PanelTwice", layer);
    UIView* first = UIView::Create("Panel", "PanelTwice", layer);
    EXPECT_EQ(UI().GetPanel("PanelOnlySeventh"), seventh);
    EXPECT_EQ(UI().GetPanel("PanelTwice"), first);
    EXPECT_NE(UI().GetPanel("PanelTwice"), second);
    EXPECT_EQ(UI().GetPanel("PanelNowhere"), nullptr);

    // This panel goes under "Panel3", and Get is not told so: it has to find the panel by its view
    // name.
    PanelPlain* plain = PanelPlain::Create(layer, "Panel3");
    EXPECT_EQ(plain->ViewName(), "PanelPlain");
    EXPECT_EQ(PanelPlain::Get(), plain);
    EXPECT_EQ(UIPanelAlpha::Get(), nullptr);  // no view of that name
    EXPECT_NE(UIPanelESC::Get(), nullptr);
    EXPECT_EQ(UIPanelESC::Get()->ViewName(), "PanelESC");
}

TEST_F(PanelManager, ShowTwicePushesOneActionAndHideRestoresTheStack) {
    auto* alpha = UIPanelAlpha::Create(UI().GetLayer("PopLayer")->transform());
    std::vector<std::string> events;
    // Both listeners are added before the first Show, so that no event of the panel is missed.
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_UI_PanelShowed, this,
                    [&](UIView* v) { events.push_back("show " + v->viewName()); });
    bus.AddListener(CommonValue::GameEvent_UI_PanelHide, this,
                    [&](UIView* v) { events.push_back("hide " + v->viewName()); });
    // The stack is compared with its size at this point, so the test does not depend on what was
    // on it before.
    size_t before = Cancel().CancelStack.size();

    EXPECT_TRUE(alpha->Show());
    // No frame has passed, so the panel is still on its way in. A second Show must be refused here
    // and again once the panel is visible, or the stack would get two actions for one panel.
    EXPECT_FALSE(alpha->Show());  // already showing
    ASSERT_TRUE(ui.WaitVisible("PanelAlpha"));
    EXPECT_FALSE(alpha->Show());
    EXPECT_EQ(Cancel().CancelStack.size(), before + 1);
    EXPECT_EQ(Count(events, "show PanelAlpha"), 1);

    EXPECT_TRUE(alpha->Hide());
    EXPECT_FALSE(alpha->Hide());  // already hiding
    // The cancel action leaves the stack as soon as Hide is called, before the panel has finished
    // hiding.
    EXPECT_EQ(Cancel().CancelStack.size(), before);
    ASSERT_TRUE(ui.WaitHidden("PanelAlpha"));
    EXPECT_EQ(Count(events, "hide PanelAlpha"), 1);
}

TEST_F(PanelManager, TheCancelKeyClosesTheNewestPanelFirst) {
    auto* layer = UI().GetLayer("PopLayer")->transform();
    auto* alpha = UIPanelAlpha::Create(layer);
    auto* beta = UIPanelBeta::Create(layer);
    std::vector<std::string> cancelled;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_UI_PanelCancel, this,
                                                [&](UIView* v) { cancelled.push_back(v->viewName()); });
    // The order of these two calls is the point: alpha's action lies under beta's on the stack, so
    // the first escape takes beta and the second takes alpha.
    alpha->Show();
    beta->Show();
    // Both panels must be fully shown before the first key press, so that the test does not cancel
    // one in the middle of its entrance.
    ASSERT_TRUE(RunUntil([&] { return alpha->IsShow() && beta->IsShow(); }));

    ui.PressKey(platform::KeyCode::Escape);
    EXPECT_TRUE(beta->IsNotVisible());
    EXPECT_TRUE(alpha->IsVisible());
    ui.PressKey(platform::KeyCode::Escape);
    EXPECT_TRUE(alpha->IsNotVisible());
    EXPECT_EQ(cancelled, (std::vector<std::string>{"PanelBeta", "PanelAlpha"}));
    EXPECT_TRUE(Cancel().CancelStack.empty());
    EXPECT_FALSE(UIPanelESC::Get()->IsVisible());  // both presses were cancels

    // With nothing left to cancel, escape opens the pause panel.
    ui.PressKey(platform::KeyCode::Escape);
    EXPECT_TRUE(UIPanelESC::Get()->IsVisible());
}

TEST_F(PanelManager, ShowPanelCanPushItsOwnCancelAction) {
    // A plain view, not a panel class. The single entry found on the stack therefore comes from
    // the true passed to ShowPanel.
    UIView* bare = UIView::Create("Panel", "PanelBare", UI().GetLayer("PopLayer")->transform());
    UIView* view = UI().ShowPanel("PanelBare", true);
    ASSERT_EQ(view, bare);
    ASSERT_EQ(Cancel().CancelStack.size(), 1u);
    ASSERT_TRUE(RunUntil([&] { return view->IsVisible(); }));
    Cancel().HandleCancel();
    // No frame runs between the cancel and this check, so a hide that has just begun is accepted
    // as well as a finished one.
    EXPECT_TRUE(view->IsHiding() || view->IsHidden());
    EXPECT_TRUE(Cancel().CancelStack.empty());
}

TEST_F(PanelManager, TheInputMaskIsShownExactlyWhileTheUIIsLocked) {
    auto* mask = scene->UIMask.Get();
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_TRUE(UI().IsCanControlUI());
    // Locks are counted, not switched: two locks less one release leave 1, so the mask stays up.
    // The last release brings the count to 0 and the mask goes.
    UI().CanControlUI(false);
    UI().CanControlUI(false);
    UI().CanControlUI(true);
    EXPECT_TRUE(mask->activeSelf());
    EXPECT_EQ(UIPanelESC::Blocks, 1);
    EXPECT_EQ(UI().CanControlUICount, 1);
    EXPECT_FALSE(UI().IsCanControlUI());
    UI().CanControlUI(true);
    EXPECT_FALSE(mask->activeSelf());
    EXPECT_EQ(UIPanelESC::Blocks, 0);
    EXPECT_TRUE(UI().IsCanControlUI());
}

TEST_F(PanelManager, MovieModeHidesTheLayersOnceAndRestoresTheStarMapOutsideAStage) {
    int shown = 0, hidden = 0;
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_UI_ShowMovieUI, this, [&] { ++shown; });
    bus.AddListener(CommonValue::GameEvent_UI_HideMovieUI, this, [&] { ++hidden; });
    UIView* movie = UI().GetLayer("MovieLayer");

    // Closing a movie mode that is not open must raise no event, so the hide counter stays at 0
    // until the real close further down.
    UI().OpenMovieUI(false);  // fully hidden: nothing
    EXPECT_EQ(hidden, 0);

    // The second argument stands for the top bar and the third for the bottom one, as the two
    // banner checks below show.
    UI().OpenMovieUI(true, true, false);
    EXPECT_TRUE(UI().IsMovieUIOpened());
    EXPECT_FALSE(UI().IsCanControlUI());
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(scene->TopMovieBlackBanner->activeSelf());
    EXPECT_FALSE(scene->BottomMovieBlackBanner->activeSelf());
    EXPECT_FALSE(scene->UIVFXLayer->activeSelf());
    // The layers take frames to change, so their state is read once the movie layer has come in.
    ASSERT_TRUE(RunUntil([&] { return movie->IsVisible(); }));
    for (UIView* layer : UI().GetAllLayers()) {
        if (layer->viewName() == "TopLayer" || layer->viewName() == "MovieLayer") continue;
        EXPECT_TRUE(layer->IsHidden()) << layer->viewName();
    }
    EXPECT_TRUE(UI().GetLayer("TopLayer")->IsVisible());

    UI().OpenMovieUI(true, false, true);  // already open: only the bars change
    EXPECT_EQ(shown, 1);
    EXPECT_FALSE(scene->TopMovieBlackBanner->activeSelf());
    EXPECT_TRUE(scene->BottomMovieBlackBanner->activeSelf());

    // Must be set before the close, which picks the layers to bring back. Outside a stage the
    // strategy layer returns and the main layer stays hidden.
    StageManager::Instance().IsInStage = false;
    UI().OpenMovieUI(false);
    EXPECT_EQ(hidden, 1);
    EXPECT_TRUE(scene->UIVFXLayer->activeSelf());
    EXPECT_TRUE(scene->BottomMovieBlackBanner->activeSelf());  // bars keep their state
    ASSERT_TRUE(RunUntil([&] { return movie->IsHidden(); }));
    EXPECT_TRUE(UI().GetLayer("StrategyLayer")->IsVisible());
    EXPECT_TRUE(UI().GetLayer("MainLayer")->IsHidden());
    EXPECT_TRUE(UI().GetLayer("PopLayer")->IsVisible());
    EXPECT_FALSE(UI().IsMovieUIOpened());
}

TEST_F(PanelManager, SwitchingModesMovesTheSharedPanelsUnderTheModeLayers) {
    // The codex and the banner the interface builds.
    auto* items = UI().GetPanel("PanelItems");
    ASSERT_TRUE(items);
    auto* banner = UI().GetPanel("PanelBanner");
    ASSERT_TRUE(banner);
    // Gives the strategy layer a child of its own, so that the banner's sibling index after mode 1
    // is measured among other children.
    UIView::Create("Panel", "PanelStrategyHud", UI().GetLayer("StrategyLayer")->transform());
    UI().SwitchPanels(0);
    // Parents are checked straight after the call because the move is immediate. Layer visibility
    // needs frames, hence the wait that follows.
    EXPECT_EQ(items->transform()->parent(), UI().GetLayer("MidLayer")->transform());
    EXPECT_EQ(banner->transform()->parent(), UI().GetLayer("MainLayer")->transform());
    ASSERT_TRUE(RunUntil([&] { return UI().GetLayer("UpLayer")->IsVisible(); }));
    UI().SwitchPanels(1);
    EXPECT_EQ(items->transform()->parent(), UI().GetLayer("StrategyLayer")->transform());
    EXPECT_EQ(banner->transform()->GetSiblingIndex(), 1);
    UI().SwitchPanels(2);
    auto* createRole = View("PanelCreateRole")->transform();
    EXPECT_EQ(items->transform()->parent(), createRole->parent());
    // In mode 2 the codex goes directly behind the role creation panel in the sibling order, not
    // merely under the same parent.
    EXPECT_EQ(items->transform()->GetSiblingIndex(), createRole->GetSiblingIndex() + 1);
    ASSERT_TRUE(RunUntil([&] { return UI().GetLayer("StrategyLayer")->IsHidden(); }));
}

TEST_F(PanelManager, SortingOrderOverALayerAddsTheOffset) {
    auto* view = UIView::Create("Panel", "PanelSorted", UI().GetLayer("PopLayer")->transform());
    // The layer's own order is read rather than assumed, so the check holds for any value: a layer
    // at 20 would put the view at 23.
    int popOrder = UI().GetLayer("PopLayer")->canvas()->sortingOrder();
    UI().SetUISortingOrderOverLayer(view, "PopLayer", 3);
    EXPECT_TRUE(view->canvas()->overrideSorting());
    EXPECT_EQ(view->canvas()->sortingOrder(), popOrder + 3);
    UI().SetUISortingOrderOverLayer(view, "", 3);
    EXPECT_EQ(view->canvas()->sortingOrder(), 3);
    // Restoring undoes both parts, the override flag and the number, which goes from 3 back to 0.
    UI().RestoreUISortingOrder(view);
    EXPECT_FALSE(view->canvas()->overrideSorting());
    EXPECT_EQ(view->canvas()->sortingOrder(), 0);
}

TEST_F(PanelManager, TheCloseButtonCancelsThePanel) {
    auto* panel = UIPanelClosable::Create(UI().GetLayer("PopLayer")->transform());
    int cancelled = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_UI_PanelCancel, this,
                                                [&](UIView*) { ++cancelled; });
    panel->Show();
    ASSERT_TRUE(ui.WaitVisible("PanelClosable/BtnClose"));
    ASSERT_TRUE(ui.Click("PanelClosable/BtnClose"));
    // The close button must take the cancel route: the cancel event is raised once, and the
    // panel's action is gone from the stack afterwards.
    EXPECT_EQ(cancelled, 1);
    ASSERT_TRUE(ui.WaitHidden("PanelClosable"));
    EXPECT_TRUE(Cancel().CancelStack.empty());
}
