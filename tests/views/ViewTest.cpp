/*
 * Tests the life of UI views: showing and hiding with or without animation, the events raised on
 * the way, look-up by category and name, and popups taken from a pool. MakeView builds a view
 * whose listeners write to a shared log, and Settle steps frames until a view has stopped moving.
 * Event order is checked by running short scripts on one view, while the other tests look at
 * alpha, position, pointer hits and the popup queue. The popup tests register their template
 * before they ask for a popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/MasterCanvas.h"
#include "platform/views/UIPopup.h"
#include "platform/views/UIPopupManager.h"
#include "platform/views/UIView.h"
#include "platform/views/UIViewButton.h"
#include "platform/views/UIViews.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

using Log = std::vector<std::string>;

class Views : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        master = MasterCanvas::Create();
    }
    // Without animation the duration is 0 whatever the caller passes, and showing or hiding
    // completes inside the call. The log does not say which view raised an event, so its order is
    // only meaningful with a single view.
    UIView* MakeView(const std::string& name, bool animated, float duration = 0.2f) {
        UIView* v = UIView::Create("Panel", name, master->transform());
        UIViewAnimation a;
        a.duration = animated ? duration : 0;
        a.fade = animated;
        v->SetShowAnimation(a);
        v->SetHideAnimation(a);
        v->onShowStart.AddListener([this] { log.push_back("ShowStart"); });
        v->onShowFinished.AddListener([this] { log.push_back("ShowFinished"); });
        v->onHideStart.AddListener([this] { log.push_back("HideStart"); });
        v->onHideFinished.AddListener([this] { log.push_back("HideFinished"); });
        return v;
    }
    // Gives false if the view is still moving after 120 frames. At 60 frames a second that is two
    // seconds, ten times the default animation.
    bool Settle(UIView* v) {
        return RunUntil([v] { return !v->IsShowing() && !v->IsHiding(); }, 120);
    }
    Canvas* master = nullptr;
    Log log;
    testing_support::UiDriver ui;
};

// A script of steps on one view: s = show, h = hide, f = one frame, w = wait until it settles.
struct ScriptCase {
    const char* name;
    bool animated;
    const char* script;
    Log events;
    ViewState final;
};

class ViewScript : public Views, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ViewScript, RaisesItsFourEventsInOrder) {
    const ScriptCase& c = GetParam();
    UIView* v = MakeView("PanelTest", c.animated);
    // An animated show or hide only begins in its call and needs frames to go on. So "sfhw" asks
    // for the hide one frame into the show, and "sw" lets the show finish.
    for (const char* p = c.script; *p; ++p) {
        switch (*p) {
            case 's':
                v->Show();
                break;
            case 'h':
                v->Hide();
                break;
            case 'f':
                Frame();
                break;
            case 'w':
                // Leaves the test at once, because later steps assume a view that has come to
                // rest.
                ASSERT_TRUE(Settle(v));
                break;
        }
    }
    // The whole log is compared, so an extra event fails the case just as a missing one does.
    EXPECT_EQ(log, c.events);
    EXPECT_EQ(v->state(), c.final);
}

// An animation that is cut short never raises its finished event: "sfhw" has no ShowFinished, and
// "swhfsw" has no HideFinished for the hide that was turned back. Asking for a state the view is
// already in or heading for raises nothing.
INSTANTIATE_TEST_SUITE_P(
    Views, ViewScript,
    ::testing::Values(
        ScriptCase{"InstantShow", false, "s", {"ShowStart", "ShowFinished"}, ViewState::Visible},
        ScriptCase{"AnimatedShow", true, "sw", {"ShowStart", "ShowFinished"}, ViewState::Visible},
        ScriptCase{"InstantShowAndHide",
                   false,
                   "sh",
                   {"ShowStart", "ShowFinished", "HideStart", "HideFinished"},
                   ViewState::Hidden},
        ScriptCase{"AnimatedShowAndHide",
                   true,
                   "swhw",
                   {"ShowStart", "ShowFinished", "HideStart", "HideFinished"},
                   ViewState::Hidden},
        ScriptCase{"HideDuringShowCutsItShort",
                   true,
                   "sfhw",
                   {"ShowStart", "HideStart", "HideFinished"},
                   ViewState::Hidden},
        ScriptCase{"ShowDuringHideTurnsBack",
                   true,
                   "swhfsw",
                   {"ShowStart", "ShowFinished", "HideStart", "ShowStart", "ShowFinished"},
                   ViewState::Visible},
        ScriptCase{"AskingAgainDoesNothing",
                   true,
                   "sswhhw",
                   {"ShowStart", "ShowFinished", "HideStart", "HideFinished"},
                   ViewState::Hidden},
        ScriptCase{"HidingAHiddenView", true, "h", {}, ViewState::Hidden}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

}  // namespace

TEST_F(Views, AnAnimatedShowFadesInAndAHideLastsAtLeastAFrame) {
    UIView* v = MakeView("PanelTest", true, 0.2f);
    CanvasGroup* g = v->canvasGroup();
    EXPECT_FALSE(v->canvas()->enabled());
    v->Show();
    EXPECT_TRUE(v->IsShowing());
    // The canvas is switched on within Show itself, with alpha still at 0, so the view does not
    // appear at full strength before its fade.
    EXPECT_TRUE(v->canvas()->enabled());
    EXPECT_FLOAT_EQ(g->alpha(), 0);
    Frames(6);  // 0.1 s of 0.2
    EXPECT_TRUE(v->IsShowing());
    // Only a value between the two ends is asked for, which leaves the shape of the fade open.
    EXPECT_GT(g->alpha(), 0.1f);
    EXPECT_LT(g->alpha(), 1);
    ASSERT_TRUE(Settle(v));
    EXPECT_FLOAT_EQ(g->alpha(), 1);

    // Even with no duration, an animated hide is seen hiding by the next frame's code.
    UIViewAnimation quick;
    quick.duration = 0;
    v->SetHideAnimation(quick);
    v->Hide();
    EXPECT_TRUE(v->IsHiding());
    EXPECT_FALSE(g->blocksRaycasts());  // a hiding view takes no clicks
    int frames = 0;
    // The limit of 10 keeps a hide that never ends from hanging the test; the IsHidden check below
    // then fails.
    while (!v->IsHidden() && frames < 10) {
        Frame();
        ++frames;
    }
    EXPECT_GE(frames, 1);
    EXPECT_TRUE(v->IsHidden());
    EXPECT_FALSE(v->canvas()->enabled());
}

TEST_F(Views, SlideAndScaleComeBackHome) {
    UIView* v = UIView::Create("Panel", "PanelSlide", master->transform());
    UIViewAnimation a;
    a.duration = 0.1f;
    a.fade = false;
    a.slide = true;
    a.slideOffset = {0, -300};
    a.scale = true;
    a.scaleFrom = {0.5f, 0.5f, 1};
    v->SetShowAnimation(a);
    v->SetHideAnimation(a);
    RectTransform* r = v->rectTransform();
    v->Show();
    // Show applies the starting offset and scale inside the call, before any frame has run.
    EXPECT_EQ(r->anchoredPosition(), Vector2(0, -300));
    EXPECT_EQ(v->transform()->localScale(), Vector3(0.5f, 0.5f, 1));
    ASSERT_TRUE(Settle(v));
    EXPECT_EQ(r->anchoredPosition(), Vector2(0, 0));
    EXPECT_EQ(v->transform()->localScale(), Vector3::one());
    v->Hide();
    // Three frames are 0.05 s of the 0.1 s hide, so the view is part of the way down.
    Frames(3);
    EXPECT_LT(r->anchoredPosition().y, 0);
    ASSERT_TRUE(Settle(v));
    EXPECT_EQ(r->anchoredPosition(), Vector2(0, 0));  // back home while hidden
}

TEST_F(Views, HiddenViewsTakeNoPointerAndDeactivateWhenAsked) {
    UIView* v = MakeView("PanelTest", false);
    UIFactory::CreateButton("Btn", v->transform(), "Go");
    v->Show();
    Frame();
    EXPECT_TRUE(ui.IsVisible("PanelTest/Btn"));
    // (960, 540) is the middle of a 1920 by 1080 screen, where the button lies by default.
    EXPECT_EQ(ui.ObjectAt({960, 540})->name(), "Btn");
    v->Hide();
    EXPECT_FALSE(ui.IsVisible("PanelTest/Btn"));
    EXPECT_EQ(ui.ObjectAt({960, 540}), nullptr);
    v->SetDeactivateWhenHidden(true);
    // The view was already hidden when the setting changed, so a full round of show and hide is
    // run to see it act.
    v->Show();
    v->Hide();
    EXPECT_FALSE(v->gameObject()->activeSelf());
    // Show has to activate the object again itself, or a view hidden this way could not come back.
    v->Show();
    EXPECT_TRUE(v->gameObject()->activeSelf());
}

TEST_F(Views, FoundByCategoryAndName) {
    UIView* a = UIView::Create("Panel", "PanelShared", master->transform());
    // The same name in another category: a look-up that ignored the category would find both
    // views.
    UIView* b = UIView::Create("Panel2", "PanelShared", master->transform());
    UIView::Create("UILayer", "MainLayer", master->transform());
    EXPECT_EQ(UIViews::Find("Panel", "PanelShared"), (std::vector<UIView*>{a}));
    EXPECT_EQ(UIViews::FindFirst("Panel2", "PanelShared"), b);
    EXPECT_TRUE(UIViews::Find("Panel3", "PanelShared").empty());
    EXPECT_EQ(UIViews::InCategory("UILayer").size(), 1u);
    // No frame runs before the next look-up, so the view must leave the registry as it is
    // destroyed; otherwise the look-up would return a dangling pointer.
    DestroyImmediate(a->gameObject());
    EXPECT_TRUE(UIViews::Find("Panel", "PanelShared").empty());
}

TEST_F(Views, ButtonsAreFoundByCategoryAndNameAndClicked) {
    UIView* v = MakeView("PanelTest", false);
    v->Show();
    UIViewButton* ok = UIViewButton::Create("General", "BtnOk", v->transform(), "OK");
    int clicks = 0;
    ok->onClick.AddListener([&] { ++clicks; });
    ASSERT_EQ(UIViews::FindButtons("General", "BtnOk"), (std::vector<UIViewButton*>{ok}));
    EXPECT_EQ(ok->text(), "OK");
    ok->SetText("Sure");
    EXPECT_EQ(ui.Text("PanelTest/BtnOk"), "Sure");
    ui.ClickText("Sure");
    EXPECT_EQ(clicks, 1);
    ok->SetInteractable(false);
    // The pointer still reaches the button, so the driver reports no failure; only onClick stays
    // silent.
    ui.Click("PanelTest/BtnOk");
    EXPECT_EQ(clicks, 1);
}

namespace {
// Registers the function that builds a SimpleMessage popup. The label starts empty and is filled
// by SetLabels, and its name is part of the path the tests use. Show and hide take 0.1 s each, or
// 6 frames.
void RegisterMessageTemplate() {
    PoolManager::Get().RegisterTemplate(std::string("SimpleMessage"), [](GameObject& go) {
        RectTransform::GetOrAdd(&go)->SetSizeDelta({400, 80});
        auto* popup = go.AddComponent<UIPopup>();
        UIViewAnimation a;
        a.duration = 0.1f;
        popup->SetShowAnimation(a);
        popup->SetHideAnimation(a);
        UIFactory::CreateLabel("Text", go.transform(), "", 24, {400, 80});
    });
}
}  // namespace

TEST_F(Views, PopupsFromATemplateHideThemselves) {
    RegisterMessageTemplate();
    UIPopup* p = UIPopupManager::Show("SimpleMessage");
    ASSERT_NE(p, nullptr);
    p->SetLabels({"Not your turn"});
    p->SetAutoHide(true, 0.5f);
    EXPECT_EQ(p->templateName(), "SimpleMessage");
    ASSERT_TRUE(ui.WaitVisible("SimpleMessage/Text"));
    EXPECT_EQ(ui.Find("SimpleMessage/Text"), ui.FindByText("Not your turn"));
    Frames(20);  // a third of a second: still up
    EXPECT_TRUE(p->IsVisible());
    // What remains of the 0.5 s, plus the 0.1 s hide, fits well within 60 frames, which is one
    // second.
    ASSERT_TRUE(ui.WaitHidden("SimpleMessage/Text", 60));
    Frame();
    EXPECT_FALSE(PoolManager::Get().IsSpawned(p->gameObject()));  // back in its pool
}

TEST_F(Views, QueuedPopupsWaitTheirTurn) {
    RegisterMessageTemplate();
    UIPopup* first = UIPopupManager::Show("SimpleMessage", true);
    UIPopup* second = UIPopupManager::Show("SimpleMessage", true);
    UIPopup* loose = UIPopupManager::Show("SimpleMessage", false);
    ASSERT_TRUE(first && second && loose);
    EXPECT_TRUE(first->IsShowing());
    // A queued popup is created right away, so the caller gets a pointer, but it stays hidden
    // until its turn.
    EXPECT_TRUE(second->IsHidden());
    EXPECT_TRUE(loose->IsShowing());  // not queued: shown beside the others
    first->Hide();
    ASSERT_TRUE(RunUntil([&] { return second->IsVisible(); }, 60));
    // The first popup has left the list. The second is up, and the loose one was never told to
    // hide, which makes two.
    EXPECT_EQ(UIPopupManager::Active().size(), 2u);
}
