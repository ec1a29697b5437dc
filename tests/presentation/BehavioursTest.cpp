// The small scene behaviours, case by case: each builds its object, runs frames and checks what a
// player would see of the object.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "PresentationFixture.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/TimeUtil.h"
#include "platform/engine/AsteroidBelt.h"
#include "platform/engine/Camera.h"
#include "platform/engine/Input.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/tween/TweenHandle.h"
#include "platform/views/MasterCanvas.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/AutoCrossScenes.h"
#include "presentation/AutoDespawn.h"
#include "presentation/AutoDontDestroy.h"
#include "presentation/AutoFloatYoyo.h"
#include "presentation/AutoFollowMouse.h"
#include "presentation/AutoFollowTarget.h"
#include "presentation/AutoHideInBattle.h"
#include "presentation/AutoLookCamera.h"
#include "presentation/AutoRandomAngle.h"
#include "presentation/AutoRandomPicker.h"
#include "presentation/AutoRandomRotate.h"
#include "presentation/AutoRandomSeedBelt.h"
#include "presentation/AutoRotateAxis.h"
#include "presentation/AutoRotateIdentity.h"
#include "presentation/AutoScaler.h"
#include "presentation/AutoScatterChildren.h"
#include "presentation/AutoScrollOffset.h"
#include "presentation/AutoTranslateLoop.h"
#include "presentation/MeshRendererOrder.h"

namespace presentation_test {
namespace {

// A named fixture without a parameter, so that BehaviourCase can mention it before Behaviour,
// which in turn needs BehaviourCase as its parameter type.
class Behaviours : public PresentationFixture {};

// One row of the suite. The name becomes the last part of the test's name, so it must be unique
// and hold only letters, digits and underscores, as GoogleTest demands.
struct BehaviourCase {
    const char* name;
    std::function<void(Behaviours&)> run;
};
// The cases are free functions, so Step gives them a public way to run frames. A frame is 1/64 s:
// 64 steps are one second.
class Behaviour : public Behaviours, public ::testing::WithParamInterface<BehaviourCase> {
public:
    void Step(int n) { Frames(n); }
};

// The only test body of the suite. It passes itself to the case, which is why the cases may cast
// their Behaviours reference down to Behaviour.
TEST_P(Behaviour, DoesWhatItsSettingsSay) {
    GetParam().run(*this);
}

// Turns the forward vector by the rotation and measures it on the ground from +z towards +x, in
// degrees from -180 to 180. A forward of {1, 0, 0} gives atan2(1, 0) = 90; a turn of 190 degrees
// would read as -170.
float AngleAboutY(platform::Transform* t) {
    platform::Vector3 f = t->rotation() * platform::Vector3{0, 0, 1};
    return std::atan2(f.x, f.z) * 180.0f / 3.14159265f;
}

// Only the defaults are at work: 60 units a second for a period of 1 s make a loop of 60 units.
// The rect starts at x 100, so the expected places count from there, and y must stay at 20.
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
    // One second in, the rect has gone exactly 60 units and is not yet put back; the wrap comes
    // only beyond that.
    self.Step(32);
    EXPECT_NEAR(rect->anchoredPosition().x, 160, 1e-3f);
    // 80 frames are 1.25 s, or 75 units; less the loop of 60 that leaves 15, so x is 115.
    self.Step(16);  // past 60 units from the start: back by 60
    EXPECT_NEAR(rect->anchoredPosition().x, 115, 1e-3f);
}

// The object has a plain transform and no interface rect. Ten frames must pass without moving it
// from the origin.
void TranslateLoopWithoutRect(Behaviours& b) {
    auto* go = platform::GameObject::Create("Plain");
    go->AddComponent<AutoTranslateLoop>();
    static_cast<Behaviour&>(b).Step(10);
    EXPECT_EQ(go->transform()->position(), platform::Vector3{});
}

// ChaosRating is never set here, yet it must read {3, 5} as soon as the object is on. The object
// is built switched off so that Speed and IsClockwise are in place before that.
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
    // No frame has been run since the object was switched on, so the timer must already be full by
    // then.
    EXPECT_FLOAT_EQ(chaos->Timer, chaos->RndRating) << "the first frame draws a target at once";
    float before = AngleAboutY(go->transform());
    // 1920 frames are 30 s, long against a rating of at most 5, so the limit is watched well past
    // its first value. Single steps let each frame be checked.
    for (int i = 0; i < 64 * 30; ++i) {
        static_cast<Behaviour&>(b).Step(1);
        // The limit may have either sign, so its size is what is held between 0.5 and 1.
        EXPECT_GE(std::abs(chaos->Limit), 0.5f) << "frame " << i;
        EXPECT_LE(std::abs(chaos->Limit), 1.0f);
    }
    // The path is random, so the check asks only that the object has turned, not how far.
    EXPECT_NE(AngleAboutY(go->transform()), before);
}

// 90 degrees a second over 32 frames, half a second, gives 45. Clockwise comes out as a positive
// angle about y.
void SteadyRotation(Behaviours& b) {
    auto* go = platform::GameObject::Create("Spin");
    auto* spin = go->AddComponent<AutoRotateAxis>();
    spin->Speed = 90;
    spin->IsClockwise = true;
    static_cast<Behaviour&>(b).Step(32);
    EXPECT_NEAR(AngleAboutY(go->transform()), 45, 0.5f);
}

// Only the two ends of the chance are used, 0 and 1, because there the result is certain for all
// six children; a value between would make the test depend on the draw.
void PickerWith(float chance, bool shown) {
    auto* go = platform::GameObject::Create("Picker");
    go->SetActive(false);
    for (int i = 0; i < 6; ++i) platform::GameObject::Create("Child" + std::to_string(i), go->transform());
    // The chance goes in while the object is off and after the children exist, so both are ready
    // when it is switched on.
    go->AddComponent<AutoRandomPicker>()->Chance = chance;
    go->SetActive(true);
    // This helper gets no fixture, so it steps the engine itself.
    platform::Engine::Get().Step();
    for (platform::Transform* child : go->transform()->children())
        EXPECT_EQ(child->gameObject()->activeSelf(), shown) << child->gameObject()->name();
}

// The wait is 2 s. The object is switched off, or left on, after one second, and the check comes
// two frames after the full time. Left on, it must no longer count as spawned; switched off, it
// still must. That is why the expected value is simply the deactivate flag.
void DespawnAfterDuration(Behaviours& b, bool deactivate) {
    platform::PoolManager::Get().RegisterTemplate(
        "Spark", platform::PoolFiller([](platform::GameObject& go) { go.AddComponent<AutoDespawn>()->Duration = 2; }));
    // Created by the name the template was registered under, so that the pool knows the object and
    // IsSpawned can tell about it.
    platform::Transform* t = Factory::Instance().Create("Spark", nullptr);
    platform::GameObject* go = t->gameObject();
    auto& self = static_cast<Behaviour&>(b);
    self.Step(64);
    if (deactivate) go->SetActive(false);
    self.Step(64 + 2);
    EXPECT_EQ(platform::PoolManager::Get().IsSpawned(go), deactivate)
        << (deactivate ? "an object switched off while waiting is left out of the pool" : "back in the pool");
}

// Goes through three stages: following with an offset, losing the target, and taking it up again.
// The target is moved to x 9 while it is off, so a follower that still listened to it would give
// itself away.
void FollowLosesAnInactiveTarget(Behaviours& b) {
    auto* target = platform::GameObject::Create("Ship");
    auto* fx = platform::GameObject::Create("Trail")->AddComponent<AutoFollowTarget>();
    fx->SetTarget(target, false, false, false, {});
    fx->SetOffset({0, 1, 0});
    target->transform()->SetPosition({4, 0, 0});
    auto& self = static_cast<Behaviour&>(b);
    self.Step(1);
    // The target's {4, 0, 0} plus the offset {0, 1, 0}.
    EXPECT_EQ(fx->transform()->position(), (platform::Vector3{4, 1, 0}));
    target->SetActive(false);
    target->transform()->SetPosition({9, 0, 0});
    self.Step(1);
    EXPECT_EQ(fx->Target.Get(), nullptr);
    EXPECT_EQ(fx->Offset, platform::Vector3{});
    EXPECT_EQ(fx->transform()->position(), (platform::Vector3{4, 1, 0})) << "it stays where it was";
    target->SetActive(true);
    fx->SetTarget(target, false, false, false, {});
    // No frame runs between SetTarget and this check, so the follower must move within the call. A
    // y of 0 rather than 1 shows that the old offset is gone.
    EXPECT_EQ(fx->transform()->position(), (platform::Vector3{9, 0, 0})) << "a new target, offset zero";
}

// Both checks follow the dispatch directly, so the switch must happen inside it. The second event
// reaches an object that is already off, so its subscription has to outlive being deactivated.
void HideInBattle(Behaviours&) {
    auto* go = platform::GameObject::Create("Backdrop");
    go->AddComponent<AutoHideInBattle>();
    auto& bus = GameEventDispatcher::Instance();
    bus.Dispatch(CommonValue::GameEvent_GamePlay_BattleStart);
    EXPECT_FALSE(go->activeSelf());
    bus.Dispatch(CommonValue::GameEvent_Strategy_EnterStrategy);
    EXPECT_TRUE(go->activeSelf());
    // Destroyed at once, because no frame runs before the next dispatch.
    platform::DestroyImmediate(go);
    bus.Dispatch(CommonValue::GameEvent_GamePlay_BattleStart);  // a gone object hears nothing
}


using platform::Quaternion;
using platform::Vector3;

// The cast holds because the suite's one test body passes a Behaviour.
Behaviour& Self(Behaviours& b) {
    return static_cast<Behaviour&>(b);
}

// Builds the object switched off, so the settings are in before its hooks run.
template <class T>
T* Placed(const char* name, const std::function<void(T&)>& set, platform::Transform* parent = nullptr) {
    auto* go = platform::GameObject::Create(name, parent);
    go->SetActive(false);
    T* c = go->AddComponent<T>();
    set(*c);
    // Switching on runs the enable hook before Placed returns, and callers that check a result
    // without stepping first count on that.
    go->SetActive(true);
    return c;
}

// With a period of 2 s the way from -1 to 3 takes one second and the way back another. The steps
// add up to 1, 64, 96, 128 and 192 frames, so the object is looked at near the start, at the top,
// in the middle, at the bottom and at the top again.
void FloatYoyoIn(Behaviours& b, platform::Space space) {
    auto* fl = Placed<AutoFloatYoyo>("Buoy", [space](AutoFloatYoyo& f) {
        f.Axis = {0, 1, 0};
        f.Min = -1;
        f.Max = 3;
        f.Period = 2;
        f.RelativeSpace = space;
    });
    EXPECT_EQ(fl->Ease, platform::Ease::InOutQuad);
    // Turned a quarter about z, its own up is the world's -x.
    fl->transform()->SetLocalEulerAngles({0, 0, 90});
    const bool own = space == platform::Space::Self;
    // Gives the expected place for a distance along the axis. In world space 3 means {0, 3, 0}; in
    // the object's own turned space it means {-3, 0, 0}. The turn is made after the object is
    // switched on but before its first frame, so it must still count.
    auto at = [own](float along) { return own ? Vector3{-along, 0, 0} : Vector3{0, along, 0}; };
    Self(b).Step(1);
    EXPECT_LT(Vector3::Distance(fl->transform()->localPosition(), at(-1)), 0.05f) << "starts at the min point";
    Self(b).Step(63);  // one second: half the period
    EXPECT_LT(Vector3::Distance(fl->transform()->localPosition(), at(3)), 1e-3f) << "at the max point";
    Self(b).Step(32);  // a quarter period back: half way with the in-out ease
    // Half way in time is half way in distance with this ease: 3 less half of the 4 units is 1.
    EXPECT_LT(Vector3::Distance(fl->transform()->localPosition(), at(1)), 1e-3f);
    Self(b).Step(32);
    EXPECT_LT(Vector3::Distance(fl->transform()->localPosition(), at(-1)), 1e-3f) << "back, and again for ever";
    Self(b).Step(64);
    EXPECT_LT(Vector3::Distance(fl->transform()->localPosition(), at(3)), 1e-3f);
}

// The angle between the object's rotation now and the one it had.
float TurnedSince(Quaternion before, platform::Transform* t) {
    // The angle has no sign, so it tells how far the object turned but not which way.
    return Quaternion::Angle(before, t->rotation());
}

// At 30 degrees a second, 64 frames give 30 degrees in real time and 15 when the halved scene time
// counts.
void RandomRotateOnSceneTime(Behaviours& b, bool ignoreTimeScale) {
    auto* spin = Placed<AutoRandomRotate>("Rock", [ignoreTimeScale](AutoRandomRotate& r) {
        r.DegreePerSecond = 30;
        r.IgnoreTimeScale = ignoreTimeScale;
    });
    // Made without an object, just to read the default.
    EXPECT_FLOAT_EQ(AutoRandomRotate().DegreePerSecond, 1);
    // One frame first, so that the random axis is there to be checked and the measured second
    // starts with the turning under way.
    Self(b).Step(1);
    EXPECT_NEAR(spin->RandomAxis.Magnitude(), 1, 1e-4f) << "a direction";
    // The scene's time runs at half speed; real time does not care.
    TimeUtil::SceneTimeScale = 0.5f;
    Quaternion before = spin->transform()->rotation();
    Self(b).Step(64);
    EXPECT_NEAR(TurnedSince(before, spin->transform()), ignoreTimeScale ? 30 : 15, 0.2f);
    // The axis stays: turning back about it lands where it was.
    Quaternion now = spin->transform()->rotation();
    // The turn is multiplied on the right, so the axis is taken in the object's own space. This
    // also checks the direction, which the angle alone does not.
    EXPECT_LT(Quaternion::Angle(now, before * Quaternion::AngleAxis(ignoreTimeScale ? 30 : 15, spin->RandomAxis)), 0.2f);
    // The scale is static and would slow the cases that follow. The checks above are EXPECT, which
    // carries on after a failure, so this line is still reached.
    TimeUtil::SceneTimeScale = 1;
}

// The parent is pitched by 10 degrees and yawed both ways, and the child must cancel both. Each
// new parent angle gets a frame, since the child is put right while frames run.
void RotateIdentityUnderATurningParent(Behaviours& b) {
    auto* parent = platform::GameObject::Create("Turntable");
    auto* keep = Placed<AutoRotateIdentity>(
        "Flag", [](AutoRotateIdentity& r) { r.FixedRotation = {0, 45, 0}; }, parent->transform());
    Self(b).Step(1);
    for (float yaw : {30.0f, 120.0f, -75.0f}) {
        parent->transform()->SetEulerAngles({10, yaw, 0});
        Self(b).Step(1);
        EXPECT_LT(Quaternion::Angle(keep->transform()->rotation(), Quaternion::Euler({0, 45, 0})), 0.01f) << yaw;
    }
}

// Only y has a spread, from 10 to 80; x has equal limits and must stay 0. The small margins allow
// for rounding when the angles are read back from the rotation.
void RandomAngleOnStartAndEachSpawn(Behaviours& b) {
    platform::PoolManager::Get().RegisterTemplate("Shard", platform::PoolFiller([](platform::GameObject& go) {
        auto* a = go.AddComponent<AutoRandomAngle>();
        a->MinAngles = {0, 10, 0};
        a->MaxAngles = {0, 80, 0};
    }));
    std::vector<float> yaws;
    for (int i = 0; i < 6; ++i) {
        platform::Transform* t = Factory::Instance().Create("Shard", nullptr);
        Self(b).Step(1);
        float yaw = t->localEulerAngles().y;
        EXPECT_GE(yaw, 10 - 1e-3f);
        EXPECT_LE(yaw, 80 + 1e-3f);
        EXPECT_NEAR(t->localEulerAngles().x, 0, 1e-3f);
        yaws.push_back(yaw);
        // Given back without delay and followed by a frame, so the next round starts with the last
        // one finished.
        Factory::Instance().Destroy(t, 0);
        Self(b).Step(1);
    }
    // Compares one pair only; neighbouring draws are not compared.
    EXPECT_NE(yaws.front(), yaws.back()) << "each spawn draws anew";
}

// Linear replaces the default ease so that the half-way value is easy to tell: a quarter second of
// the half second, from 0 to 2, is 1.
void ScalerScalesInAndStopsWhenOff(Behaviours& b) {
    EXPECT_EQ(AutoScaler().EaseType, platform::Ease::OutQuad);
    auto* scaler = Placed<AutoScaler>("Popup", [](AutoScaler& s) {
        s.FromScale = {0, 0, 0};
        s.ToScale = {2, 2, 2};
        s.Time = 0.5f;
        s.EaseType = platform::Ease::Linear;
    });
    platform::Transform* t = scaler->transform();
    EXPECT_EQ(t->localScale(), Vector3::zero()) << "at once when enabled";
    Self(b).Step(16);
    // One frame moves the scale by 2 / 32 = 0.0625, so the margin of 0.07 allows for one frame
    // more or less.
    EXPECT_NEAR(t->localScale().x, 1, 0.07f);
    scaler->gameObject()->SetActive(false);
    Vector3 stopped = t->localScale();
    Self(b).Step(32);
    EXPECT_EQ(t->localScale(), stopped) << "switched off, its tween is gone";
    scaler->gameObject()->SetActive(true);
    EXPECT_EQ(t->localScale(), Vector3::zero()) << "each time from the start";
    // 40 frames are 0.625 s, past the end of the 0.5 s, so the final scale must be met exactly.
    Self(b).Step(40);
    EXPECT_EQ(t->localScale(), (Vector3{2, 2, 2}));
}

// The distance is measured from the offset, not from the parent's origin. No frame runs before the
// checks, so the children must be placed as the object is switched on.
void ScatterChildrenWithinTheRadii(Behaviours& b) {
    auto* go = platform::GameObject::Create("Cluster");
    go->SetActive(false);
    for (int i = 0; i < 12; ++i) platform::GameObject::Create("Bit" + std::to_string(i), go->transform());
    auto* scatter = go->AddComponent<AutoScatterChildren>();
    scatter->Offset = {0, 5, 0};
    scatter->MinRadius = 2;
    scatter->MaxRadius = 3;
    // The second round starts with children already scattered; if their old places were added to,
    // the distances would leave the range of 2 to 3.
    for (int round = 0; round < 2; ++round) {
        go->SetActive(true);
        for (platform::Transform* child : go->transform()->children()) {
            float d = Vector3::Distance(child->localPosition(), scatter->Offset);
            EXPECT_GE(d, 2 - 1e-3f) << child->gameObject()->name();
            EXPECT_LE(d, 3 + 1e-3f) << child->gameObject()->name();
        }
        go->SetActive(false);
    }
    Self(b).Step(1);
}

// The direction is the offset covered in one period, so the offset runs from 0 to 2 in a second. A
// frame moves it by 2 / 64, about 0.03, which the margin of 0.05 covers.
void ScrollOffsetLoopsKeepsAndRestarts(Behaviours& b) {
    auto* go = platform::GameObject::Create("Band");
    go->SetActive(false);
    auto* renderer = go->AddComponent<platform::MeshRenderer>();
    auto* scroll = go->AddComponent<AutoScrollOffset>();
    scroll->Period = 1;
    scroll->Direction = {2, 0};
    go->SetActive(true);
    auto offset = [renderer] { return renderer->material()->mainTextureOffset(); };
    Self(b).Step(32);
    EXPECT_NEAR(offset().x, 1, 0.05f) << "linear: half the direction in half the period";
    Self(b).Step(48);  // 1.25 s: the second loop from the start again
    // A quarter of the second loop: 0.25 times 2 is 0.5.
    EXPECT_NEAR(offset().x, 0.5f, 0.05f);
    // Copied before the object goes off, to compare with the handle held after it is on again.
    platform::TweenHandle kept = scroll->Tweener;
    go->SetActive(false);
    EXPECT_NEAR(offset().x, 2, 1e-4f) << "switched off, the loop is completed";
    EXPECT_TRUE(kept.IsActive()) << "and kept";
    Self(b).Step(8);
    go->SetActive(true);
    EXPECT_EQ(scroll->Tweener, kept) << "the same tween, restarted";
    Self(b).Step(16);
    // 16 frames since the restart give 0.5 once more, so neither the old progress nor the frames
    // spent switched off count.
    EXPECT_NEAR(offset().x, 0.5f, 0.05f);
}

// Runs first without a camera, where the rotation must stay untouched, then adds one, which must
// be picked up by the component that is already running.
void LookCameraFacesTheMainCamera(Behaviours& b) {
    auto* look = Placed<AutoLookCamera>("Billboard", [](AutoLookCamera&) {});
    look->transform()->SetPosition({1, 0, 1});
    Self(b).Step(1);
    EXPECT_EQ(look->transform()->rotation(), Quaternion::identity()) << "no main camera: nothing";
    auto* eye = platform::GameObject::Create("Eye");
    // The tag is what makes this camera the main one.
    eye->SetTag("MainCamera");
    eye->AddComponent<platform::Camera>();
    eye->transform()->SetPosition({1, 4, -3});
    Self(b).Step(1);
    // From the object at {1, 0, 1} to the camera at {1, 4, -3}: the forward axis points at the
    // camera, not away from it.
    Vector3 towards = (Vector3{0, 4, -4}).Normalized();
    EXPECT_LT(Vector3::Distance(look->transform()->forward(), towards), 1e-3f);
}

// The plain object is the control: its loss shows that the load really cleared the old scene,
// without which the three survivors would prove nothing.
void DontDestroyAndCrossScenesSurviveALoad(Behaviours& b) {
    auto& scenes = platform::SceneManager::Get();
    scenes.Register("Elsewhere", [] {});
    auto* kept = platform::GameObject::Create("Kept");
    kept->AddComponent<AutoDontDestroy>();
    auto* first = platform::GameObject::Create("Overlay")->AddComponent<AutoCrossScenes>();
    auto* second = platform::GameObject::Create("Overlay2")->AddComponent<AutoCrossScenes>();
    auto* plain = platform::GameObject::Create("Plain");
    // Weak references, because a raw pointer could not be asked after the load whether its object
    // is still there.
    platform::Weak<platform::GameObject> keptRef(kept), firstRef(first->gameObject()),
        secondRef(second->gameObject()), plainRef(plain);
    EXPECT_EQ(AutoCrossScenes::Instance(), first) << "the first one is the instance";
    // An assertion that ends the case, since the checks below mean nothing without a load.
    ASSERT_TRUE(scenes.LoadScene("Elsewhere"));
    // Frames for the load to take effect before the references are asked.
    Self(b).Step(2);
    EXPECT_TRUE(keptRef);
    EXPECT_TRUE(firstRef);
    EXPECT_TRUE(secondRef) << "every one survives";
    EXPECT_FALSE(plainRef);
}

// Switches the belt on three times and notes the seed of each. Only neighbouring seeds are
// compared, so a first and third alike would pass.
void SeedBeltEachTimeItShows(Behaviours& b) {
    auto* go = platform::GameObject::Create("Belt");
    go->SetActive(false);
    auto* belt = go->AddComponent<platform::AsteroidBelt>();
    go->AddComponent<AutoRandomSeedBelt>();
    std::vector<int> seeds;
    for (int i = 0; i < 3; ++i) {
        go->SetActive(true);
        seeds.push_back(belt->seed());
        go->SetActive(false);
    }
    EXPECT_NE(seeds[0], seeds[1]);
    EXPECT_NE(seeds[1], seeds[2]);
    // At least three, not exactly three, so other builds of the belt do not upset the case.
    EXPECT_GE(belt->buildCount(), 3) << "each seed lays the belt out";
    // The same seed gives the same rocks.
    auto* mesh = go->GetComponent<platform::MeshFilter>()->sharedMesh();
    // A copy of the vertices, so the comparison still holds the old layout after the belt is given
    // its seed again. The last seed noted is the one this layout was built from.
    std::vector<Vector3> layout = mesh->vertices();
    belt->SetSeed(seeds[2]);
    EXPECT_EQ(go->GetComponent<platform::MeshFilter>()->sharedMesh()->vertices(), layout);
    Self(b).Step(1);
}

// The order is given while the object is off and must not reach the renderer before it is switched
// on, hence the check for 0 first.
void RendererOrderWhenEnabled(Behaviours& b) {
    auto* go = platform::GameObject::Create("Ring");
    go->SetActive(false);
    auto* renderer = go->AddComponent<platform::MeshRenderer>();
    go->AddComponent<MeshRendererOrder>()->Order = -7;
    EXPECT_EQ(renderer->sortingOrder(), 0);
    go->SetActive(true);
    EXPECT_EQ(renderer->sortingOrder(), -7);
    auto* bare = platform::GameObject::Create("Bare");
    bare->AddComponent<MeshRendererOrder>()->Order = 3;  // no renderer: nothing to set
    Self(b).Step(1);
}

// The place is checked on the screen: the rect's world position is put through the canvas camera
// and compared with the mouse, to within a pixel.
void FollowMouseStartsOutOfViewThenFollows(Behaviours& b) {
    auto* rect = platform::UIFactory::CreateObject("DragIcon", platform::MasterCanvas::Get()->transform());
    rect->SetSizeDelta({20, 20});
    platform::Input::SetMousePosition({400, 300});
    auto* follow = rect->gameObject()->AddComponent<AutoFollowMouse>();
    // The offset is cleared so that the rect's own position and the pointer should coincide.
    follow->Offset = {};
    Self(b).Step(2);
    platform::Camera* ui = platform::MasterCanvas::Get()->worldCamera();
    Vector3 screen = ui->WorldToScreenPoint(rect->transform()->position());
    EXPECT_NEAR(screen.x, 400, 1);
    EXPECT_NEAR(screen.y, 300, 1);
    platform::Input::SetMousePosition({500, 200});
    Self(b).Step(2);
    screen = ui->WorldToScreenPoint(rect->transform()->position());
    EXPECT_NEAR(screen.x, 500, 1);
    EXPECT_NEAR(screen.y, 200, 1);
    // Asked to come from out of view, it leaves at once and lands under the pointer a frame later.
    follow->RefreshToMousePosition(true);
    EXPECT_EQ(rect->transform()->position(), CommonValue::OutOfWorldPos);
    // Switched off right after the request, the component must still land the rect under the
    // pointer, so that last move cannot depend on the component staying enabled.
    follow->SetEnabled(false);
    Self(b).Step(1);
    screen = ui->WorldToScreenPoint(rect->transform()->position());
    EXPECT_NEAR(screen.x, 500, 1);
}

// A new case needs a function and a row here; those with extra arguments are wrapped in a lambda
// to fit the one signature. GoogleTest builds a fresh fixture for each row, so the cases share
// only static state.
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
        BehaviourCase{"HideInBattleGoesWithTheBattleAndComesBackOnTheStarMap", HideInBattle},
        BehaviourCase{"FloatYoyoSwingsBetweenItsPointsForEver",
                      [](Behaviours& b) { FloatYoyoIn(b, platform::Space::World); }},
        BehaviourCase{"FloatYoyoInItsOwnSpaceTurnsItsPointsWithIt",
                      [](Behaviours& b) { FloatYoyoIn(b, platform::Space::Self); }},
        BehaviourCase{"RandomRotateTurnsOnSceneTime", [](Behaviours& b) { RandomRotateOnSceneTime(b, false); }},
        BehaviourCase{"RandomRotateIgnoringTimeScaleTurnsOnRealTime",
                      [](Behaviours& b) { RandomRotateOnSceneTime(b, true); }},
        BehaviourCase{"RotateIdentityKeepsItsWorldRotationUnderATurningParent", RotateIdentityUnderATurningParent},
        BehaviourCase{"RandomAngleDrawsWithinItsLimitsOnEverySpawn", RandomAngleOnStartAndEachSpawn},
        BehaviourCase{"ScalerScalesInEachTimeItIsOnAndStopsWhenOff", ScalerScalesInAndStopsWhenOff},
        BehaviourCase{"ScatterChildrenPlacesEachBetweenTheRadiiRoundTheOffset", ScatterChildrenWithinTheRadii},
        BehaviourCase{"ScrollOffsetLoopsAndKeepsOneTweenForItsLife", ScrollOffsetLoopsKeepsAndRestarts},
        BehaviourCase{"LookCameraFacesTheMainCameraAndWaitsForOne", LookCameraFacesTheMainCamera},
        BehaviourCase{"DontDestroyAndCrossScenesSurviveASceneLoad", DontDestroyAndCrossScenesSurviveALoad},
        BehaviourCase{"RandomSeedBeltLaysTheBeltOutAnewEachTimeItShows", SeedBeltEachTimeItShows},
        BehaviourCase{"MeshRendererOrderSetsTheSortingOrderWhenEnabled", RendererOrderWhenEnabled},
        BehaviourCase{"FollowMouseStartsOutOfViewThenSitsUnderThePointer", FollowMouseStartsOutOfViewThenFollows}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace presentation_test
