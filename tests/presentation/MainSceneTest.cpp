// The main scene's nodes, its camera modes with the listeners that go with them, its two halves and
// the fog overlay's fades.
#include <gtest/gtest.h>

#include <string>

#include <algorithm>
#include <cmath>
#include <memory>

#include "PresentationFixture.h"
#include "platform/engine/AsteroidBelt.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "presentation/AutoFollowTarget.h"
#include "presentation/RenderTextureHelper.h"
#include "starmap/StrategyCamera.h"

namespace presentation_test {
namespace {

// Drives a freshly built main scene through its public calls and fields, then reads back which
// nodes are active, what the sound listener follows, how far a fade has run and what the cameras
// draw. The fixture supplies the scene, an interface camera with its own listener and a fixed
// frame of 1/64 s, so the tests wait by counting frames. Some effects must show inside the call
// and others after a frame, and the placing of Frame() marks the difference. The fog and horizon
// suites derive from this class to run a table of cases, each on its own scene.
class Scene : public PresentationFixture {
protected:
    // Reads the target from the follower on the sound listener. A camera switch changes this
    // target inside the call, while the listener's position is checked a frame later, so target
    // and position are tested apart.
    platform::GameObject* Followed() const {
        return scene->SoundListener->GetComponent<AutoFollowTarget>()->Target.Get();
    }
};

TEST_F(Scene, OffersItsNodesLayersRigsAndPooledHoldersUnderTheirNames) {
    // The first pair is spelled out because the list's element type is deduced from it; the bare
    // braces after it convert to that type. A field added here must therefore be held in the same
    // handle type as RootNode.
    for (auto [field, name] : {std::pair{&scene->RootNode, "__Root"}, {&scene->BackgroundNode, "__Background"},
                               {&scene->MainNode, "__Main"}, {&scene->PopNode, "__Pop"}, {&scene->TopNode, "__Top"},
                               {&scene->CameraNode, "__Camera"}, {&scene->AILayer, "__AILayer"},
                               {&scene->StrategyLayer, "__StrategyLayer"}, {&scene->UIMain, "__UIMain"},
                               {&scene->VFXLayer, "VFXLayer"}, {&scene->CellsLayer, "CellsLayer"},
                               {&scene->UnitsLayer, "UnitsLayer"}, {&scene->StarNodeLayer, "StarNodeLayer"},
                               {&scene->StarLinkLayer, "StarLinkLayer"}, {&scene->StrategyVFXLayer, "StrategyVFXLayer"},
                               {&scene->BattleCameraGO, "BattleCamera"}, {&scene->StrategyCameraGO, "StrategyCamera"},
                               {&scene->SoundListener, "SoundListener"}, {&scene->FogOfWarLayer, "FogOfWarLayer"}}) {
        // An assertion that stops the test, since the next line reads through the handle.
        ASSERT_NE(field->Get(), nullptr) << name;
        EXPECT_EQ(field->Get()->name(), name);
    }
    // No test code has switched the camera yet, so 2, the interface mode, is the mode the scene
    // starts in.
    EXPECT_EQ(scene->CameraIndex, 2);
    EXPECT_EQ(scene->MainBattleCamera->transform()->parent(), scene->BattleCameraGO->transform());
    // The star map's camera sits at the end of its rig's chain, on the strategy camera object.
    ASSERT_NE(scene->StrategyCamera, nullptr);
    EXPECT_EQ(scene->StrategyCamera->gameObject(), scene->StrategyCameraGO.Get());
    EXPECT_EQ(scene->MainStrategyCamera->transform()->parent(), scene->StrategyCamera->OffsetNode);
    ASSERT_NE(scene->StrategyCameraShake, nullptr);
    EXPECT_EQ(scene->CellsLayer->transform()->parent(), scene->MainNode->transform());
    EXPECT_EQ(scene->StrategyVFXLayer->transform()->parent(), scene->StrategyLayer->transform());
    // These two are not fields of the scene: they come out of its pool by name. The spawned object
    // must carry exactly the name it was asked for, with no suffix.
    for (const char* name : {"TempEmitterObj", "EmptyObject"}) {
        auto* go = platform::PoolManager::Get().Spawn("__MainPool__", name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_EQ(go->name(), name);
    }
    // The middleware hears from this one object. Changing the camera mode gives it another target
    // to follow and does not replace it.
    EXPECT_EQ(Audio().Listener(), scene->SoundListener.Get());
}

// Walks modes 0, 1 and 2 in turn: battle, star map, interface. Each step starts from the state the
// last one left, so it also proves that the previous rig is switched off.
TEST_F(Scene, TheInterfaceModeSwitchesBothRigsOffAndHearsFromTheInterfaceCamera) {
    scene->SwitchCamera(0);
    EXPECT_TRUE(scene->BattleCameraGO->activeSelf());
    EXPECT_FALSE(scene->StrategyCameraGO->activeSelf());
    // The interface camera's engine listener is on in mode 2 and off in both rig modes.
    EXPECT_FALSE(uiListener->enabled());
    EXPECT_EQ(Followed(), scene->MainBattleCamera->gameObject());
    // The rig is moved, not the camera, although the camera is what the listener follows. The
    // listener reaching exactly (5, 10, -3) also shows that the camera sits at its rig's origin.
    scene->BattleCameraGO->transform()->SetPosition({5, 10, -3});
    Frame();
    EXPECT_EQ(scene->SoundListener->transform()->position(), (platform::Vector3{5, 10, -3}));

    scene->SwitchCamera(1);
    EXPECT_FALSE(scene->BattleCameraGO->activeSelf());
    EXPECT_TRUE(scene->StrategyCameraGO->activeSelf());
    EXPECT_FALSE(uiListener->enabled());
    EXPECT_EQ(Followed(), scene->MainStrategyCamera->gameObject());

    // Neither rig is active in this mode, so the listener has to follow a camera outside both of
    // them.
    scene->SwitchCamera(2);
    EXPECT_FALSE(scene->BattleCameraGO->activeSelf());
    EXPECT_FALSE(scene->StrategyCameraGO->activeSelf());
    EXPECT_TRUE(uiListener->enabled());
    EXPECT_EQ(Followed(), uiCamera->gameObject());
    EXPECT_EQ(scene->CameraIndex, 2);
    uiCamera->transform()->SetPosition({0, 0, -50});
    Frame();
    EXPECT_EQ(scene->SoundListener->transform()->position(), (platform::Vector3{0, 0, -50}));
}

// Mode 0 is chosen first because it differs from the starting mode 2. Had the unknown index fallen
// back to the interface mode, the battle rig would be off and the interface listener on.
TEST_F(Scene, AnUnknownModeChangesOnlyTheIndex) {
    scene->SwitchCamera(0);
    scene->SwitchCamera(5);
    EXPECT_EQ(scene->CameraIndex, 5);
    EXPECT_TRUE(scene->BattleCameraGO->activeSelf());
    EXPECT_FALSE(scene->StrategyCameraGO->activeSelf());
    EXPECT_FALSE(uiListener->enabled());
    EXPECT_EQ(Followed(), scene->MainBattleCamera->gameObject());
}

// The star map comes first and the battle second, so each of the three nodes is seen in both
// states and a call that did nothing could not pass.
TEST_F(Scene, TheHalvesShowTheBattleOrTheStarMap) {
    scene->SwitchScene(1);
    EXPECT_FALSE(scene->MainNode->activeSelf());
    EXPECT_FALSE(scene->BackgroundNode->activeSelf());
    EXPECT_TRUE(scene->StrategyLayer->activeSelf());
    scene->SwitchScene(0);
    EXPECT_TRUE(scene->MainNode->activeSelf());
    EXPECT_TRUE(scene->BackgroundNode->activeSelf());
    EXPECT_FALSE(scene->StrategyLayer->activeSelf());
}

struct FogCase {
    const char* name;
    // Goes into ExtraFOWRecoverDuration, in seconds.
    float extra;
    bool show;
    // Handed to ShowFOW or HideFOW as it stands. The hide with -1 is expected to finish at once,
    // and so is the show with 0 when there is no extra time.
    float fadeTime;
    float from, to, duration;  // duration 0: at once
};
class FogFade : public Scene, public ::testing::WithParamInterface<FogCase> {};

// Checks a fade at its start, near its middle and at its end, or for a duration of 0 its end value
// alone.
TEST_P(FogFade, MovesTheOverlayFactorOverUnscaledTime) {
    const FogCase& c = GetParam();
    // Set before the fade is asked for, because a show adds this time to its own.
    ConfigGlobalSetting::GetConfig()->ExtraFOWRecoverDuration = MyFloat::From(c.extra);
    platform::Time::SetTimeScale(0.25f);  // the fade ignores the game's speed
    if (c.show) scene->ShowFOW(c.fadeTime);
    else scene->HideFOW(c.fadeTime);
    // The durations are literals from the table, so comparing with 0 is exact. No frame has run at
    // this point, which means the factor must reach its end value inside the call.
    if (c.duration == 0) {
        EXPECT_FLOAT_EQ(scene->FOWFactor, c.to);
        return;
    }
    EXPECT_FLOAT_EQ(scene->FOWFactor, c.from);
    // Measured in unscaled time. At a time scale of 0.25 a fade that used scaled time would need
    // four times as long, 1.2 s in place of 0.3 s, and miss the check at the end.
    float t0 = platform::Time::unscaledTime();
    // Rounds to the nearest whole frame: half of 0.3 s is 9.6 frames, so 10 are run.
    Frames(static_cast<int>(c.duration / 2 / Delta + 0.5f));
    // The allowance is a little more than one frame's step of the shortest fade, 1/64 divided by
    // 0.3, or about 0.052.
    EXPECT_NEAR(scene->FOWFactor, (c.from + c.to) / 2, 0.06f) << "half way at half the time";
    while (scene->FOWFactor != c.to && platform::Time::unscaledTime() - t0 < 5) Frame();
    // A fade can end only on a frame, so it may run up to one frame long: 0.3 s is 19.2 frames and
    // ends on the 20th, at 0.3125 s. The loop above gives up at 5 s, so a fade that never arrives
    // fails here and does not hang the run.
    EXPECT_NEAR(platform::Time::unscaledTime() - t0, c.duration, Delta + 1e-4f);
}

// The last argument turns each case's name into part of its test name, so the names must be unique
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(MainScene, FogFade,
                         ::testing::Values(FogCase{"ShowWithExtraTime", 0.3f, true, 0, 1, 0, 0.3f},
                                           FogCase{"ShowWithoutExtraTime", 0, true, 0, 1, 0, 0},
                                           FogCase{"ShowAddsTheExtraTime", 0.3f, true, 0.5f, 1, 0, 0.8f},
                                           FogCase{"HideAtOnce", 0.3f, false, -1, 0, 1, 0},
                                           FogCase{"HideOverTime", 0.3f, false, 0.5f, 0, 1, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Hiding drives the factor towards 1, so the 0 read afterwards has to come from the show, and it
// is read before any frame has run.
TEST_F(Scene, ShowFOWWithoutATimeIsAtOnceAndTheFocusNodeFollowsItsPosition) {
    scene->HideFOW(0);
    scene->ShowFOW();
    EXPECT_FLOAT_EQ(scene->FOWFactor, 0);
    // The node is placed in world space and switched on inside the call, with no frame needed. The
    // hide below passes an empty position, and only the active flag is checked after it.
    scene->ShowFocusCamera(true, {2, 0, 7});
    EXPECT_TRUE(scene->FocusCameraNode->activeSelf());
    EXPECT_EQ(scene->FocusCameraNode->transform()->position(), (platform::Vector3{2, 0, 7}));
    scene->ShowFocusCamera(false, {});
    EXPECT_FALSE(scene->FocusCameraNode->activeSelf());
}

// The order of the list decides which entry wins, so one added later under the same name cannot
// override an earlier one. The lookup goes by the entry's name, "glass", while "first" and
// "second" are the materials' own names. An empty or unlisted name gives null.
TEST_F(Scene, ACustomMaterialNameListedTwiceGivesTheFirst) {
    scene->CustomMaterialList.push_back({"glass", platform::Material("Standard", "first")});
    scene->CustomMaterialList.push_back({"glass", platform::Material("Standard", "second")});
    ASSERT_NE(scene->GetCustomMaterial("glass"), nullptr);
    EXPECT_EQ(scene->GetCustomMaterial("glass")->name(), "first");
    EXPECT_EQ(scene->GetCustomMaterial(""), nullptr);
    EXPECT_EQ(scene->GetCustomMaterial("stone"), nullptr);
}

// The battle camera above the ground, posed by hand; where a screen point meets the ground follows
// from the pose alone.
struct HorizonCase {
    const char* name;
    // Applied to the rig, not to the camera. A positive x angle pitches the view down and a
    // negative one up.
    platform::Vector3 cameraPosition, cameraEuler;
    // The vertical angle in degrees, so the top edge lies half of it away from the middle.
    float fieldOfView;
    platform::Vector2 viewport;  // the screen point as a share of the camera's pixels
    // A point at height 0, or the zero vector when the ray misses.
    platform::Vector3 hit;
};
class HorizonHit : public Scene, public ::testing::WithParamInterface<HorizonCase> {};

// Turns a share of the view into pixels, asks the scene for the ground point and compares it with
// one worked out by hand from the pose.
TEST_P(HorizonHit, IsWhereTheRayThroughTheScreenPointMeetsTheGround) {
    const HorizonCase& c = GetParam();
    // The scene starts with both rigs off, so the battle rig has to be switched on first.
    scene->SwitchCamera(0);
    platform::Camera* camera = scene->MainBattleCamera;
    // ScreenToHorizonPlane is given no camera, so the battle camera is tagged and enabled
    // beforehand to make its pose the one that counts.
    camera->gameObject()->SetTag("MainCamera");
    camera->SetEnabled(true);
    camera->SetFieldOfView(c.fieldOfView);
    scene->BattleCameraGO->transform()->SetPosition(c.cameraPosition);
    scene->BattleCameraGO->transform()->SetEulerAngles(c.cameraEuler);
    // Scaling by the camera's own pixel size keeps the cases independent of the resolution. All of
    // them use x = 0.5, so the aspect ratio does not matter either.
    platform::Vector3 screen{c.viewport.x * static_cast<float>(camera->pixelWidth()),
                             c.viewport.y * static_cast<float>(camera->pixelHeight()), 0};
    platform::Vector3 got = scene->ScreenToHorizonPlane(screen);
    EXPECT_LT(platform::Vector3::Distance(got, c.hit), 1e-3f)
        << got.x << ", " << got.y << ", " << got.z;
}

// In the first case the ray drops 10 units over a length of 10 / sin 60 = 11.547 and so moves
// forward by 11.547 * cos 60 = 5.774, ending at z = 2.774. In the second it moves 10 * tan 45 = 10
// forward from z = 1, ending at 11.
INSTANTIATE_TEST_SUITE_P(
    MainScene, HorizonHit,
    ::testing::Values(
        // Pitched down 60 degrees: the middle of the screen looks along (0, -sin 60, cos 60).
        HorizonCase{"MiddleOfATiltedView", {2, 10, -3}, {60, 0, 0}, 60, {0.5f, 0.5f},
                    {2, 0, -3 + 10 / std::sqrt(3.0f)}},
        // Straight down with a 90-degree view: the top edge's middle looks 45 degrees ahead.
        HorizonCase{"TopEdgeOfAViewStraightDown", {1, 10, 1}, {90, 0, 0}, 90, {0.5f, 1}, {1, 0, 11}},
        // Looking up, the ray never meets the ground.
        HorizonCase{"ALookUpMissesAndGivesTheOrigin", {4, 10, 4}, {-30, 0, 0}, 60, {0.5f, 0.5f}, {0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The motions sit on different nodes: the marker scales for the pop-in, the beacon below it bobs
// and turns, and the ring below the beacon undoes that turn.
TEST_F(Scene, TheFocusMarkerPopsInBobsAndFacesTheCameraWhileItsRingLiesFlat) {
    scene->SwitchCamera(0);
    platform::Camera* camera = scene->MainBattleCamera;
    camera->gameObject()->SetTag("MainCamera");
    camera->SetEnabled(true);
    scene->BattleCameraGO->transform()->SetPosition({2, 8, -4});
    scene->ShowFocusCamera(true, {2, 0, 3});
    platform::GameObject* marker = scene->FocusCameraNode->transform()->Find("FocusMarker")->gameObject();
    platform::Transform* beacon = marker->transform()->Find("FocusBeacon");
    platform::Transform* ring = beacon->Find("FocusRing");
    Frame();
    EXPECT_LT(marker->transform()->localScale().x, 0.2f) << "it starts small";
    // With the frame above this makes 33 frames, about 0.52 s, by which time the pop-in must be
    // over.
    Frames(32);
    EXPECT_NEAR(marker->transform()->localScale().x, 1, 1e-4f);
    // Samples the beacon over 128 frames, or 2 s, which has to cover a whole bob. The starting
    // values lie outside the range, so the first sample replaces both. The height is local to the
    // marker, so the marker's scale does not change it.
    auto bobs = [&] {
        float low = 10, high = -10;
        for (int i = 0; i < 128; ++i) {
            Frame();
            float y = beacon->localPosition().y;
            low = std::min(low, y), high = std::max(high, y);
        }
        // The allowance is there because one sample a frame need not fall exactly on the lowest or
        // highest point. The bob swings 0.15 either side of 0.3.
        EXPECT_NEAR(low, 0.15f, 0.01f);
        EXPECT_NEAR(high, 0.45f, 0.01f);
    };
    bobs();
    platform::Vector3 towards = (camera->transform()->position() - beacon->position()).Normalized();
    EXPECT_LT(platform::Vector3::Distance(beacon->forward(), towards), 1e-3f);
    // The ring hangs below the turning beacon, so lying flat in world space means cancelling its
    // parent's rotation.
    EXPECT_LT(platform::Quaternion::Angle(ring->rotation(), platform::Quaternion::identity()), 0.01f);
    auto* ringRenderer = ring->gameObject()->GetComponent<platform::MeshRenderer>();
    EXPECT_EQ(ringRenderer->material()->mainTexture(), "battlefield/focus_stripes.png");
    EXPECT_GT(ringRenderer->material()->mainTextureOffset().x, 0) << "its stripes run";
    // Shown again, it pops in again.
    scene->ShowFocusCamera(false, {});
    scene->ShowFocusCamera(true, {0, 0, 0});
    // No frame has run since the call, so the show itself must put the scale back to zero;
    // otherwise the marker would appear at full size for a moment.
    EXPECT_EQ(marker->transform()->localScale(), platform::Vector3::zero());
    // Runs while the marker is still growing, which shows that the bob does not wait for the
    // pop-in.
    bobs();
}

// Follows the belt from its hidden start through two showings, then lets it run for a second to
// check its motion.
TEST_F(Scene, TheStarMapBeltIsSeededSortedBehindAndCarriesTumblingDebris) {
    platform::Transform* beltTransform = scene->StrategyLayer->transform()->Find("AsteroidBelt");
    ASSERT_NE(beltTransform, nullptr);
    EXPECT_EQ(scene->StarMapBelt.Get(), beltTransform->gameObject());
    EXPECT_FALSE(beltTransform->gameObject()->activeSelf()) << "off until the star map shows";
    // A copy of the generator's state. If it is unchanged after the switch to the battle, no
    // number was drawn, so the belt cannot disturb a battle's random sequence.
    const platform::Random::State drawn = platform::Random::GetState();
    scene->SwitchScene(0);
    EXPECT_EQ(platform::Random::GetState().s[0], drawn.s[0]) << "a battle draws nothing for it";
    scene->SwitchScene(1);
    // Looks at the whole chain of parents: the belt's own flag and that of the star map layer must
    // both be on.
    EXPECT_TRUE(beltTransform->gameObject()->activeInHierarchy());
    auto* belt = beltTransform->gameObject()->GetComponent<platform::AsteroidBelt>();
    ASSERT_NE(belt, nullptr);
    EXPECT_GE(belt->buildCount(), 2) << "laid out again from a random seed when it showed";
    EXPECT_EQ(beltTransform->gameObject()->GetComponent<platform::MeshRenderer>()->sortingOrder(), -10);
    // Kept to compare with the seed after leaving the star map and coming back.
    const int seed = belt->seed();
    scene->SwitchScene(0);
    scene->SwitchScene(1);
    EXPECT_NE(belt->seed(), seed) << "a new layout each time the star map shows";
    platform::Transform* debris = beltTransform->Find("Debris");
    ASSERT_NE(debris, nullptr);
    // Stops the test here if the count is wrong, since the first rock is read next.
    ASSERT_EQ(debris->childCount(), 6);
    // Taken before any frame runs, as the start for the tumbling check a second later.
    platform::Quaternion rock0 = debris->GetChild(0)->rotation();
    for (platform::Transform* rock : debris->children()) {
        // The distance from the debris node's origin, expected between 40 and 160 with a little
        // slack for rounding.
        float d = rock->localPosition().Magnitude();
        EXPECT_GE(d, 40 - 1e-2f);
        EXPECT_LE(d, 160 + 1e-2f);
    }
    Frames(64);
    EXPECT_GT(platform::Quaternion::Angle(rock0, debris->GetChild(0)->rotation()), 1) << "it tumbles";
    // The belt far beyond the galaxy's edge turns slowly; the debris keeps its own facing.
    EXPECT_GT(platform::Quaternion::Angle(beltTransform->rotation(), platform::Quaternion::identity()), 0.1f);
    // The debris node is a child of the belt, which has just been seen to turn by more than 0.1
    // degrees, so it must cancel that turn to stay within 0.01. It also means that the change in
    // the first rock above is the rock's own.
    EXPECT_LT(platform::Quaternion::Angle(debris->rotation(), platform::Quaternion::identity()), 0.01f);
}

// Checks how the copy is set up from the battle camera, then that it stays idle without materials
// and draws once a frame with one.
TEST_F(Scene, TheBattleCameraKeepsAHiddenGrabCopyThatDrawsOnlyForMaterials) {
    // The copy is looked up after one frame has run.
    Frame();
    platform::Camera* battle = scene->MainBattleCamera;
    auto* grab = battle->gameObject()->GetComponent<RenderTextureHelper>();
    ASSERT_NE(grab, nullptr);
    platform::Camera* copy = grab->CamCopy.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject()->name(), "camCopy");
    EXPECT_EQ(copy->transform()->parent(), battle->transform());
    EXPECT_EQ(copy->transform()->localPosition(), platform::Vector3{});
    // The component stays disabled even when the copy is in use, so its drawing has to be started
    // by the helper.
    EXPECT_FALSE(copy->enabled()) << "it draws only when asked";
    EXPECT_TRUE(copy->gameObject()->dontSave());
    EXPECT_EQ(copy->cullingMask(), battle->cullingMask());
    EXPECT_FLOAT_EQ(copy->fieldOfView(), battle->fieldOfView());
    ASSERT_NE(copy->targetTexture(), nullptr);
    // Screen sizes below 1 still give a texture one pixel wide.
    EXPECT_EQ(copy->targetTexture()->width(), std::max(1, platform::Screen::width()));
    EXPECT_EQ(copy->targetTexture()->depth(), 24);
    Frames(3);
    EXPECT_EQ(copy->renderCount(), 0) << "no material wants it";
    auto glass = std::make_shared<platform::Material>("Distort", "glass");
    grab->Materials.push_back(glass);
    // The material joined the list after the copy was made, so the helper is told to hand its
    // texture out again.
    grab->UpdateRenderTexture();
    EXPECT_EQ(glass->GetTexture(RenderTextureHelper::GrabTextureProperty), copy->targetTexture()->name());
    Frames(3);
    // The count was 0 before the material came, so exactly 3 also shows that UpdateRenderTexture
    // draws nothing by itself.
    EXPECT_EQ(copy->renderCount(), 3) << "once a frame";
}

// Takes one helper through three copies: one it makes, a second that replaces the first, and a
// camera handed in from outside.
TEST_F(Scene, AGrabHelperMakesItsCopyOnceAndAGivenCopyReplacesItsOwn) {
    auto* eyeGo = platform::GameObject::Create("Eye");
    auto* eye = eyeGo->AddComponent<platform::Camera>();
    eye->SetFieldOfView(35);
    eye->SetCullingMask(0xF0);
    auto* holder = platform::GameObject::Create("Holder");
    // Kept inactive until the camera and the mask are set, so that the helper starts with both in
    // place.
    holder->SetActive(false);
    auto* grab = holder->AddComponent<RenderTextureHelper>();
    grab->MainCamera = platform::Weak<platform::Camera>(eye);
    // Shares no bit with the eye's 0xF0, so the mask found on the copy shows which of the two was
    // used. The field of view, 35, still comes from the eye.
    grab->CullingMask = 0x3;
    holder->SetActive(true);
    Frame();
    platform::Camera* made = grab->CamCopy.Get();
    ASSERT_NE(made, nullptr);
    EXPECT_FLOAT_EQ(made->fieldOfView(), 35);
    EXPECT_EQ(made->cullingMask(), 0x3) << "its own mask, not the main camera's";
    // A weak handle shows when the object is gone, where the plain pointer would be left dangling.
    platform::Weak<platform::GameObject> madeObject(made->gameObject());
    // Asking again replaces the copy: one copy at a time.
    grab->SetCamera(eye, true);
    Frame();
    EXPECT_FALSE(madeObject);
    ASSERT_TRUE(grab->CamCopy);
    madeObject = platform::Weak<platform::GameObject>(grab->CamCopy->gameObject());
    auto* other = platform::GameObject::Create("Other")->AddComponent<platform::Camera>();
    // The camera gets this target by address, so the target must live until the last frame drawn
    // below.
    platform::RenderTexture target(64, 32, "OtherTarget");
    other->SetTargetTexture(&target);
    auto glass = std::make_shared<platform::Material>("Distort", "glass");
    grab->Materials.push_back(glass);
    // Three things must follow: the helper's own copy is destroyed, the given camera takes its
    // place, and the material is pointed at that camera's target without a call to
    // UpdateRenderTexture.
    grab->SetCopyCamera(other);
    Frame();
    EXPECT_FALSE(madeObject) << "the made copy goes";
    EXPECT_EQ(glass->GetTexture(RenderTextureHelper::GrabTextureProperty), "OtherTarget");
    // Replacing a copy removes the old one, so giving the same camera again must be recognised, or
    // the helper would destroy the camera it was just handed.
    grab->SetCopyCamera(other);
    Frame();
    EXPECT_TRUE(grab->CamCopy) << "the same camera given again stays";
    // Two frames have run since the camera was first given, so giving it twice does not make it
    // draw twice a frame.
    EXPECT_EQ(other->renderCount(), 2);
}

}  // namespace
}  // namespace presentation_test
