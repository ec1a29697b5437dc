// The battle camera rig: drags, bounds, turn keys, focus, slow motion, intro and outro, the block
// counters and the tutorial's first-input events.
#include <gtest/gtest.h>

#include <cmath>

#include "EffectsFixture.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "core/GameEventDispatcher.h"
#include "core/GameHooks.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"

namespace presentation_test {
namespace {

using platform::Vector3;

// Stands in for the human side and records each raised event with its time instead of running it.
class TutorialSide : public Player {
public:
    TutorialSide() { PlayerOwnership = EPlayerOwnership::Player; }
    std::vector<std::pair<std::string, float>> Raised;
    void TriggerWorldEnhancementToSelfOnly(const std::string& eventName, std::function<void()> callback,
                                           TriggerArgs) override {
        Raised.emplace_back(eventName, platform::Time::time());
        // The callback runs at once, so whatever waits for the event to finish carries on in the
        // same call; it may be empty.
        if (callback) callback();
    }
};

class BattleCamera : public EffectsFixture {
protected:
    void SetUp() override {
        EffectsFixture::SetUp();
        SetInStage(true);
        // The list holds a plain pointer to a member of this fixture, so TearDown empties it
        // before the member is destroyed.
        PlayerManager::Instance().PlayerList = {&human};
        // The order is largest z, largest x, smallest z, smallest x. This wide square keeps the
        // small moves of most tests away from the bounds.
        camera->SetMoveBorder({50, 50, -50, -50});
    }
    void TearDown() override {
        // The hook is global, and tests replace it; restoring it keeps a tutorial answer from
        // leaking into the next test.
        GameHooks::IsInGuideGalaxy = savedGuide;
        PlayerManager::Instance().PlayerList.clear();
        EffectsFixture::TearDown();
    }
    // A whole drag within one call and no frame in between, so what a test reads afterwards is the
    // drag's direct effect. The pointer is placed before each dispatch because the events carry no
    // position.
    void Drag(float pixels) {
        auto& bus = GameEventDispatcher::Instance();
        platform::Input::SetMousePosition({500, 400});
        bus.Dispatch(CommonValue::GameEvent_Input_PlayerStartMouseMoveCamera);
        platform::Input::SetMousePosition({500 + pixels, 400});
        bus.Dispatch(CommonValue::GameEvent_Input_PlayerMouseMoveCamera);
        bus.Dispatch(CommonValue::GameEvent_Input_PlayerEndMouseMoveCamera);
    }
    TutorialSide human;
    // Read when the fixture is constructed, before a test body can replace the hook.
    bool (*savedGuide)() = GameHooks::IsInGuideGalaxy;
};

struct DragCase {
    float pixels;
    bool isAtLeastMove;
};
class Drags : public BattleCamera, public ::testing::WithParamInterface<DragCase> {};

TEST_P(Drags, MoveTheViewAgainstThePointerAndCountAsAMoveOnlyBeyondTenPixels) {
    auto [pixels, isAtLeastMove] = GetParam();
    Drag(pixels);
    // The view moves 0.0233 units per pixel, the opposite way: 11 pixels give x = -0.2563, and -30
    // pixels give 0.699.
    EXPECT_NEAR(camera->CameraMovePos.x, -pixels * 0.0233f, 1e-5f);
    EXPECT_NEAR(camera->CameraMove->localPosition().x, -pixels * 0.0233f, 1e-5f) << "a drag jumps, no glide";
    EXPECT_EQ(camera->IsAtLeastMoveCamera, isAtLeastMove);
}
// 9 and 11 lie on either side of the ten-pixel limit; -30 shows that the distance counts and not
// its sign.
INSTANTIATE_TEST_SUITE_P(BattleCamera, Drags, ::testing::Values(DragCase{9, false}, DragCase{11, true}, DragCase{-30, true}));

TEST_F(BattleCamera, CrossedBoundsKeepTheSmallestXAndZ) {
    camera->SetMoveBorder({-4, -3, 2, 1});  // largest z -4 < smallest z 2, largest x -3 < smallest x 1
    // With crossed bounds the smallest value wins for points below, between and above them. For x
    // = 10, capping at -3 and then raising to 1 gives 1. Height has no bounds and passes through.
    for (Vector3 p : {Vector3{-10, 0, -10}, Vector3{0, 0, 0}, Vector3{10, 5, 10}}) {
        camera->SetCameraMovePos(p, false);
        EXPECT_FLOAT_EQ(camera->CameraMovePos.x, 1);
        EXPECT_FLOAT_EQ(camera->CameraMovePos.z, 2);
        EXPECT_FLOAT_EQ(camera->CameraMovePos.y, p.y);
    }
}

TEST_F(BattleCamera, BothTurnKeysInOneFrameTurnZeroDegreesAndStillBlockTurning) {
    // The two turns cancel out, but a turn of zero degrees still takes its time and holds the
    // rotating flag.
    platform::Input::PressKey(platform::KeyCode::E);
    platform::Input::PressKey(platform::KeyCode::Q);
    Frame();
    EXPECT_TRUE(camera->IsCameraRotating);
    platform::Input::ReleaseKey(platform::KeyCode::E);
    platform::Input::ReleaseKey(platform::KeyCode::Q);
    Frame();
    // This press falls inside the zero turn and must be dropped rather than queued; otherwise the
    // angle below would be 60 and not 0.
    platform::Input::PressKey(platform::KeyCode::E);
    Frame();
    platform::Input::ReleaseKey(platform::KeyCode::E);
    EXPECT_TRUE(RunUntil([&] { return !camera->IsCameraRotating; }));
    EXPECT_NEAR(camera->CameraMove->localEulerAngles().y, 0, 1e-3f) << "the key pressed while turning was ignored";
    platform::Input::PressKey(platform::KeyCode::E);
    Frame();
    platform::Input::ReleaseKey(platform::KeyCode::E);
    EXPECT_TRUE(RunUntil([&] { return !camera->IsCameraRotating; }));
    // With the earlier turn over, a single E press turns the rig by 60 degrees.
    EXPECT_NEAR(camera->CameraMove->localEulerAngles().y, 60, 1e-3f);
}

TEST_F(BattleCamera, TheWheelWhileACastAxisTurnsNeitherZoomsNorTurns) {
    camera->CameraZoomPos = {0, 0, -20};
    camera->IsRotatingCastAxis = true;
    platform::Input::AddScroll({0, 1});
    Frame();
    EXPECT_FLOAT_EQ(camera->CameraZoomPos.z, -20);
    // The same scroll with the flag off does zoom, which shows that the flag, and not a lost
    // input, held the first one back.
    camera->IsRotatingCastAxis = false;
    platform::Input::AddScroll({0, 1});
    Frame();
    EXPECT_NE(camera->CameraZoomPos.z, -20);
}

struct FocusCase {
    float height;
    float zoomZ;
};
class Focuses : public BattleCamera, public ::testing::WithParamInterface<FocusCase> {};

TEST_P(Focuses, SetTheZoomToTenMinusTheHeightOrLeaveIt) {
    camera->CameraZoomPos = {0, 0, -20};
    int calls = 0;
    // The last argument asks for the return trip: when the time is up, position and zoom go back
    // to what they were before the focus.
    camera->FocusCamera({3, 0, 4}, 0.5f, GetParam().height, [&] { ++calls; }, true);
    EXPECT_TRUE(camera->IsFocusingCamera);
    EXPECT_FLOAT_EQ(camera->CameraZoomPos.z, GetParam().zoomZ);
    // The target position is set at once; only the rig's own transform needs frames to get there.
    EXPECT_EQ(camera->CameraMovePos, (Vector3{3, 0, 4}));
    MarkStart();
    float when = TimeWhen([&] { return calls > 0; });
    EXPECT_NEAR(when, 0.5f, Delta);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(camera->IsFocusingCamera);
    EXPECT_EQ(camera->CameraMovePos, Vector3::zero()) << "it went back";
    EXPECT_FLOAT_EQ(camera->CameraZoomPos.z, -20);
}
// Height 4 gives a zoom of 10 - 4 = 6. Height -1 stands for no zoom change, so z stays at -20
// rather than becoming 11.
INSTANTIATE_TEST_SUITE_P(BattleCamera, Focuses, ::testing::Values(FocusCase{4, 6}, FocusCase{-1, -20}));

struct SlowCase {
    float second;
    float timerAfter;
    float scaleAfter;
};
class SlowMotions : public BattleCamera, public ::testing::WithParamInterface<SlowCase> {};

TEST_P(SlowMotions, AShorterOneIsIgnoredALongerOneReplacesIt) {
    // Three seconds are running when the second request comes. Two is shorter, so both timer and
    // scale stay; five is longer, so both are replaced.
    camera->SlowMotion(3, 0.5f);
    camera->SlowMotion(GetParam().second, 0.2f);
    EXPECT_FLOAT_EQ(camera->SlowMotionTimer, GetParam().timerAfter);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), GetParam().scaleAfter);
}
INSTANTIATE_TEST_SUITE_P(BattleCamera, SlowMotions, ::testing::Values(SlowCase{2, 3, 0.5f}, SlowCase{5, 5, 0.2f}));

// Also where no stage runs (a killing blow that ends the battle, an effect on the star map).
class SlowMotionEnds : public BattleCamera, public ::testing::WithParamInterface<bool> {};

TEST_P(SlowMotionEnds, AfterItsUnscaledSecondsInOrOutOfAStage) {
    SetInStage(GetParam());
    camera->SlowMotion(1, 0.25f);
    // The slow motion is still on after 60 frames and over after 66. Were its timer slowed by the
    // 0.25 scale as well, it would need about four times as many frames.
    Frames(60);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.25f);
    Frames(6);
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 1);
    // -999 is the timer's idle value, so a finished slow motion leaves no remaining time that a
    // new one would be compared with.
    EXPECT_FLOAT_EQ(camera->SlowMotionTimer, -999);
}
INSTANTIATE_TEST_SUITE_P(BattleCamera, SlowMotionEnds, ::testing::Bool());

TEST_F(BattleCamera, TheIntroInTheTutorialGalaxyCallsBackAtOnceAndLeavesTheCounters) {
    // The hook is a plain function pointer, so the lambda cannot capture anything.
    GameHooks::IsInGuideGalaxy = [] { return true; };
    int calls = 0;
    camera->FadeInBattleCamera([&] { ++calls; });
    // Called before FadeInBattleCamera returns: no frame has run, and nothing was blocked that
    // would need releasing.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(camera->IsCannotMove, 0);
    EXPECT_EQ(camera->IsCannotZoom, 0);
    EXPECT_FALSE(camera->IsBattleCameraPlaying);
}

TEST_F(BattleCamera, TheIntroBlocksThenEndsAtItsZoomAndPitch) {
    GameHooks::IsInGuideGalaxy = [] { return false; };
    int calls = 0;
    camera->FadeInBattleCamera([&] { ++calls; });
    EXPECT_TRUE(camera->IsBattleCameraPlaying);
    EXPECT_EQ(camera->IsCannotMove, 1);
    // The intro jumps to -30 first and then moves in to -20 over one second.
    EXPECT_FLOAT_EQ(camera->CameraZoom->localPosition().z, -30);
    EXPECT_EQ(Spawned("FxBurst").size(), 1u) << "the pylons' appear effect";
    MarkStart();
    EXPECT_NEAR(TimeWhen([&] { return calls > 0; }), 1, Delta);
    EXPECT_FLOAT_EQ(camera->CameraZoom->localPosition().z, -20);
    EXPECT_NEAR(camera->CameraRotate->localEulerAngles().x, 60, 1e-3f);
    EXPECT_EQ(camera->IsCannotMove, 0);
    EXPECT_FALSE(camera->IsBattleCameraPlaying);
}

TEST_F(BattleCamera, TheOutroCallsBackAfterDelayPlusDurationWhileMovingAnotherDuration) {
    // Starts away from the outro's end value of -30, so that the zoom at the callback can be told
    // from the finished one.
    camera->CameraZoom->SetLocalPosition({0, 0, -20});
    int calls = 0;
    MarkStart();
    camera->FadeOutBattleCamera([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    // The callback comes at 1.5 seconds and the movement ends at 2.5, so code run by the callback
    // still sees the camera playing.
    EXPECT_NEAR(TimeWhen([&] { return calls > 0; }), 1.5f, 2 * Delta);
    EXPECT_TRUE(camera->IsBattleCameraPlaying) << "the pull-back goes on";
    float zoomAtCall = camera->CameraZoom->localPosition().z;
    EXPECT_NEAR(TimeWhen([&] { return !camera->IsBattleCameraPlaying; }), 2.5f, 2 * Delta);
    EXPECT_FLOAT_EQ(camera->CameraZoom->localPosition().z, -30);
    EXPECT_GT(zoomAtCall, -30);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(camera->IsCannotMove, 0);
}

TEST_F(BattleCamera, TenInterleavedPairsLeaveBothCounters) {
    // One outer block is taken first and never released. The loops add ten blocks and release
    // three (i = 2, 5, 8) and then seven: 1 + 10 - 3 - 7 = 1. A plain on/off flag would have lost
    // the outer block.
    camera->CanControl(false);
    const int order[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    for (int i : order) {
        camera->CanControl(false);
        if (i % 3 == 2) camera->CanControl(true);
    }
    for (int i : order)
        if (i % 3 != 2) camera->CanControl(true);
    EXPECT_EQ(camera->IsCannotMove, 1);
    EXPECT_EQ(camera->IsCannotZoom, 1);
}

TEST_F(BattleCamera, EachTutorialEventComesOnceAFifthOfASecondAfterTheFirstInput) {
    camera->IsWaitPlayerToMoveCamera = true;
    camera->IsWaitPlayerToMoveCameraUsingRightButtonOfMouse = true;
    camera->IsWaitPlayerToZoomCamera = true;
    MarkStart();
    // One drag satisfies both movement waits. The second drag and the second scroll below must
    // raise nothing, which leaves three events.
    Drag(20);
    Drag(20);
    platform::Input::AddScroll({0, 1});
    Frame();
    platform::Input::AddScroll({0, 1});
    Frames(30);
    ASSERT_EQ(human.Raised.size(), 3u);
    EXPECT_EQ(human.Raised[0].first, "OnPlayerFirstMoveCamera");
    EXPECT_EQ(human.Raised[1].first, "OnPlayerFirstMoveCameraUsingRightButtonOfMouse");
    EXPECT_EQ(human.Raised[2].first, "OnPlayerFirstZoomCamera");
    EXPECT_NEAR(human.Raised[0].second - start, 0.2f, Delta);
    // The drags act at once, but the wheel is read during the next frame, so the zoom event comes
    // one frame later.
    EXPECT_NEAR(human.Raised[2].second - start, 0.2f + Delta, Delta);
}

TEST_F(BattleCamera, TheLateStepGlidesTowardsTheTargetByTheLerpRate) {
    camera->CameraMove->SetLocalPosition({0, 0, 0});
    camera->SetCameraMovePos({8, 0, 0}, false);
    Frame();
    // The first 8 is the distance and the second the rate per second, so one frame covers 8 *
    // Delta of the way. The drag test shows the other path, where the rig jumps.
    EXPECT_NEAR(camera->CameraMove->localPosition().x, 8 * 8 * Delta, 1e-4f);
}

}  // namespace
}  // namespace presentation_test
