/*
 * Checks that option values reach what they steer: frame rate, battle speed, sound parameters,
 * quality level, screen effects and the list of resolutions. The tests call the setters of
 * OptionManager, or fill the profile and run its three start steps, and then read the outcome from
 * the platform layer, the managers and the last sound parameter recorded. Screen effects are read
 * from a small scene that MakeScene puts together, which has to exist before the setters that
 * write to it are called.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "battle/BattleManager.h"
#include "core/CommonValue.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "presentation/AudioManager.h"
#include "presentation/MainScene.h"
#include "presentation/ScreenEffects.h"
#include "presentation/VFXManager.h"
#include "save/OptionManager.h"
#include "save/UserData.h"
#include "support/CaseName.h"
#include "platform/engine/AudioSource.h"
#include "support/SoundRecord.h"

namespace {

class Options : public save_test::SaveFixture {
protected:
    // Read on every use: the world reset of SetUp makes a new instance.
    struct Current {
        // A plain pointer member would be filled when the fixture is constructed, which is before
        // SetUp runs, and would keep the old instance.
        OptionManager* operator->() const { return &OptionManager::Instance(); }
    } options;
};

TEST_F(Options, FrameRateIndexOutsideTheListMeansNoLimit) {
    // -1 stands for no limit. Index 1 gives 30 and index 9 gives 360; 0, 10 and -1 all end up
    // without a limit, so a stray index does not read past the list.
    const std::pair<int, int> cases[] = {{0, -1}, {1, 30}, {9, 360}, {10, -1}, {-1, -1}};
    for (auto [index, fps] : cases) {
        options->SetFrameRate(index);
        EXPECT_EQ(platform::Application::targetFrameRate(), fps) << index;
    }
}

TEST_F(Options, GameSpeedGoesToBattleAndAudio) {
    // Value 5 expects the same 2.0 as value 2: a number above the known ones gets the top speed.
    const std::pair<int, float> cases[] = {{0, 1.0f}, {1, 1.5f}, {2, 2.0f}, {5, 2.0f}};
    for (auto [value, speed] : cases) {
        options->SetGameSpeed(value);
        EXPECT_FLOAT_EQ(BattleManager::Instance().BattleSpeed, speed) << value;
        EXPECT_FLOAT_EQ(testing_support::LastRTPC(CommonValue::RTPC::battle_speed).value(), speed) << value;
    }
}

TEST_F(Options, VolumesSetTheirParametersTimesAHundred) {
    options->SetMainVolume(0.5f);
    options->SetSoundVolume(0.25f);
    options->SetMusicVolume(1.0f);
    EXPECT_FLOAT_EQ(testing_support::LastRTPC("volume_main").value(), 50);
    EXPECT_FLOAT_EQ(testing_support::LastRTPC("volume_sfx").value(), 25);
    // The sound volume drives two parameters, so 0.25 is expected as 25 on both the effects and
    // the voice.
    EXPECT_FLOAT_EQ(testing_support::LastRTPC("volume_voice").value(), 25);
    EXPECT_FLOAT_EQ(testing_support::LastRTPC("volume_music").value(), 100);
    // The main volume also goes to the listener, there as the plain 0.5 and not times a hundred.
    EXPECT_FLOAT_EQ(platform::AudioListener::volume(), 0.5f);
}

// Plain pointers for reading back what the option manager wrote; the struct owns none of the
// components.
struct Scene {
    MainScene* scene;
    PostEffectCamera* camera;
    FOWBlurCamera* blur;
    StarFieldNebula* nebula;
    StarFieldNebula* menuNebula;
};

// The star map's nebula shares an object with the cameras, and the menu's nebula has its own. The
// fields of MainScene set below tie them to the scene.
Scene MakeScene() {
    auto* go = platform::GameObject::Create("MainScene");
    Scene s{go->AddComponent<MainScene>(), go->AddComponent<PostEffectCamera>(),
            go->AddComponent<FOWBlurCamera>(), go->AddComponent<StarFieldNebula>(),
            platform::GameObject::Create("Menu")->AddComponent<StarFieldNebula>()};
    s.scene->PostEffectCameras = {s.camera};
    s.scene->FOWBlurCamera = s.blur;
    s.scene->Nebula = s.nebula;
    s.scene->MainMenuNebula = s.menuNebula;
    return s;
}

// The level is what SetQuality is given and engine is the platform level expected from it; the
// remaining fields are the expected screen effects.
struct QualityCase {
    int level, engine;
    bool bestQuality;
    float radius;
    int downSample, iteration;
};

class OptionsQuality : public Options, public ::testing::WithParamInterface<QualityCase> {};

TEST_P(OptionsQuality, LevelSetsEngineAndScreenEffects) {
    const QualityCase c = GetParam();
    Scene s = MakeScene();
    Frame();
    // Ten is a marker: the call with false has to leave it alone, and the call with true has to
    // replace it with 100.
    s.nebula->StarCount = 10;
    options->SetQuality(c.level, false);
    EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), c.engine);
    EXPECT_EQ(s.nebula->StarCount, 10);  // the engine level only
    options->SetQuality(c.level, true);
    EXPECT_EQ(s.camera->qualityPreset == PostEffectCamera::QualityPreset::BestQuality, c.bestQuality);
    EXPECT_EQ(s.camera->bloom, c.bestQuality);
    EXPECT_FLOAT_EQ(s.blur->BlurRadius, c.radius);
    EXPECT_EQ(s.blur->downSample, c.downSample);
    EXPECT_EQ(s.blur->iteration, c.iteration);
    EXPECT_EQ(s.nebula->StarCount, 100);
    EXPECT_EQ(s.menuNebula->StarCount, 100);
}

// Level 0 switches the effects off. Level 7 expects the same values as level 2, so a level above
// the range acts as the highest.
INSTANTIATE_TEST_SUITE_P(Options, OptionsQuality,
                         ::testing::Values(QualityCase{0, 0, false, 0, 0, 0},
                                           QualityCase{1, 1, true, 1, 1, 1}, QualityCase{2, 2, true, 1, 2, 4},
                                           QualityCase{7, 2, true, 1, 2, 4}),
                         [](const auto& info) {
                             return testing_support::CaseNameOf("level {}", info.param.level);
                         });

TEST_F(Options, FocusedNodeThinsTheStarMapNebulaUntilRestored) {
    Scene s = MakeScene();
    Frame();
    options->SetStrategyFocusNodeNebulaStarCount();
    EXPECT_EQ(s.nebula->StarCount, 10);
    // The menu's nebula keeps its 100 stars, as only the star map is thinned.
    EXPECT_EQ(s.menuNebula->StarCount, 100);
    options->RestoreNebulaStarCount();
    EXPECT_EQ(s.nebula->StarCount, 100);
}

TEST_F(Options, OfferedResolutionsAreWideOnesOncePerSize) {
    // Four modes go in and two come out: 1024x768 is not wide, and 1280x720 is listed at 50 and at
    // 60 but offered once.
    platform::Screen::SetSupportedResolutions(
        {{1024, 768, 60}, {1280, 720, 50}, {1920, 1080, 60}, {1280, 720, 60}}, {1920, 1080, 60});
    auto offered = options->GetMonitorScreenResolution();
    ASSERT_EQ(offered.size(), 2u);
    EXPECT_EQ(offered[0], (platform::Resolution{1280, 720, 60}));  // the one listed last
    EXPECT_EQ(offered[1], (platform::Resolution{1920, 1080, 60}));

    const std::vector<platform::Resolution> narrow{{800, 600, 60}, {1024, 768, 60}};
    platform::Screen::SetSupportedResolutions(narrow, {800, 600, 60});
    // With no wide mode at all the list comes back whole and in order, so the player still has
    // something to choose from.
    EXPECT_EQ(options->GetMonitorScreenResolution(), narrow);
}

TEST_F(Options, StartUpAppliesTheProfileInThreeSteps) {
    platform::Screen::SetSupportedResolutions({{1280, 720, 60}, {1920, 1080, 60}}, {1920, 1080, 60});
    UserData::Create("TestPlayer");
    UserDataStruct& d = *UserData::Data;
    d.ScreenResolutionX = 1280;
    d.ScreenResolutionY = 720;
    d.IsFullScreen = true;
    d.IsOpenVSync = true;
    d.Quality = 0;
    // Index 2 is expected as 60 frames per second after Start.
    d.TargetFrameRateIndex = 2;
    d.IsPauseGameWhenLeaveGame = true;
    d.IsOpenCameraShake = false;
    d.GameSpeed = 1;
    d.MainVolume = 0.3f;
    Scene s = MakeScene();
    Frame();

    options->Start();
    EXPECT_EQ(platform::Screen::width(), 1280);
    EXPECT_EQ(platform::Screen::height(), 720);
    EXPECT_TRUE(platform::Screen::fullScreen());
    EXPECT_EQ(platform::QualitySettings::vSyncCount(), 1);
    EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), 0);
    EXPECT_EQ(platform::Application::targetFrameRate(), 60);
    // The option and the platform flag are opposites: pausing when the player leaves means not
    // running in the background.
    EXPECT_FALSE(platform::Application::runInBackground());
    EXPECT_FALSE(VFXManager::Instance().IsOpenCameraShake);
    EXPECT_FLOAT_EQ(BattleManager::Instance().BattleSpeed, 1.5f);
    EXPECT_TRUE(s.camera->bloom);  // screen effects wait for the main scene

    options->StartAfterPreload();
    EXPECT_FLOAT_EQ(testing_support::LastRTPC("volume_main").value(), 30);
    // The second call must change nothing: 0.9 would give 90, yet 30 stays.
    d.MainVolume = 0.9f;
    options->StartAfterPreload();
    EXPECT_FLOAT_EQ(testing_support::LastRTPC("volume_main").value(), 30);

    options->StartAfterMainScene();
    EXPECT_FALSE(s.camera->bloom);
    EXPECT_EQ(s.blur->iteration, 0);
    d.Quality = 2;
    // Level 1 is a marker that differs from the 0 applied before and from the 2 now in the
    // profile. It stays, which shows that this step too acts only once.
    platform::QualitySettings::SetQualityLevel(1);
    options->StartAfterMainScene();
    EXPECT_FALSE(s.camera->bloom);
    EXPECT_EQ(platform::QualitySettings::GetQualityLevel(), 1);
}

}  // namespace
