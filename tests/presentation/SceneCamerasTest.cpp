// The main scene's cameras as the options and the fog see them: the battle and star-map cameras
// carry post-processing that the quality option sets, and the fog-mask camera keeps the main
// camera's field of view.
#include <gtest/gtest.h>

#include "PresentationFixture.h"
#include "platform/engine/Camera.h"
#include "presentation/FollowCamera.h"
#include "presentation/ScreenEffects.h"
#include "save/OptionManager.h"

namespace presentation_test {
namespace {

using SceneCameras = PresentationFixture;

TEST_F(SceneCameras, TheQualityOptionSetsTheBattleAndStarMapCamerasPostProcessing) {
    ASSERT_EQ(scene->PostEffectCameras.size(), 2u);
    EXPECT_EQ(scene->PostEffectCameras[0]->gameObject(), scene->MainBattleCamera->gameObject());
    EXPECT_EQ(scene->PostEffectCameras[1]->gameObject(), scene->MainStrategyCamera->gameObject());
    for (int level : {0, 2, 1}) {
        OptionManager::Instance().SetQuality(level, true);
        for (PostEffectCamera* camera : scene->PostEffectCameras) {
            EXPECT_EQ(camera->bloom, level != 0) << "quality " << level;
            EXPECT_EQ(camera->qualityPreset == PostEffectCamera::QualityPreset::BestQuality, level != 0)
                << "quality " << level;
        }
    }
}

TEST_F(SceneCameras, TheFogMaskCameraTakesTheMainCamerasFieldOfViewLateInEachFrame) {
    auto* follow = scene->FOWBlurCamera->gameObject()->GetComponent<FollowCamera>();
    ASSERT_NE(follow, nullptr);
    platform::Camera* mask = follow->CameraComponent.Get();
    ASSERT_EQ(mask, scene->FOWBlurCamera->gameObject()->GetComponent<platform::Camera>());
    auto* eye = platform::GameObject::Create("Eye");
    eye->SetTag("MainCamera");
    auto* main = eye->AddComponent<platform::Camera>();
    main->SetFieldOfView(35);
    Frame();
    EXPECT_FLOAT_EQ(mask->fieldOfView(), 35);
    main->SetFieldOfView(50);
    Frame();
    EXPECT_FLOAT_EQ(mask->fieldOfView(), 50);
    platform::DestroyImmediate(eye);
    Frame();
    EXPECT_FLOAT_EQ(mask->fieldOfView(), 50) << "without a main camera it keeps what it had";
}

}  // namespace
}  // namespace presentation_test
