#pragma once
// The shipped demo stage started in-process on a copy of the shipped data with the fixture rows
// of tests/rewards/fixtures/rows, a fresh run led by the first shipped profession, and the log
// lines kept so a test can read what the game said.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/Application.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "rewards/UIPanelBattleResult.h"
#include "rewards/UIRewardContent.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "support/DataWithRows.h"
#include "support/UiFixture.h"

namespace rewards_test {

class RewardsFixture : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        const std::string source = GAME_SOURCE_DIR;
        testing_support::CopyDataWithRows(m_data.path(), source + "/gamedata/Data", source + "/tests/rewards/fixtures/rows");
        platform::Application::SetDataPath(m_data.str());
        m_log = platform::Log::AddHandler([this](const std::string& line, const std::string&, platform::LogType type) {
            lines.push_back({line, type});
        });
        bool loaded = false;
        ConfigManager::Instance().ReloadAllConfig([&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        loaded = false;
        LocalizationManager::Instance().LoadLocalizationFileAsync("en_US", [&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        UserData::LoadOrCreate("rewards_test");
        StarNodeManager::Instance().ConfigLine = ConfigManager::Instance().GetConfig<ConfigGalaxy>()->GetItem("fixture_galaxy");
        bool inCombat = false;
        SaveData::Create({"main_profession_1"}, "", "", "", [&] {
            StageManager::Instance().StartStage({"main_stage_demo"}, [&] { inCombat = true; });
        });
        ASSERT_TRUE(RunUntil([&] { return inCombat; }, 2000));
        human = PlayerManager::Instance().GetMainPlayer();
        ASSERT_NE(human, nullptr);
    }
    void TearDown() override {
        platform::Log::RemoveHandler(m_log);
        UiFixture::TearDown();
    }

public:
    // For the case tables, whose checks run outside the fixture's own members.
    testing_support::UiDriver& Ui() { return ui; }
    bool Wait(const std::function<bool()>& condition, int frames) { return RunUntil(condition, frames); }

    static UIPanelBattleResult* Panel() { return UIPanelBattleResult::Get(); }
    static UIRewardContent* Content() { return Panel() ? Panel()->Content : nullptr; }

    // The stage's own rewards for this battle, then the human side wins and the panel is up.
    void WinWithRewards(const std::vector<std::string>& rewards) {
        auto& stage = *StageManager::Instance().ConfigLine;
        stage.Rewards.clear();
        for (const std::string& id : rewards) stage.Rewards.push_back(MyString::From(id));
        BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetOpponentPlayer());
        ASSERT_TRUE(RunUntil([] { return Panel() && Panel()->IsShow(); }, 400)) << "no result panel";
    }
    void Lose() {
        BattleManager::Instance().PlayerLose(PlayerManager::Instance().GetMainPlayer());
        ASSERT_TRUE(RunUntil([] { return Panel() && Panel()->IsShow(); }, 400)) << "no result panel";
    }
    // The panel's current step has its widgets up.
    bool WaitStepReady() {
        return RunUntil([] { return Panel() && Panel()->ClickMask && !Panel()->ClickMask->activeSelf(); }, 200);
    }
    bool Logged(platform::LogType type, const std::string& part) const {
        for (const auto& [line, t] : lines)
            if (t == type && line.find(part) != std::string::npos) return true;
        return false;
    }
    static std::string Text(const std::string& key) { return TranslatedString::Get(key)->ToString(); }

    struct Line {
        std::string text;
        platform::LogType type;
    };
    std::vector<Line> lines;
    Player* human = nullptr;
    testing_support::TempDir m_data;
    int m_log = 0;
};

}  // namespace rewards_test
