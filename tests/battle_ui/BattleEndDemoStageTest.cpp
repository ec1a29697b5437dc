// The shipped demo stage played to its end headless, as the developer start sets it up: surviving
// its rounds wins, losing the human pylon loses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/EBattleResult.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "battle/UIStageObjectives.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/LocalizationManager.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Application.h"
#include "rewards/UIPanelBattleResult.h"
#include "save/SaveData.h"
#include "starmap/StarNodeManager.h"
#include "support/DataWithRows.h"
#include "support/UiFixture.h"
#include "support/WorldFixture.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {

// A real stage is started from data on disk and driven through the managers until the battle is
// decided. SetUp loads the tables, then the texts, creates a run and starts the stage from the
// creation's callback, returning once combat is reached. DataPath and Stage are virtual so that a
// derived fixture can play other data through the same steps. The tests then end turns or kill the
// pylon and read the outcome from BattleManager, the result panel and the run's save data.
class DemoStageEnd : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The path has to be set before the reload, which reads the tables from it.
        platform::Application::SetDataPath(DataPath());
        // The interface was built with the fixture's tables; the battle reads the shipped ones.
        bool loaded = false;
        ConfigManager::Instance().ReloadAllConfig([&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        // Without this reset the flag would still be true from the tables, and the next wait would
        // pass before the texts are there.
        loaded = false;
        LocalizationManager::Instance().LoadLocalizationFileAsync("en_US", [&] { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_BattleOver, this,
                                                    [this](bool isWin) { battleOver.push_back(isWin); });
        // A fresh run led by the first shipped profession in the first shipped galaxy.
        std::vector<std::string> professions;
        // Rows without data and the "default" row are skipped, and the break keeps the list to one
        // profession.
        for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigProfession>()->GetAllItems())
            if (row && id != "default") {
                professions.push_back(id);
                break;
            }
        for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigGalaxy>()->GetAllItems())
            if (row && id != "default") {
                // The galaxy is chosen before the run is created, so that it is in place when the
                // stage starts.
                StarNodeManager::Instance().ConfigLine = row;
                break;
            }
        bool inCombat = false;
        // The stage starts inside the callback because it needs the finished run. Both flags and
        // the list are locals captured by reference, which holds because the wait below stays in
        // this scope.
        SaveData::Create(professions, "", "", "", [&] {
            StageManager::Instance().StartStage({Stage()}, [&] { inCombat = true; });
        });
        ASSERT_TRUE(RunUntil([&] { return inCombat; }));
        human = PlayerManager::Instance().GetMainPlayer();
        ASSERT_NE(human, nullptr);
    }
    // Called from SetUp and not from a constructor, so the override of a derived fixture takes
    // effect.
    virtual std::string DataPath() { return std::string(GAME_SOURCE_DIR) + "/gamedata/Data"; }
    virtual std::string Stage() { return "main_stage_demo"; }
    // Gives -1 while the panel is missing or hidden. Zero would not do for that, as it is a result
    // of its own, so the tests wait for a value of at least 0.
    static int ShownResult() {
        platform::UIView* view = UI().GetPanel("PanelBattleResult");
        auto* panel = view ? view->gameObject()->GetComponent<UIPanelBattleResult>() : nullptr;
        return panel && panel->IsShow() ? static_cast<int>(panel->Result) : -1;
    }
    // Ends the human side's turn and lets the computer sides play theirs.
    void EndHumanTurn() {
        // The round is read before the push, as the turn change may move it on.
        const int round = TurnManager::Instance().RoundIndex();
        TurnManager::Instance().Push();
        // A decided battle may never reach another round, so the decision ends the wait too.
        // Callers look at IsWinLose to tell the two apart.
        RunUntil([&] { return TurnManager::Instance().RoundIndex() > round || BattleManager::Instance().IsWinLose; });
    }

    Player* human = nullptr;
    std::vector<bool> battleOver;
};

// The demo stage against a computer side whose ship has no weapon and whose cards hurt nobody, so
// that a human side that only ends its turns lives through the stage's rounds.
class DemoStageEndAgainstUnarmed : public DemoStageEnd {
protected:
    // Builds a data folder from the shipped one plus the fixture's rows. The folder belongs to a
    // member, so it outlasts SetUp and is there for the whole test.
    std::string DataPath() override {
        const std::string source = GAME_SOURCE_DIR;
        testing_support::CopyDataWithRows(m_data.path(), source + "/gamedata/Data",
                                          source + "/tests/battle_ui/fixtures/unarmed_opponent");
        return m_data.str();
    }
    std::string Stage() override { return "fixture_stage_unarmed"; }
    testing_support::TempDir m_data;
};

TEST_F(DemoStageEndAgainstUnarmed, SurvivingTheStagesRoundsWinsAndTheWonStageKeepsTheHealthInTheRun) {
    UIStageObjectives* objectives = UIStageObjectives::Instance();
    ASSERT_NE(objectives, nullptr);
    ASSERT_NE(objectives->GetObjective("main_stageobjective_survival"), nullptr);
    // Must agree with the number in the objective's text checked below.
    constexpr int kRounds = 8;
    EXPECT_EQ(ui.Text("PanelBattleInfo/ObjectiveInfo/Scroll/Content/ItemStageObjective/Desc"), "Survive 8 rounds.");
    // Rounds 1 to 7 must leave the battle open; the eighth end of turn, after the loop, decides
    // it.
    for (int round = 1; round < kRounds; ++round) {
        EndHumanTurn();
        ASSERT_FALSE(BattleManager::Instance().IsWinLose) << round << " rounds are not enough";
    }
    EndHumanTurn();
    ASSERT_TRUE(BattleManager::Instance().IsWinLose);
    // Says just that the human side did not lose, whichever side is recorded or none.
    EXPECT_NE(BattleManager::Instance().LosePlayer, human);
    EXPECT_TRUE(objectives->GetObjective("main_stageobjective_survival")->IsFinished);
    ASSERT_TRUE(RunUntil([] { return ShownResult() >= 0; }));
    EXPECT_EQ(ShownResult(), static_cast<int>(EBattleResult::Win));

    // The health is lowered after the win, so the check below passes only if EndStage stores the
    // health of that moment and not the one the battle was won with.
    human->Health->SetValue(human->Health->GetValue() - 3);
    const int health = human->Health->GetValue();
    StageManager::Instance().EndStage(true);
    EXPECT_EQ(SaveData::Data->PlayerHealth, health);
    // Comparing the whole list also proves that the end was announced just once.
    EXPECT_EQ(battleOver, std::vector<bool>{true});
}

TEST_F(DemoStageEnd, LosingTheHumanPylonLosesAfterTheDelay) {
    auto pylons = human->GetPylonList();
    // With a single pylon, its loss is enough to lose the battle.
    ASSERT_EQ(pylons.size(), 1u);
    bool killed = false;
    // The kill finishes through its callback, so the outcome is read only after the flag is set.
    pylons.front()->Kill(nullptr, PlayerManager::Instance().GetOpponentPlayer(), [&] { killed = true; });
    ASSERT_TRUE(RunUntil([&] { return killed; }));
    // The loser and the death are recorded as soon as the kill is done; the delay concerns the
    // result panel alone.
    EXPECT_EQ(BattleManager::Instance().LosePlayer, human);
    EXPECT_EQ(SaveData::Data->DeathCount, 1);
    Frames(20);  // 1 s, short of the shipped 1.5 s delay
    EXPECT_EQ(ShownResult(), -1);
    ASSERT_TRUE(RunUntil([] { return ShownResult() >= 0; }, 40));
    EXPECT_EQ(ShownResult(), static_cast<int>(EBattleResult::Lose));
}

}  // namespace
