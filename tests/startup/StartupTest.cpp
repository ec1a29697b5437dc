// The whole start-up on the shipped data: from the first scene's root to the title screen, or to the
// table editor with "-EditorMode".
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/CommonValue.h"
#include "app/Driver.h"
#include "app/ExceptionDialogPanel.h"
#include "core/GameEventDispatcher.h"
#include "app/WorldManager.h"
#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/ModManager.h"
#include "data/tables/UnitWeaponTables.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "platform/vfx/CameraShake.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "app/GameScenes.h"
#include "platform/audio/Middleware.h"
#include "platform/engine/AudioSource.h"
#include "presentation/LogoSFX.h"
#include "presentation/PreloadSoundBank.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"
#include "save/UserData.h"
#include "support/GameProgram.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "tools/InGameEditorManager.h"
#include "tools/Test.h"
#include "ui/Hello.h"
#include "ui/UILoading.h"
#include "ui/UIManager.h"

namespace {
// Starts the game from its first scene and follows the start by what it leaves behind: log lines,
// status changes and the scene objects that come up. A test prepares its data and arguments, calls
// Launch, then steps frames with RunUntil until a line or panel appears and checks what was
// recorded. The listeners have to be attached before Launch, because most steps report themselves
// just once. Fixtures built on StartupOnCopiedData run on a private copy of the data, so they can
// remove files or add a mod. The list here holds the step lines in their expected order.
const std::vector<std::string> kSteps = {"WWWManager",
                                         "ConfigManager",
                                         "UserData",
                                         "OptionManager",
                                         "LocalizationManager",
                                         "CancelKeyManager",
                                         "StrategyManager",
                                         "BattleManager",
                                         "ItemManager",
                                         "AchievementManager",
                                         "PreparePreloadScene",
                                         "PreloadSceneOK",
                                         "WaitUntilAllSoundBanksAreLoaded",
                                         "StartLoadAllConfig",
                                         "FinishLoadAllConfig",
                                         "StartLoadLocalizationFile",
                                         "FinishLoadLocalizationFile",
                                         "StartLoadMods",
                                         "FinishLoadMods",
                                         "AddPlayListFirst",
                                         "StartAfterPreload",
                                         "StartAfterMainScene"};
}  // namespace

class Startup : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::Application::SetDataPath(std::string(GAME_SOURCE_DIR) + "/gamedata/Data");
        platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType) {
            lines.push_back(line);
        });
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_GameStatusChanged, this,
                                                    [this](EGameStatus, EGameStatus now) {
                                                        statuses.push_back(now);
                                                        // Pushed together with the status, so statusTimes[i]
                                                        // is the moment statuses[i] was entered.
                                                        statusTimes.push_back(platform::Time::time());
                                                    });
    }
    // The arguments and the scene table have to be in place before LoadScene. The scene itself is
    // built on the next frame, so its objects, such as LogoSFX, can be used only after a Frame has
    // run.
    void Launch(std::vector<std::string> args = {"startactics"}) {
        platform::Application::SetCommandLineArgs(std::move(args));
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    }
    // Compares whole lines, so "ConfigManager" does not count a longer line that merely contains
    // it, and a repeated step shows as 2.
    int CountOf(const std::string& line) const {
        return static_cast<int>(std::count(lines.begin(), lines.end(), line));
    }

    std::vector<std::string> lines;
    std::vector<EGameStatus> statuses;
    std::vector<float> statusTimes;
};

TEST_F(Startup, RunsFromTheRootToTheTitleScreenReportingEachStepOnce) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return UIPanelMainMenu::Get() && UIPanelMainMenu::Get()->IsShow(); }, 900));
    // A few more frames, so that a step or status that repeats just after the menu shows is still
    // counted.
    Frames(10);
    EXPECT_EQ(statuses, (std::vector<EGameStatus>{EGameStatus::Run, EGameStatus::Init, EGameStatus::Op,
                                                  EGameStatus::MainMenu}));
    EXPECT_EQ(CountOf("OptionManager"), 2);  // set-up step and start step
    // The menu has made a side for every shipped side row before a run starts.
    std::vector<EPlayerOwnership> kinds;
    for (Player* side : PlayerManager::Instance().PlayerList) kinds.push_back(side->PlayerOwnership);
    EXPECT_EQ(kinds, (std::vector<EPlayerOwnership>{EPlayerOwnership::Player, EPlayerOwnership::Opponent,
                                                    EPlayerOwnership::Neutral}));
    for (const auto& step : kSteps) {
        if (step != "OptionManager") {
            EXPECT_EQ(CountOf(step), 1) << step;
        }
    }
    EXPECT_EQ(CountOf("StartLoadScene----MainScene"), 1);
    EXPECT_EQ(CountOf("FinishLoadScene----MainScene"), 1);
    // The steps come in the order they run.
    auto at = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) - lines.begin(); };
    for (size_t i = 1; i < kSteps.size(); ++i) {
        // A step logged twice has no single place. With OptionManager at index 3, the pair 2-3 is
        // skipped, and the pair 3-4 takes its first line, which must come before
        // LocalizationManager's.
        if (kSteps[i] != "OptionManager") {
            EXPECT_LT(at(kSteps[i - 1]), at(kSteps[i])) << kSteps[i];
        }
    }

    auto& tables = ConfigManager::Instance();
    for (const char* name :
         {"ConfigVal", "ConfigGlobalSetting", "ConfigEffect", "ConfigStructure", "ConfigAttachment"})
        EXPECT_TRUE(tables.IsRegistered(name)) << name;
    EXPECT_FALSE(LocalizationManager::Instance().CurrentLanguage.empty());
    EXPECT_FALSE(LocalizationManager::Instance().TextDict.empty());
    EXPECT_NE(UserData::Data, nullptr);
    EXPECT_NE(MainScene::Instance(), nullptr);
    EXPECT_NE(Driver::Instance(), nullptr);  // the root survived the scene loads
    // The managers get their frame work once the studio animation is over.
    EXPECT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 300));
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Startup, TheEditorSwitchTakesTheEditorPath) {
    Launch({"startactics", "-EditorMode"});
    ASSERT_TRUE(RunUntil([] { return InGameEditorManager::Instance().IsEditorShowing; }, 900));
    ASSERT_GE(statuses.size(), 3u);
    EXPECT_EQ(statuses[0], EGameStatus::Run);
    EXPECT_EQ(statuses[1], EGameStatus::Editor);
    EXPECT_GE(statusTimes[1], 0.2f - 1e-4f);  // two waits of 0.1 s after the root's creation
    EXPECT_EQ(statuses[2], EGameStatus::Op);
    EXPECT_EQ(std::count(statuses.begin(), statuses.end(), EGameStatus::Init), 0);
    EXPECT_EQ(CountOf("StartLoadScene----EditorScene"), 1);
    EXPECT_EQ(MainScene::Instance(), nullptr);
    EXPECT_EQ(UIPanelMainMenu::Get(), nullptr);

    // A second entry only shows the editor again.
    int shown = 0;
    // Added after the editor first showed, so the count covers the second entry alone. No frame
    // runs between EnterEditor and the check, so the event has to be raised within the call.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_InGameEditor_SetActive, this,
                                                [&] { ++shown; });
    WorldManager::Instance().EnterEditor();
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Startup, ALogoSoundThatEndedEarlyLetsTheSceneLoadStartInTheSameFrame) {
    std::vector<std::pair<std::string, long long>> framed;
    platform::Log::AddHandler([&](const std::string& line, const std::string&, platform::LogType) {
        framed.emplace_back(line, platform::Time::frameCount());
    });
    Launch();
    Frame();  // the first scene is built
    ASSERT_NE(LogoSFX::Instance(), nullptr);
    // A clip of zero length takes the jingle's place, so there is no sound left to wait for. It
    // can be swapped only after the first frame, once LogoSFX exists, and before the preload ends.
    LogoSFX::Instance()->AC = std::make_shared<platform::AudioClip>("silence.wav", 0.0f, 22050, 1);
    ASSERT_TRUE(RunUntil([] { return MainScene::Instance() != nullptr; }, 900));
    auto frameOf = [&](const std::string& s) -> long long {
        for (auto& [line, frame] : framed)
            if (line == s) return frame;
        return -1;
    };
    // Without this guard two missing lines would both give -1 and compare as equal.
    ASSERT_GE(frameOf("StartAfterPreload"), 0);
    EXPECT_EQ(frameOf("StartLoadScene----MainScene"), frameOf("StartAfterPreload"));
}

TEST_F(Startup, TheLoadingLabelGoesOnceTheMainSceneIsUp) {
    Launch();
    ASSERT_TRUE(RunUntil([this] { return CountOf("StartAfterPreload") == 1; }, 900));
    ASSERT_NE(UILoading::Instance(), nullptr);
    // The pointer is kept across the load of the main scene and read again afterwards, so the
    // label has to outlive the first scene and only be switched off.
    platform::Label* label = UILoading::Instance()->LoadingText.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_TRUE(label->gameObject()->activeInHierarchy());
    EXPECT_EQ(label->text(), "加载中");

    ASSERT_TRUE(RunUntil([this] { return CountOf("FinishLoadScene----MainScene") == 1; }, 900));
    EXPECT_FALSE(label->gameObject()->activeInHierarchy());
    // Nor does it come back over the title screen.
    ASSERT_TRUE(RunUntil([] { return UIPanelMainMenu::Get() && UIPanelMainMenu::Get()->IsShow(); }, 900));
    Frames(300);
    EXPECT_FALSE(label->gameObject()->activeInHierarchy());
}

// One language for the loading label. The code goes into the start argument, as in "-lang-en_US",
// and also names the test, so it may hold only letters, digits and underscores.
struct LoadingCase {
    const char* language;
    const char* message;
};
class LoadingLabel : public Startup, public ::testing::WithParamInterface<LoadingCase> {};

// Before the language file is read the label can speak no language, so it shows nothing.
TEST_P(LoadingLabel, ShowsNothingUntilTheLanguageIsReadThenTheLoadingMessageInIt) {
    Launch({"startactics", std::string("-lang-") + GetParam().language});
    // Stops between two steps of kSteps: the tables start loading before
    // StartLoadLocalizationFile, so no text has been read yet.
    ASSERT_TRUE(RunUntil([this] { return CountOf("StartLoadAllConfig") == 1; }, 900));
    ASSERT_NE(UILoading::Instance(), nullptr);
    platform::Label* label = UILoading::Instance()->LoadingText.Get();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "");
    // This step comes after FinishLoadLocalizationFile, so the label now has its text, while the
    // main scene has not yet come up to hide it.
    ASSERT_TRUE(RunUntil([this] { return CountOf("StartAfterPreload") == 1; }, 900));
    EXPECT_TRUE(label->gameObject()->activeInHierarchy());
    EXPECT_EQ(label->text(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Startup, LoadingLabel,
                         ::testing::Values(LoadingCase{"en_US", "Loading"}, LoadingCase{"zh_CN", "加载中"}),
                         [](const auto& info) { return std::string(info.param.language); });

TEST_F(Startup, HelloGreetsThePlatformGivesTheItemsAndShowsTheMainMenu) {
    Launch();
    auto menuShown = [] { return UIPanelMainMenu::Get() && UIPanelMainMenu::Get()->IsShow(); };
    ASSERT_TRUE(RunUntil(menuShown, 900));
    // The start has already shown the menu. It is hidden first and waited out, or the later wait
    // for it would prove nothing about Hello.
    UIManager::Instance().HideMainMenuPanels();
    ASSERT_TRUE(RunUntil([] { return !UIPanelMainMenu::Get()->IsVisible(); }, 300));

    auto* hello = platform::GameObject::Create("Hello")->AddComponent<Hello>();
    Frame();
    EXPECT_EQ(CountOf("android"), 1);
    EXPECT_TRUE(Driver::Instance()->Debugger.Get()->LogText().ends_with("\nandroid"));
    EXPECT_TRUE(RunUntil(menuShown, 120));
    // Its step waits two seconds and ends.
    Frames(60);
    // The two counts bracket the two-second wait: its routine still runs after these 60 frames and
    // is gone 70 frames later.
    EXPECT_EQ(hello->RunningRoutineCount(), 1);
    Frames(70);
    EXPECT_EQ(hello->RunningRoutineCount(), 0);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Startup, OutsideAStageTheStarMapCameraShakesWhileTheOptionIsOnAndComesHomeAfterTheLastShake) {
    Launch();
    ASSERT_TRUE(RunUntil([] { return UIPanelMainMenu::Get() && UIPanelMainMenu::Get()->IsShow(); }, 900));
    platform::CameraShake* shake = MainScene::Instance()->StrategyCameraShake;
    ASSERT_NE(shake, nullptr);
    // The menu shows the interface camera's mode, with both rigs off; the star-map rig shakes in its own.
    EXPECT_FALSE(MainScene::Instance()->StrategyCameraGO->activeSelf());
    MainScene::Instance()->SwitchCamera(1);
    ASSERT_EQ(shake->cameras.size(), 1u);
    platform::Transform* camera = shake->cameras[0]->transform();
    auto& vfx = VFXManager::Instance();
    ASSERT_TRUE(vfx.IsOpenCameraShake) << "a new profile shakes";

    vfx.ShakeCamera(3, {1, 1, 0}, {0, 0, 2}, 0.3f, 5, 0.1f);
    Frames(4);
    EXPECT_TRUE(shake->IsShaking());
    EXPECT_GT(camera->localPosition().Magnitude(), 0.01f);
    // Asked for while the first shake still runs. The wait below ends only when IsShaking turns
    // false, and by then the camera has to be back at zero offset and no rotation, however the two
    // overlapped.
    vfx.ShakeCamera(6, {1, 1, 0}, {0, 0, 2}, 0.3f, 5, 0.1f);
    ASSERT_TRUE(RunUntil([&] { return !shake->IsShaking(); }, 600));
    EXPECT_EQ(camera->localPosition(), platform::Vector3::zero());
    EXPECT_EQ(camera->localRotation(), platform::Quaternion::identity());

    vfx.IsOpenCameraShake = false;
    vfx.ShakeCamera(3, {1, 1, 0}, {0, 0, 2}, 0.3f, 5, 0.1f);
    EXPECT_FALSE(shake->IsShaking());
    EXPECT_EQ(Errors(), 0);
}

// A copy of the shipped data that a test may spoil.
class StartupOnCopiedData : public Startup {
protected:
    // Startup::SetUp points the data path at the shipped files, so it has to run first and the
    // copy's path has to be set last. In the other order the tests would run on the shipped data
    // and miss their own changes. The contents of Data land directly under m_data, which is why
    // "Config/ConfigVal.zqf" joins straight onto its path.
    void SetUp() override {
        Startup::SetUp();
        std::filesystem::copy(std::string(GAME_SOURCE_DIR) + "/gamedata/Data", m_data.path(),
                              std::filesystem::copy_options::recursive);
        platform::Application::SetDataPath(m_data.str());
    }
    ExceptionDialogPanel* Panel() const { return Driver::Instance()->ExceptionDialogPanel.Get(); }
    // Polled from the first frame on, when the root may not have made Driver yet, so each link is
    // checked in turn. Panel itself does not check Driver and must be called only when it exists.
    bool PanelShown() const { return Driver::Instance() && Panel() && Panel()->gameObject()->activeSelf(); }

    testing_support::TempDir m_data;
};

TEST_F(StartupOnCopiedData, AnUnreadableStartUpTableShowsItsErrorAndLeavesNothingWaiting) {
    std::filesystem::remove(m_data.path() / "Config/ConfigAttachment.zqf");
    Launch();
    ASSERT_TRUE(RunUntil([this] { return PanelShown(); }, 900));
    EXPECT_NE(Panel()->Message.Get()->text().find("ConfigAttachment.zqf"), std::string::npos)
        << Panel()->Message.Get()->text();

    ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
    // Long enough for the boot ambience, which fades out nine seconds after the start.
    Frames(400);
    // A load that fails must end its waiters too: no routine may be left waiting for
    // FinishLoadAllConfig, and the status stays at Init.
    EXPECT_EQ(platform::Engine::Get().LiveRoutineCount(), 0u);
    EXPECT_EQ(statuses, (std::vector<EGameStatus>{EGameStatus::Run, EGameStatus::Init}));
    EXPECT_EQ(CountOf("FinishLoadAllConfig"), 0);
    EXPECT_EQ(MainScene::Instance(), nullptr);
    EXPECT_TRUE(PanelShown()) << "the report stays until the player closes it";
}

// A mod beside the shipped tables, as a player installs one: its table cell and its text are what
// the game shows, and the mods screen lists it as active.
TEST_F(StartupOnCopiedData, AModUnderModsIsLoadedAtStartUpWithItsTableAndText) {
    const std::filesystem::path mod = m_data.path() / "Mods" / "tougher";
    std::filesystem::create_directories(mod / "Config");
    std::filesystem::create_directories(mod / "Localization" / "en_US");
    // The mod has to be on disk before Launch, as mods are read during the start, between
    // StartLoadMods and FinishLoadMods.
    testing_support::WriteText(mod / "modinfo.ini", "ID=tougher\nName=Tougher ships\nDesc=More hull\nPriority=1\n");
    // Gives a single cell of a single row. The cell is text, so "77" has to come out as the number
    // 77, and the pylon's row is left out to show that it keeps its 10.
    testing_support::WriteText(mod / "Config" / "ConfigUnit.zqf",
                               "{\"ConfigName\": \"ConfigUnit\", \"Heads\": [], \"Comments\": {}, \"Datas\": "
                               "{\"main_unit_ship_1\": {\"Health\": \"77\"}}}");
    testing_support::WriteText(mod / "Localization" / "en_US" / "LocalizationFile.zqf",
                               "{\"Menu\": {\"Mods\": \"Installed mods\"}}");
    // The mod brings its text only for en_US, so the start has to pick that language for the
    // button to read "Installed mods".
    Launch({"startactics", "-lang-en_US"});
    testing_support::UiDriver ui{3000};
    ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
    EXPECT_EQ(CountOf("FinishLoadMods"), 1);
    ASSERT_EQ(ModManager::Instance().AllLoadedMods.size(), 1u);
    auto* units = ConfigManager::Instance().GetConfig<ConfigUnit>();
    EXPECT_EQ(units->GetItem("main_unit_ship_1")->Health->Value(), 77);
    EXPECT_EQ(units->GetItem("main_unit_pylon_1")->Health->Value(), 10) << "rows the mod leaves keep their cells";

    const std::string mods = testing_support::MainMenuButton("BtnMods");
    EXPECT_EQ(ui.Text(mods), "Installed mods");
    ASSERT_TRUE(ui.Click(mods));
    ASSERT_TRUE(ui.WaitVisible("PanelMods/Body"));
    EXPECT_EQ(ui.Text("PanelMods/Body/Name"), "Tougher ships");
    EXPECT_EQ(ui.Text("PanelMods/Body/Desc"), "More hull\n\nActive");
    EXPECT_EQ(Errors(), 0);
}

struct WindowCase {
    int width, height;
};
class ErrorReportInAWindow : public StartupOnCopiedData, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(ErrorReportInAWindow, FitsInsideTheWindow) {
    std::filesystem::remove(m_data.path() / "Config/ConfigVal.zqf");
    Launch();
    ASSERT_TRUE(RunUntil([this] { return PanelShown(); }, 900));
    auto [width, height] = GetParam();
    // Set once the panel is up, with a frame after it, so the layout can follow the new size
    // before the text is measured.
    platform::Screen::SetWindowSize(width, height);
    Frame();
    // A report as long as a deep failure gives: a long path and a long stack trace.
    std::string condition =
        "/" + std::string(240, 'd') + "/Config/ConfigVal.zqf: the table file cannot be read";
    std::string stack;
    for (int i = 0; i < 18; ++i)
        stack += "  at a step of the start-up (WorldManager.cpp:" + std::to_string(100 + i) + ")\n";
    platform::Log::Exception(condition, stack);

    platform::Label* label = Panel()->Message.Get();
    // Makes sure the long report has replaced the short one; otherwise the fit would be measured
    // on the wrong text.
    ASSERT_NE(label->text().find(condition), std::string::npos);
    platform::Rect area = label->rectTransform()->GetScreenRect();
    EXPECT_GE(area.xMin(), 0);
    EXPECT_GE(area.yMin(), 0);
    EXPECT_LE(area.xMax(), width);
    EXPECT_LE(area.yMax(), height);
    const platform::TextInfo& info = label->textInfo();
    // The rectangle may lie inside the window while the text runs out of it, so the text is
    // measured against the rectangle too. Half a unit is left for rounding.
    EXPECT_FALSE(info.isTruncated);
    EXPECT_LE(info.size.x, area.width + 0.5f);
    EXPECT_LE(info.size.y, area.height + 0.5f);
}
INSTANTIATE_TEST_SUITE_P(Startup, ErrorReportInAWindow,
                         ::testing::Values(WindowCase{640, 480}, WindowCase{1024, 768},
                                           WindowCase{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

// The first seconds of sound on the shipped data: the banks, the jingle read from its file, and a
// start that goes on when a bank fails or the jingle's file is missing.
struct SoundStartCase {
    const char* name;
    // Must not be null: the test reads its first character to see whether a bank is named.
    const char* failingBank;  // empty: none
    bool removeJingle;
    // Warnings expected from the start alone; the test subtracts those logged before Launch. With
    // 2 before and 3 after, the start gave 1.
    int warnings;
};
class SoundAtStart : public StartupOnCopiedData, public ::testing::WithParamInterface<SoundStartCase> {};

TEST_P(SoundAtStart, ReachesTheMainSceneThroughTheBanksAndTheJingle) {
    const SoundStartCase& c = GetParam();
    // Both failures are arranged before Launch, since the jingle's file is read and the banks are
    // loaded during the start.
    if (c.removeJingle) std::filesystem::remove(m_data.path() / "Assets/Audio/logo_jingle.wav");
    if (*c.failingBank) platform::audio::Middleware::Get().FailBank(c.failingBank);
    int warningsBefore = platform::Log::Count(platform::LogType::Warning);
    Launch();
    Frame();
    ASSERT_NE(LogoSFX::Instance(), nullptr);
    if (c.removeJingle) {
        EXPECT_EQ(LogoSFX::Instance()->AC, nullptr);
    } else {
        ASSERT_NE(LogoSFX::Instance()->AC, nullptr);
        EXPECT_NEAR(LogoSFX::Instance()->AC->length(), 2.0f, 1e-3f) << "the length comes from the file";
    }
    ASSERT_TRUE(RunUntil([] { return MainScene::Instance() != nullptr; }, 900));
    // True is expected in the failing case as well: a bank that fails must count as done, or the
    // start would wait for it without end.
    EXPECT_TRUE(PreloadSoundBank::IsAllBanksLoaded);
    EXPECT_TRUE(LogoSFX::IsLogoSFXPlayFinish);
    std::vector<std::string> banks;
    for (const auto& call : platform::audio::Middleware::Get().CallsOf("BankLoaded")) banks.push_back(call.name);
    EXPECT_EQ(banks.size(), 10u);
    EXPECT_EQ(banks.front(), "Init.bnk");
    auto* source = LogoSFX::Instance()->gameObject()->GetComponent<platform::AudioSource>();
    ASSERT_NE(source, nullptr) << "the jingle had its source";
    // With the jingle's file removed both sides are null, so the source exists but has no clip.
    EXPECT_EQ(source->clip(), LogoSFX::Instance()->AC);
    EXPECT_EQ(LogoSFX::Instance()->AL.Get(), nullptr) << "the first scene's listener went with the jingle";
    EXPECT_EQ(platform::Log::Count(platform::LogType::Warning) - warningsBefore, c.warnings);
    EXPECT_EQ(Errors(), 0);
}

// Each case after the first changes one thing and expects one warning for it.
INSTANTIATE_TEST_SUITE_P(Startup, SoundAtStart,
                         ::testing::Values(SoundStartCase{"ShippedSounds", "", false, 0},
                                           SoundStartCase{"AFailingBank", "sfx_battle", false, 1},
                                           SoundStartCase{"NoJingleFile", "", true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });
