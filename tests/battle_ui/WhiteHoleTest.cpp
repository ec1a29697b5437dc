// The battle's white hole: how deep it sits for its star node, one hole at a time with the insane
// mode's own look, and its explosion: movie bars, the fog fading out, the sound, then after the
// delay the camera shake and the caller going on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/StageManager.h"
#include "battle/WhiteHoleInBattle.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/vfx/CameraShake.h"
#include "presentation/AudioManager.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "support/UiFixture.h"
#include "support/SoundRecord.h"

namespace {

using platform::GameObject;

class WhiteHole : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // Each frame lasts 0.1 s, so Frames(2) is 0.2 s in all the timings below.
        SetDelta(0.1f);
        SaveData::Data = std::make_unique<SaveDataStruct>();
        // The selected index equals the index of the only node in the list, so the hole takes its
        // depth from that node's position.
        SaveData::Data->StarNodeSelected = 4;
        node = GameObject::Create("StarNode")->AddComponent<StarNode>();
        node->Index = 4;
        StarNodeManager::Instance().StarNodes = {{node}};
        // The battle camera's rig, as the main scene has it.
        auto* rig = GameObject::Create("BattleCameraRig");
        scene->BattleCameraShake = rig->AddComponent<platform::CameraShake>();
        // The camera is a child of the shaking rig, so any offset left over from the shake shows
        // up in its local position.
        camera = GameObject::Create("BattleCamera", rig->transform())->AddComponent<platform::Camera>();
        scene->BattleCameraShake->cameras.emplace_back(camera);
        VFXManager::Instance().IsOpenCameraShake = true;
        // The white hole explodes in a battle: the battle camera shakes, not the star map's.
        StageManager::Instance().IsInStage = true;
        auto& bus = GameEventDispatcher::Instance();
        bus.AddListener(CommonValue::GameEvent_GamePlay_WhiteHoleWillExplodeInBattle, this, &WhiteHole::OnWill);
        bus.AddListener(CommonValue::GameEvent_GamePlay_WhiteHoleExplodedInBattle, this, &WhiteHole::OnExploded);
    }
    // The dispatcher outlives the fixture and holds its address, so both listeners are removed
    // here, matching the two added in SetUp; otherwise a later event would call into a destroyed
    // object.
    void TearDown() override {
        auto& bus = GameEventDispatcher::Instance();
        bus.RemoveListener(CommonValue::GameEvent_GamePlay_WhiteHoleWillExplodeInBattle, this, &WhiteHole::OnWill);
        bus.RemoveListener(CommonValue::GameEvent_GamePlay_WhiteHoleExplodedInBattle, this, &WhiteHole::OnExploded);
        UiFixture::TearDown();
    }
    void OnWill() { events.push_back("will explode"); }
    void OnExploded() { events.push_back("exploded"); }

    WhiteHoleInBattle* Make() { return WhiteHoleInBattle::Get(scene->WhiteHoleLayer->transform()); }
    // True only while both bars are visible, so its negation already holds when one of them has
    // gone.
    bool MovieBarsShown() const {
        return testing_support::UiDriver::IsVisible(scene->TopMovieBlackBanner.Get()) &&
               testing_support::UiDriver::IsVisible(scene->BottomMovieBlackBanner.Get());
    }

    StarNode* node = nullptr;
    platform::Camera* camera = nullptr;
    std::vector<std::string> events;
};

// Where the star node stands and the local height the hole must then have.
struct DepthCase {
    platform::Vector3 nodeAt;
    float height;
};

class WhiteHoleDepth : public WhiteHole, public ::testing::WithParamInterface<DepthCase> {};

// The depth starts at -2500 and grows by 1000 over a distance of 2500 from the centre. (750, 0,
// 1000) is 1250 away, half the radius, which gives -2500 - 500 = -3000; (0, 0, -2500) is at the
// full radius and gives -3500.
TEST_P(WhiteHoleDepth, SinksAThousandUnitsOverTheGalaxysRadius) {
    node->transform()->SetPosition(GetParam().nodeAt);
    WhiteHoleInBattle* hole = Make();
    ASSERT_NE(hole, nullptr);
    EXPECT_NEAR(hole->Pos->localPosition().y, GetParam().height, 1e-2f);
    EXPECT_TRUE(hole->WhiteHoleTarget->isPlaying());
}

INSTANTIATE_TEST_SUITE_P(WhiteHole, WhiteHoleDepth,
                         ::testing::Values(DepthCase{{0, 0, 0}, -2500}, DepthCase{{750, 0, 1000}, -3000},
                                           DepthCase{{0, 0, -2500}, -3500}));

TEST_F(WhiteHole, ASecondGetKeepsTheHoleWhereItIs) {
    node->transform()->SetPosition({1250, 0, 0});
    WhiteHoleInBattle* hole = Make();
    // Moving the node to the centre would mean -2500 for a new hole. The standing one is returned
    // as it is and keeps its -3000, the depth for a distance of 1250.
    node->transform()->SetPosition({0, 0, 0});
    EXPECT_EQ(Make(), hole);
    EXPECT_NEAR(hole->Pos->localPosition().y, -3000, 1e-2f);
    EXPECT_EQ(hole->transform()->parent(), scene->WhiteHoleLayer->transform());
}

TEST_F(WhiteHole, TheInsaneModeBringsItsOwnHoleAndRemovingForgetsIt) {
    StrategyManager::Instance().IsOpenInsaneMode = true;
    WhiteHoleInBattle* hole = Make();
    ASSERT_NE(hole, nullptr);
    EXPECT_EQ(hole->gameObject()->name(), "WhiteHoleInBattleInsaneMode");
    hole->Remove();
    EXPECT_EQ(WhiteHoleInBattle::Instance(), nullptr);
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(hole->gameObject()));
    // Remove has cleared the instance, so the next Get makes its choice by the mode again; a hole
    // still standing would simply be returned.
    StrategyManager::Instance().IsOpenInsaneMode = false;
    EXPECT_EQ(Make()->gameObject()->name(), "WhiteHoleInBattle");
}

// Follows one explosion along its 0.5 s delay. Event, sound and particles start inside Explode
// itself, before any frame runs. After 0.2 s the fog factor has reached 1, after 0.4 s the caller
// is still waiting, and after 0.6 s it has been called exactly once.
TEST_F(WhiteHole, TheCallerGoesOnAfterTheDelayAsTheShakeStarts) {
    WhiteHoleInBattle* hole = Make();
    int calls = 0;
    bool wasShakingAtCall = false;
    hole->Explode([&] {
        ++calls;
        // Read inside the callback, because checking after the frames could not tell whether the
        // shake began before or after the caller went on.
        wasShakingAtCall = scene->BattleCameraShake->IsShaking();
    });
    EXPECT_TRUE(hole->Explosion->isPlaying());
    EXPECT_TRUE(hole->Distortion->isPlaying());
    EXPECT_EQ(events, std::vector<std::string>{"will explode"});
    EXPECT_EQ(testing_support::PlayedSounds(), std::vector<std::string>{"sfx_white_hole_explode"});
    Frames(2);
    EXPECT_TRUE(MovieBarsShown());
    EXPECT_FLOAT_EQ(scene->FOWFactor, 1) << "the fog overlay fades out over 0.2 s";

    Frames(2);
    EXPECT_EQ(calls, 0) << "0.4 s of a 0.5 s delay";
    EXPECT_TRUE(MovieBarsShown());
    Frames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(wasShakingAtCall);
    EXPECT_EQ(events, (std::vector<std::string>{"will explode", "exploded"}));
    EXPECT_TRUE(ui.WaitUntil([this] { return !MovieBarsShown(); }, "the movie bars to go", 10));

    ASSERT_TRUE(RunUntil([&] { return !scene->BattleCameraShake->IsShaking(); }));
    Frames(2);
    EXPECT_FLOAT_EQ(camera->transform()->localPosition().Magnitude(), 0) << "the camera is put back";
    EXPECT_EQ(calls, 1);
}

// The hole is removed before a single frame has passed. Eight frames are 0.8 s, longer than the
// 0.5 s delay, so the callback has to have come by then, and a count of 1 also rules out a second
// call from both the removal and the delay.
TEST_F(WhiteHole, AStageEndingDuringTheBlastStillLetsTheCallerGoOnOnce) {
    int calls = 0;
    Make()->Explode([&] { ++calls; });
    WhiteHoleInBattle::Instance()->Remove();
    Frames(8);
    EXPECT_EQ(calls, 1);
}

}  // namespace
