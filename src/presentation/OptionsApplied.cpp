// Options applied to the battle, the sound and the scenes.
#include "save/OptionManager.h"
#include <algorithm>
#include "battle/BattleManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/Application.h"
#include "presentation/AudioManager.h"
#include "presentation/MainScene.h"
#include "presentation/ScreenEffects.h"
#include "presentation/VFXManager.h"
#include "save/UserData.h"

namespace {
// A null nebula is passed over, so callers may hand in optional ones unchecked. The count goes in
// first so that the rebuild works with the new number.
void SetStarCount(StarFieldNebula* nebula, int count) {
    if (!nebula) return;
    nebula->StarCount = count;
    nebula->RebuildMeshes();
}
}  // namespace

// Applies what need not wait for later stages: the volumes follow in StartAfterPreload, the
// scene's effects in StartAfterMainScene. Without user data nothing is applied.
void OptionManager::Start() {
    if (!UserData::Data) return;
    const UserDataStruct& d = *UserData::Data;
    SetScreenResolution(d.ScreenResolutionX, d.ScreenResolutionY, d.IsFullScreen);
    platform::QualitySettings::SetVSyncCount(d.IsOpenVSync ? 1 : 0);
    // With false, only the engine's quality level is set; nebulas, post effects and blur are left
    // to StartAfterMainScene.
    SetQuality(d.Quality, false);
    SetFrameRate(d.TargetFrameRateIndex);
    // The saved option is the reverse of the engine's: pausing on leaving means not running in the
    // background.
    platform::Application::SetRunInBackground(!d.IsPauseGameWhenLeaveGame);
    SetCameraShake(d.IsOpenCameraShake);
    SetGameSpeed(d.GameSpeed);
}

// Works once. The flag goes up before the user data is looked at, so a call without data counts as
// well.
void OptionManager::StartAfterPreload() {
    if (IsStartAfterPreload) return;
    IsStartAfterPreload = true;
    if (!UserData::Data) return;
    SetMainVolume(UserData::Data->MainVolume);
    SetSoundVolume(UserData::Data->SoundVolume);
    SetMusicVolume(UserData::Data->MusicVolume);
}

// Works once, and does for the finished scene what SetQuality skipped at Start. Without user data
// it falls back on level 0: no bloom and no blur.
void OptionManager::StartAfterMainScene() {
    if (IsStartAfterMainScene) return;
    IsStartAfterMainScene = true;
    const int level = UserData::Data ? UserData::Data->Quality : 0;
    SetStrategyNebulaStarCount();
    SetMainMenuNebulaStarCount();
    ApplyPostEffects(level);
    ApplyBlurRadiusAndDownSample(level);
    ApplyBlurIteration(level);
}

// Level 0 and 1 are passed on as they are, and anything else, such as 3 or -1, becomes engine
// level 2. The flag governs post effects and blur as well as the star counts.
void OptionManager::SetQuality(int level, bool isSetNebulaStarCount) {
    platform::QualitySettings::SetQualityLevel(level == 1 ? 1 : level == 0 ? 0 : 2);
    if (!isSetNebulaStarCount) return;
    ApplyPostEffects(level);
    ApplyBlurRadiusAndDownSample(level);
    ApplyBlurIteration(level);
    SetStrategyNebulaStarCount();
    SetMainMenuNebulaStarCount();
}

// Only level 0 is set apart here: each other level gets the best preset and bloom. Before the main
// scene exists the call does nothing.
void OptionManager::ApplyPostEffects(int level) {
    MainScene* scene = MainScene::Instance();
    if (!scene) return;
    for (PostEffectCamera* camera : scene->PostEffectCameras) {
        if (!camera) continue;
        camera->qualityPreset = level == 0 ? PostEffectCamera::QualityPreset::BestPerformance
                                           : PostEffectCamera::QualityPreset::BestQuality;
        camera->bloom = level != 0;
    }
}

void OptionManager::ApplyBlurRadiusAndDownSample(int level) {
    MainScene* scene = MainScene::Instance();
    if (!scene || !scene->FOWBlurCamera) return;
    scene->FOWBlurCamera->BlurRadius = level == 0 ? 0.0f : 1.0f;
    scene->FOWBlurCamera->downSample = level == 0 ? 0 : level == 1 ? 1 : 2;
}

// Level 0 asks for no iterations, in line with its zero radius; levels other than 0 and 1 get 4.
void OptionManager::ApplyBlurIteration(int level) {
    MainScene* scene = MainScene::Instance();
    if (!scene || !scene->FOWBlurCamera) return;
    scene->FOWBlurCamera->iteration = level == 0 ? 0 : level == 1 ? 1 : 4;
}

void OptionManager::SetCameraShake(bool isOpen) {
    VFXManager::Instance().IsOpenCameraShake = isOpen;
}

// The value is a choice, not a factor: 0 gives 1.0, 1 gives 1.5, anything else 2.0. Battle and
// audio get the same speed, so that the sound can follow the battle.
void OptionManager::SetGameSpeed(int value) {
    const float speed = value == 0 ? 1.0f : value == 1 ? 1.5f : 2.0f;
    BattleManager::Instance().SetBattleSpeed(speed);
    AudioManager::Instance().SetRTPC(CommonValue::RTPC::battle_speed, speed);
}

void OptionManager::SetMainVolume(float value) {
    AudioManager::Instance().SetMainVolume(value);
}

void OptionManager::SetSoundVolume(float value) {
    AudioManager::Instance().SetSoundVolume(value);
}

void OptionManager::SetMusicVolume(float value) {
    AudioManager::Instance().SetMusicVolume(value);
}

// Also takes back what SetStrategyFocusNodeNebulaStarCount did, from 10 stars to 100.
void OptionManager::SetStrategyNebulaStarCount() {
    MainScene* scene = MainScene::Instance();
    if (!scene || !scene->Nebula) return;
    SetStarCount(scene->Nebula, 100);
    SetStarCount(scene->InsaneNebula, 100);
}

// MainMenuNebula may be null; SetStarCount catches that.
void OptionManager::SetMainMenuNebulaStarCount() {
    MainScene* scene = MainScene::Instance();
    if (!scene) return;
    SetStarCount(scene->MainMenuNebula, 100);
}

// Thins the two star-map nebulas to a tenth, 10 stars instead of 100, and leaves the main menu's
// alone.
void OptionManager::SetStrategyFocusNodeNebulaStarCount() {
    MainScene* scene = MainScene::Instance();
    if (!scene || !scene->Nebula) return;
    SetStarCount(scene->Nebula, 10);
    SetStarCount(scene->InsaneNebula, 10);
}
