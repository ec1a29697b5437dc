/*
 * Tests a camera shake by stepping frames and reading the camera's transform, the shake's offsets
 * and its end callbacks. SetUp puts the shake on a rig and the camera on a child away from the
 * origin, so "back home" differs from "reset to zero". Settings builds the input, and FramesUntil
 * turns a callback into a frame number.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/vfx/CameraShake.h"
#include "support/CaseName.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

class CameraShakeTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // At 0.01 s a frame, a swing at speed 10 takes 10 frames; the frame counts below rest on
        // this.
        SetDelta(0.01f);
        auto* rig = GameObject::Create("BattleCamera");
        shake = rig->AddComponent<CameraShake>();
        auto* cameraGo = GameObject::Create("MainBattleCamera", rig->transform());
        cameraGo->transform()->SetLocalPosition(Home);
        camera = cameraGo->AddComponent<Camera>();
        shake->cameras.emplace_back(camera);
    }
    ShakeSettings Settings(int count, float speed, float decay) const {
        ShakeSettings s;
        s.numberOfShakes = count;
        s.shakeAmount = Vector3(1, 1, 1);
        s.rotationAmount = Vector3(2, 2, 2);
        s.distance = 0.5f;
        s.speed = speed;
        s.decay = decay;
        return s;
    }
    // Frames until the shake's callback has run, or -1 within the budget.
    int FramesUntil(const int& calls, int budget = 500) {
        // The check follows the step, so a callback in the first frame gives 1. One that had
        // already run would also give 1, so the caller checks the count beforehand.
        for (int frame = 1; frame <= budget; ++frame) {
            Frame();
            if (calls > 0) return frame;
        }
        return -1;
    }
    static constexpr Vector3 Home{1, 2, 3};
    CameraShake* shake = nullptr;
    Camera* camera = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct EndCase {
    std::string name;
    int count;
    float speed, decay;
    int firstFrame, lastFrame;  // the frames the shake may end in
};

class ShakeEnds : public CameraShakeTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ShakeEnds, CallsBackOnceAndPutsTheCameraBack) {
    const EndCase& c = GetParam();
    int calls = 0;
    shake->Shake(Settings(c.count, c.speed, c.decay), [&] { ++calls; });
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_EQ(calls, 0) << "the callback waits for a frame";
    int frame = FramesUntil(calls);
    // A callback that never came leaves frame at -1, which fails here.
    EXPECT_GE(frame, c.firstFrame);
    EXPECT_LE(frame, c.lastFrame);
    EXPECT_FALSE(shake->IsShaking());
    Frames(50);
    EXPECT_EQ(calls, 1);
    ExpectNear(camera->transform()->localPosition(), Home);
    ExpectNear(camera->transform()->localEulerAngles(), Vector3::zero());
}

// The end frame is count / speed / 0.01, so 3 swings at speed 10 end at frame 30, or 31 if the
// summed floats fall just short. With decay 1 the first swing uses up the strength and the other
// four are dropped.
INSTANTIATE_TEST_SUITE_P(CameraShake, ShakeEnds,
                         ::testing::Values(EndCase{"ThreeSwingsAtTenASecond", 3, 10, 0, 30, 31},
                                           EndCase{"FullDecayStopsAfterTheFirstSwing", 5, 10, 1, 10, 11},
                                           EndCase{"NoSwings", 0, 10, 0, 1, 1},
                                           EndCase{"NoSpeed", 4, 0, 0, 1, 1}),
                         testing_support::ByName());

TEST_F(CameraShakeTest, MovesAndTurnsTheCameraWhileShakingAndGivesTheInterfaceItsShare) {
    auto s = Settings(4, 10, 0.1f);
    s.uiShakeModifier = 0.5f;
    shake->Shake(s, nullptr);
    Frames(5);  // half way through the first swing
    Vector3 moved = camera->transform()->localPosition() - Home;
    EXPECT_GT(moved.Magnitude(), 0.1f);
    // The camera sits at its home plus the shake's own offset, and the interface gets that offset
    // times uiShakeModifier.
    ExpectNear(moved, shake->positionOffset());
    ExpectNear(shake->uiOffset(), shake->positionOffset() * 0.5f);
    EXPECT_GT(shake->rotationOffset().Magnitude(), 0.5f);
}

TEST_F(CameraShakeTest, OverlappingShakesReportShakingUntilTheLaterOneEnds) {
    std::vector<bool> shakingAtEnd;
    // The first shake ends near frame 10 while the second runs until about frame 33, so its
    // callback sees true. The last callback must already see false.
    shake->Shake(Settings(1, 10, 0), [&] { shakingAtEnd.push_back(shake->IsShaking()); });
    Frames(3);
    shake->Shake(Settings(3, 10, 0), [&] { shakingAtEnd.push_back(shake->IsShaking()); });
    Frames(60);
    EXPECT_EQ(shakingAtEnd, (std::vector<bool>{true, false}));
    ExpectNear(camera->transform()->localPosition(), Home);
}

TEST_F(CameraShakeTest, OnlyAScaledShakeWaitsWhileGameTimeStands) {
    Time::SetTimeScale(0);
    int scaledCalls = 0, realCalls = 0;
    auto scaled = Settings(2, 10, 0);
    auto real = scaled;
    real.multiplyByTimeScale = false;
    shake->Shake(scaled, [&] { ++scaledCalls; });
    shake->Shake(real, [&] { ++realCalls; });
    // Either shake needs about 20 frames. The scaled one makes no progress at time scale 0, so it
    // alone keeps IsShaking true.
    Frames(60);
    EXPECT_EQ(realCalls, 1);
    EXPECT_EQ(scaledCalls, 0);
    EXPECT_TRUE(shake->IsShaking());
}

TEST_F(CameraShakeTest, ACallbackMayStartTheNextShake) {
    int second = 0;
    shake->Shake(Settings(1, 10, 0), [&] { shake->Shake(Settings(1, 10, 0), [&] { ++second; }); });
    // The first shake ends near frame 10 and the second near frame 20, so frame 15 falls inside
    // the second.
    Frames(15);
    EXPECT_TRUE(shake->IsShaking());
    Frames(15);
    EXPECT_EQ(second, 1);
}

}  // namespace
