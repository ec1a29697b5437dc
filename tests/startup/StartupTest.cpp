// The whole start-up on the shipped data: from the first scene's root to the title screen, or to the
// table editor with "-EditorMode".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CommonValue.h"
#include "app/Driver.h"
#include "core/GameEventDispatcher.h"
#include "app/WorldManager.h"
#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "frontend/UIPanelMainMenu.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "app/GameScenes.h"
#include "presentation/LogoSFX.h"
#include "presentation/MainScene.h"
#include "save/UserData.h"
#include "support/WorldFixture.h"
#include "tools/InGameEditorManager.h"

namespace {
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
                                                        statusTimes.push_back(platform::Time::time());
                                                    });
    }
    void Launch(std::vector<std::string> args = {"startactics"}) {
        platform::Application::SetCommandLineArgs(std::move(args));
        GameScenes::Register();
        platform::SceneManager::Get().LoadScene(GameScenes::FirstScene);
    }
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
    Frames(10);
    EXPECT_EQ(statuses, (std::vector<EGameStatus>{EGameStatus::Run, EGameStatus::Init, EGameStatus::Op,
                                                  EGameStatus::MainMenu}));
    EXPECT_EQ(CountOf("OptionManager"), 2);  // set-up step and start step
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
    LogoSFX::Instance()->ClipLength = 0;
    ASSERT_TRUE(RunUntil([] { return MainScene::Instance() != nullptr; }, 900));
    auto frameOf = [&](const std::string& s) -> long long {
        for (auto& [line, frame] : framed)
            if (line == s) return frame;
        return -1;
    };
    ASSERT_GE(frameOf("StartAfterPreload"), 0);
    EXPECT_EQ(frameOf("StartLoadScene----MainScene"), frameOf("StartAfterPreload"));
}
