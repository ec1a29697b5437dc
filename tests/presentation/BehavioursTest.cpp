// The small scene behaviours, case by case: each builds its object, runs frames and checks what a
// player would see of the object.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "PresentationFixture.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/AutoDespawn.h"
#include "presentation/AutoFollowTarget.h"
#include "presentation/AutoHideInBattle.h"
#include "presentation/AutoRandomPicker.h"
#include "presentation/AutoRotateAxis.h"
#include "presentation/AutoTranslateLoop.h"

namespace presentation_test {
namespace {

class Behaviours : public PresentationFixture {};

struct BehaviourCase {
    const char* name;
    std::function<void(Behaviours&)> run;
};
class Behaviour : public Behaviours, public ::testing::WithParamInterface<BehaviourCase> {
public:
    void Step(int n) { Frames(n); }
};

TEST_P(Behaviour, DoesWhatItsSettingsSay) {
    GetParam().run(*this);
}

float AngleAboutY(platform::Transform* t) {
    platform::Vector3 f = t->rotation() * platform::Vector3{0, 0, 1};
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
}

void TranslateLoopDefaults(Behaviours& b) {
    auto* rect = platform::UIFactory::CreateObject("Stripe", platform::MasterCanvas::Get()->transform());
    rect->SetAnchoredPosition({100, 20});
    auto* loop = rect->gameObject()->AddComponent<AutoTranslateLoop>();
    EXPECT_FLOAT_EQ(loop->Period, 1);
    EXPECT_FLOAT_EQ(loop->Speed, 60);
    auto& self = static_cast<Behaviour&>(b);
    self.Step(32);  // half a second
    EXPECT_NEAR(rect->anchoredPosition().x, 130, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition().y, 20, 1e-4f);
    self.Step(32);
    EXPECT_NEAR(rect->anchoredPosition().x, 160, 1e-3f);
    self.Step(16);  // past 60 units from the start: back by 60
    EXPECT_NEAR(rect->anchoredPosition().x, 115, 1e-3f);
}

void TranslateLoopWithoutRect(Behaviours& b) {
    auto* go = platform::GameObject::Create("Plain");
    go->AddComponent<AutoTranslateLoop>();
    static_cast<Behaviour&>(b).Step(10);
    EXPECT_EQ(go->transform()->position(), platform::Vector3{});
}

void ChaosWithZeroRating(Behaviours& b) {
    auto* go = platform::GameObject::Create("Wobble");
    go->SetActive(false);
    auto* chaos = go->AddComponent<AutoRotateAxisChaos>();
    chaos->Speed = 90;
    chaos->IsClockwise = true;
    go->SetActive(true);
    EXPECT_EQ(chaos->ChaosRating, (platform::Vector2{3, 5}));
    EXPECT_FLOAT_EQ(chaos->Factor, 1);
    EXPECT_GE(chaos->RndRating, 3);
    EXPECT_LE(chaos->RndRating, 5);
    EXPECT_FLOAT_EQ(chaos->Timer, chaos->RndRating) << "the first frame draws a target at once";
    float before = AngleAboutY(go->transform());
    for (int i = 0; i < 64 * 30; ++i) {
        static_cast<Behaviour&>(b).Step(1);
        EXPECT_GE(std::abs(chaos->Limit), 0.5f) << "frame " << i;
        EXPECT_LE(std::abs(chaos->Limit), 1.0f);
    }
    EXPECT_NE(AngleAboutY(go->transform()), before);
}

void SteadyRotation(Behaviours& b) {
    auto* go = platform::GameObject::Create("Spin");
    auto* spin = go->AddComponent<AutoRotateAxis>();
    spin->Speed = 90;
    spin->IsClockwise = true;
    static_cast<Behaviour&>(b).Step(32);
    EXPECT_NEAR(AngleAboutY(go->transform()), 45, 0.5f);
}

void PickerWith(float chance, bool shown) {
    auto* go = platform::GameObject::Create("Picker");
    go->SetActive(false);
    for (int i = 0; i < 6; ++i) platform::GameObject::Create("Child" + std::to_string(i), go->transform());
    go->AddComponent<AutoRandomPicker>()->Chance = chance;
    go->SetActive(true);
    platform::Engine::Get().Step();
    for (platform::Transform* child : go->transform()->children())
        EXPECT_EQ(child->gameObject()->activeSelf(), shown) << child->gameObject()->name();
}

void DespawnAfterDuration(Behaviours& b, bool deactivate) {
    platform::PoolManager::Get().RegisterTemplate(
        "Spark", platform::PoolFiller([](platform::GameObject& go) { go.AddComponent<AutoDespawn>()->Duration = 2; }));
    platform::Transform* t = Factory::Instance().Create("Spark", nullptr);
    platform::GameObject* go = t->gameObject();
    auto& self = static_cast<Behaviour&>(b);
    self.Step(64);
    if (deactivate) go->SetActive(false);
    self.Step(64 + 2);
    EXPECT_EQ(platform::PoolManager::Get().IsSpawned(go), deactivate)
        << (deactivate ? "an object switched off while waiting is left out of the pool" : "back in the pool");
}

void FollowLosesAnInactiveTarget(Behaviours& b) {
    auto* target = platform::GameObject::Create("Ship");
    auto* fx = platform::GameObject::Create("Trail")->AddComponent<AutoFollowTarget>();
    fx->SetTarget(target, false, false, false, {});
    fx->SetOffset({0, 1, 0});
    target->transform()->SetPosition({4, 0, 0});
    auto& self = static_cast<Behaviour&>(b);
    self.Step(1);
    EXPECT_EQ(fx->transform()->position(), (platform::Vector3{4, 1, 0}));
    target->SetActive(false);
    target->transform()->SetPosition({9, 0, 0});
    self.Step(1);
    EXPECT_EQ(fx->Target.Get(), nullptr);
    EXPECT_EQ(fx->Offset, platform::Vector3{});
    EXPECT_EQ(fx->transform()->position(), (platform::Vector3{4, 1, 0})) << "it stays where it was";
    target->SetActive(true);
    fx->SetTarget(target, false, false, false, {});
    EXPECT_EQ(fx->transform()->position(), (platform::Vector3{9, 0, 0})) << "a new target, offset zero";
}

void HideInBattle(Behaviours&) {
    auto* go = platform::GameObject::Create("Backdrop");
    go->AddComponent<AutoHideInBattle>();
    auto& bus = GameEventDispatcher::Instance();
    bus.Dispatch(CommonValue::GameEvent_GamePlay_BattleStart);
    EXPECT_FALSE(go->activeSelf());
    bus.Dispatch(CommonValue::GameEvent_Strategy_EnterStrategy);
    EXPECT_TRUE(go->activeSelf());
    platform::DestroyImmediate(go);
    bus.Dispatch(CommonValue::GameEvent_GamePlay_BattleStart);  // a gone object hears nothing
}

INSTANTIATE_TEST_SUITE_P(
    SceneBehaviours, Behaviour,
    ::testing::Values(
        BehaviourCase{"TranslateLoopSlidesSixtyUnitsASecondAndWraps", TranslateLoopDefaults},
        BehaviourCase{"TranslateLoopWithoutAnInterfaceRectDoesNothing", TranslateLoopWithoutRect},
        BehaviourCase{"ChaosWithZeroRatingActsAsThreeToFiveAndNeverTargetsTheDeadZone", ChaosWithZeroRating},
        BehaviourCase{"RotateAxisTurnsAtItsSpeed", SteadyRotation},
        BehaviourCase{"RandomPickerAtZeroHidesAll", [](Behaviours&) { PickerWith(0, false); }},
        BehaviourCase{"RandomPickerAtOneShowsAll", [](Behaviours&) { PickerWith(1, true); }},
        BehaviourCase{"DespawnReturnsAfterItsDuration", [](Behaviours& b) { DespawnAfterDuration(b, false); }},
        BehaviourCase{"DespawnLeavesAnObjectSwitchedOffWhileWaiting",
                      [](Behaviours& b) { DespawnAfterDuration(b, true); }},
        BehaviourCase{"FollowTargetForgetsAnInactiveTargetAndStays", FollowLosesAnInactiveTarget},
        BehaviourCase{"HideInBattleGoesWithTheBattleAndComesBackOnTheStarMap", HideInBattle}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace presentation_test
