// The main scene's nodes, its camera modes with the listeners that go with them, its two halves and
// the fog overlay's fades.
#include <gtest/gtest.h>

#include <string>

#include "PresentationFixture.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "presentation/AutoFollowTarget.h"
#include "starmap/StrategyCamera.h"

namespace presentation_test {
namespace {

class Scene : public PresentationFixture {
protected:
    platform::GameObject* Followed() const {
        return scene->SoundListener->GetComponent<AutoFollowTarget>()->Target.Get();
    }
};

TEST_F(Scene, OffersItsNodesLayersRigsAndPooledHoldersUnderTheirNames) {
    for (auto [field, name] : {std::pair{&scene->RootNode, "__Root"}, {&scene->BackgroundNode, "__Background"},
                               {&scene->MainNode, "__Main"}, {&scene->PopNode, "__Pop"}, {&scene->TopNode, "__Top"},
                               {&scene->CameraNode, "__Camera"}, {&scene->AILayer, "__AILayer"},
                               {&scene->StrategyLayer, "__StrategyLayer"}, {&scene->UIMain, "__UIMain"},
                               {&scene->VFXLayer, "VFXLayer"}, {&scene->CellsLayer, "CellsLayer"},
                               {&scene->UnitsLayer, "UnitsLayer"}, {&scene->StarNodeLayer, "StarNodeLayer"},
                               {&scene->StarLinkLayer, "StarLinkLayer"}, {&scene->StrategyVFXLayer, "StrategyVFXLayer"},
                               {&scene->BattleCameraGO, "BattleCamera"}, {&scene->StrategyCameraGO, "StrategyCamera"},
                               {&scene->SoundListener, "SoundListener"}, {&scene->FogOfWarLayer, "FogOfWarLayer"}}) {
        ASSERT_NE(field->Get(), nullptr) << name;
        EXPECT_EQ(field->Get()->name(), name);
    }
    EXPECT_EQ(scene->CameraIndex, 2);
    EXPECT_EQ(scene->MainBattleCamera->transform()->parent(), scene->BattleCameraGO->transform());
    // The star map's camera sits at the end of its rig's chain, on the strategy camera object.
    ASSERT_NE(scene->StrategyCamera, nullptr);
    EXPECT_EQ(scene->StrategyCamera->gameObject(), scene->StrategyCameraGO.Get());
    EXPECT_EQ(scene->MainStrategyCamera->transform()->parent(), scene->StrategyCamera->OffsetNode);
    ASSERT_NE(scene->StrategyCameraShake, nullptr);
    EXPECT_EQ(scene->CellsLayer->transform()->parent(), scene->MainNode->transform());
    EXPECT_EQ(scene->StrategyVFXLayer->transform()->parent(), scene->StrategyLayer->transform());
    for (const char* name : {"TempEmitterObj", "EmptyObject"}) {
        auto* go = platform::PoolManager::Get().Spawn("__MainPool__", name);
        ASSERT_NE(go, nullptr) << name;
        EXPECT_EQ(go->name(), name);
    }
    EXPECT_EQ(Audio().Listener(), scene->SoundListener.Get());
}

TEST_F(Scene, TheInterfaceModeSwitchesBothRigsOffAndHearsFromTheInterfaceCamera) {
    scene->SwitchCamera(0);
    EXPECT_TRUE(scene->BattleCameraGO->activeSelf());
    EXPECT_FALSE(scene->StrategyCameraGO->activeSelf());
    EXPECT_FALSE(uiListener->enabled());
    EXPECT_EQ(Followed(), scene->MainBattleCamera->gameObject());
    scene->BattleCameraGO->transform()->SetPosition({5, 10, -3});
    Frame();
    EXPECT_EQ(scene->SoundListener->transform()->position(), (platform::Vector3{5, 10, -3}));

    scene->SwitchCamera(1);
    EXPECT_FALSE(scene->BattleCameraGO->activeSelf());
    EXPECT_TRUE(scene->StrategyCameraGO->activeSelf());
    EXPECT_FALSE(uiListener->enabled());
    EXPECT_EQ(Followed(), scene->MainStrategyCamera->gameObject());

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

TEST_F(Scene, AnUnknownModeChangesOnlyTheIndex) {
    scene->SwitchCamera(0);
    scene->SwitchCamera(5);
    EXPECT_EQ(scene->CameraIndex, 5);
    EXPECT_TRUE(scene->BattleCameraGO->activeSelf());
    EXPECT_FALSE(scene->StrategyCameraGO->activeSelf());
    EXPECT_FALSE(uiListener->enabled());
    EXPECT_EQ(Followed(), scene->MainBattleCamera->gameObject());
}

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
    float extra;
    bool show;
    float fadeTime;
    float from, to, duration;  // duration 0: at once
};
class FogFade : public Scene, public ::testing::WithParamInterface<FogCase> {};

TEST_P(FogFade, MovesTheOverlayFactorOverUnscaledTime) {
    const FogCase& c = GetParam();
    ConfigGlobalSetting::GetConfig()->ExtraFOWRecoverDuration = MyFloat::From(c.extra);
    platform::Time::SetTimeScale(0.25f);  // the fade ignores the game's speed
    if (c.show) scene->ShowFOW(c.fadeTime);
    else scene->HideFOW(c.fadeTime);
    if (c.duration == 0) {
        EXPECT_FLOAT_EQ(scene->FOWFactor, c.to);
        return;
    }
    EXPECT_FLOAT_EQ(scene->FOWFactor, c.from);
    float t0 = platform::Time::unscaledTime();
    Frames(static_cast<int>(c.duration / 2 / Delta + 0.5f));
    EXPECT_NEAR(scene->FOWFactor, (c.from + c.to) / 2, 0.06f) << "half way at half the time";
    while (scene->FOWFactor != c.to && platform::Time::unscaledTime() - t0 < 5) Frame();
    EXPECT_NEAR(platform::Time::unscaledTime() - t0, c.duration, Delta + 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(MainScene, FogFade,
                         ::testing::Values(FogCase{"ShowWithExtraTime", 0.3f, true, 0, 1, 0, 0.3f},
                                           FogCase{"ShowWithoutExtraTime", 0, true, 0, 1, 0, 0},
                                           FogCase{"ShowAddsTheExtraTime", 0.3f, true, 0.5f, 1, 0, 0.8f},
                                           FogCase{"HideAtOnce", 0.3f, false, -1, 0, 1, 0},
                                           FogCase{"HideOverTime", 0.3f, false, 0.5f, 0, 1, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Scene, ShowFOWWithoutATimeIsAtOnceAndTheFocusNodeFollowsItsPosition) {
    scene->HideFOW(0);
    scene->ShowFOW();
    EXPECT_FLOAT_EQ(scene->FOWFactor, 0);
    scene->ShowFocusCamera(true, {2, 0, 7});
    EXPECT_TRUE(scene->FocusCameraNode->activeSelf());
    EXPECT_EQ(scene->FocusCameraNode->transform()->position(), (platform::Vector3{2, 0, 7}));
    scene->ShowFocusCamera(false, {});
    EXPECT_FALSE(scene->FocusCameraNode->activeSelf());
}

TEST_F(Scene, ACustomMaterialNameListedTwiceGivesTheFirst) {
    scene->CustomMaterialList.push_back({"glass", platform::Material("Standard", "first")});
    scene->CustomMaterialList.push_back({"glass", platform::Material("Standard", "second")});
    ASSERT_NE(scene->GetCustomMaterial("glass"), nullptr);
    EXPECT_EQ(scene->GetCustomMaterial("glass")->name(), "first");
    EXPECT_EQ(scene->GetCustomMaterial(""), nullptr);
    EXPECT_EQ(scene->GetCustomMaterial("stone"), nullptr);
}

}  // namespace
}  // namespace presentation_test
