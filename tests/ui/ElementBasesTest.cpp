// The pooled interface elements come back from the pool clean.
#include <gtest/gtest.h>

#include "core/CommonValue.h"
#include "platform/pool/PoolManager.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIFactory.h"
#include "support/UiFixture.h"
#include "ui/UIBtn.h"
#include "ui/UIBtnWithPopDescBox.h"
#include "ui/UIStrategyMask.h"

using testing_support::UiFixture;

using ElementBases = UiFixture;

TEST_F(ElementBases, AButtonFromThePoolHasNoOldListenersAndAnEmptyLabel) {
    auto& pools = platform::PoolManager::Get();
    // The lambda fills the pooled object with its content. UIBtn sits on the view's own object, a
    // child of the pooled one, hence the search in the children and the doubled name in the click
    // path.
    pools.RegisterTemplate(std::string("TestBtn"), [](platform::GameObject& go) {
        auto* view = platform::UIViewButton::Create("General", "TestBtn", go.transform(), "");
        view->gameObject()->AddComponent<UIBtn>();
    });
    auto* top = UI().GetLayer("TopLayer")->transform();
    platform::GameObject* go = pools.Spawn("UI", "TestBtn", {}, platform::Quaternion::identity(), top);
    ASSERT_NE(go, nullptr);
    auto* btn = go->GetComponentInChildren<UIBtn>();
    ASSERT_NE(btn, nullptr);
    int clicks = 0;
    // Three kinds of leftovers are put on the button: a listener, a text and a scale. Each one is
    // looked for again after the object has been through the pool.
    btn->EventOnClick.AddListener([&] { ++clicks; });
    btn->SetText("Old");
    btn->transform()->SetLocalScale({2, 2, 2});
    ASSERT_TRUE(ui.Click("TestBtn/TestBtn"));
    EXPECT_EQ(clicks, 1);
    pools.Despawn(go);
    Frame();

    platform::GameObject* again = pools.Spawn("UI", "TestBtn", {}, platform::Quaternion::identity(), top);
    // The pool has to hand back the very same object. Otherwise the checks through btn would look
    // at a button that was never reused.
    ASSERT_EQ(again, go);
    EXPECT_EQ(btn->EventOnClick.listenerCount(), 0);
    EXPECT_EQ(btn->Btn->text(), "");
    EXPECT_FLOAT_EQ(btn->transform()->localScale().x, 1.0f);
    // The click still lands on the button, but the listener from the first use is gone, so the
    // count stays at 1.
    ASSERT_TRUE(ui.Click("TestBtn/TestBtn"));
    EXPECT_EQ(clicks, 1);
}

namespace {
// Passing itself as the template argument gives this type its own Instance, which the test
// compares with the spawned component. The overrides only count the calls that arrive or return
// fixed answers, so each hook can be checked by a number.
class UIBtnCheckThings : public UIBtnWithPopDescBox<UIBtnCheckThings> {
public:
    // A field and not a constant, so that the test can change the answer of GetBtnSprite between
    // two spawns.
    std::string picture = "btn_things";
    int clicks = 0, entered = 0, exited = 0;
    void OnClick() override { ++clicks; }
    std::string GetBtnSprite() override { return picture; }
    platform::Vector3 GetDescBoxOffset() override { return {}; }
    std::string GetDescBoxSprite() override { return ""; }
    std::string GetDescBoxName() override { return ""; }
    std::string GetDescBoxDesc() override { return ""; }
    void OnEnterStrategy() override { ++entered; }
    void OnExitStrategy() override { ++exited; }
};
}  // namespace

TEST_F(ElementBases, HeadsUpButtonsHearTheStarMapAndRefreshTheirPictureOnSpawn) {
    auto& pools = platform::PoolManager::Get();
    pools.RegisterTemplate(std::string("BtnThings"), [](platform::GameObject& go) {
        platform::UIViewButton::Create("General", "BtnThings", go.transform(), "");
        go.AddComponent<UIBtnCheckThings>();  // the view button is a child
    });
    auto* top = UI().GetLayer("TopLayer")->transform();
    platform::GameObject* go = pools.Spawn("UI", "BtnThings", {}, platform::Quaternion::identity(), top);
    auto* btn = go->GetComponent<UIBtnCheckThings>();
    ASSERT_EQ(UIBtnCheckThings::Instance.Get(), btn);
    Frame();  // start hook
    // The picture is read from the graphic of the inner button. The cast is checked because a
    // target graphic need not be an image.
    auto* image = dynamic_cast<platform::Image*>(btn->Btn->button()->targetGraphic());
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite(), "btn_things");
    ASSERT_TRUE(ui.Click("BtnThings/BtnThings"));
    EXPECT_EQ(btn->clicks, 1);
    auto& bus = GameEventDispatcher::Instance();
    // The test never calls the enter and exit hooks itself: they can only be counted if the button
    // listens to the dispatcher.
    bus.Dispatch(CommonValue::GameEvent_Strategy_EnterStrategy);
    bus.Dispatch(CommonValue::GameEvent_Strategy_ExitStrategy);
    EXPECT_EQ(btn->entered, 1);
    EXPECT_EQ(btn->exited, 1);

    pools.Despawn(go);
    Frame();
    // The name changes while the button lies in the pool, so it can only reach the image if the
    // next spawn asks GetBtnSprite again. No frame runs after that spawn, so the refresh has to
    // happen within it and cannot wait for a start hook. The check through image also relies on
    // the pool reusing the object.
    btn->picture = "btn_things_new";
    pools.Spawn("UI", "BtnThings", {}, platform::Quaternion::identity(), top);
    EXPECT_EQ(image->sprite(), "btn_things_new");
}

TEST_F(ElementBases, AClickOnTheStarMapCatcherTellsTheStarMap) {
    auto* strategy = UI().GetLayer("StrategyLayer");
    strategy->Show(true);
    // The catcher is fully transparent (alpha 0) and still has to take clicks over its whole 1920
    // x 1080 area.
    auto* image = platform::UIFactory::CreateImage("StrategyMask", strategy->transform(), {1920, 1080},
                                                   platform::Color(0, 0, 0, 0));
    image->gameObject()->AddComponent<UIStrategyMask>();
    int clicks = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Strategy_ClickStrategyMask, this,
                                                [&] { ++clicks; });
    // The click goes to the mask, the mask dispatches the event, and the listener counts it. The
    // test sees only the last step, so the count of 1 covers the whole chain.
    ASSERT_TRUE(ui.Click("StrategyLayer/StrategyMask"));
    EXPECT_EQ(clicks, 1);
}
