// The objectives list of the battle interface as the player sees it: rows with their text and tick
// box, their set-up when added, their sound and effect when finished, and the check that decides
// the stage.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "starmap/StarNodeManager.h"
#include "battle/BattleManager.h"
#include "battle/StageManager.h"
#include "battle/UIRoundCountdown.h"
#include "battle/UIStageObjectives.h"
#include "campaign/StrategyManager.h"
#include "effects/EffectManager.h"
#include "platform/engine/Log.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "presentation/AudioManager.h"
#include "BattleUiFixture.h"
#include "support/SoundRecord.h"

using testing_support::BattleUiFixture;

namespace {

// Adds objective rows by id and follows them through three stages: what a row sets up when added,
// what finishing it triggers, and what the panel's check reports. The helpers read rows and ticks
// from the interface, count effect executions, and turn the check's callback into a number. Error
// log lines are collected through a handler that lives from SetUp to TearDown.
class StageObjectives : public BattleUiFixture {
protected:
    void SetUp() override {
        BattleUiFixture::SetUp();
        AddTexts("Objective", {{"so_survive_Desc", "Hold out for {0} rounds"},
                               {"so_guard_Desc", "Keep {0} alive"},
                               {"so_rescue_Desc", "Bring {0} home"},
                               {"default_Desc", "Unknown orders"}});
        // The handler captures this fixture, so TearDown has to remove it before the fixture is
        // gone. Other log types are ignored, which lets a test count error lines exactly.
        m_logHook = platform::Log::AddHandler([this](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error) errorLines.push_back(text);
        });
        human = MakeSide(EPlayerOwnership::Player);
        opponent = MakeSide(EPlayerOwnership::Opponent);
        panel = UIStageObjectives::Instance();
        ASSERT_NE(panel, nullptr);
    }
    void TearDown() override {
        platform::Log::RemoveHandler(m_logHook);
        BattleUiFixture::TearDown();
    }

    static constexpr const char* kRows = "PanelBattleInfo/ObjectiveInfo/Scroll/Content";
    std::vector<std::string> ShownTexts() {
        std::vector<std::string> texts;
        for (auto* row : ui.FindAll(std::string(kRows) + "/ItemStageObjective"))
            if (testing_support::UiDriver::IsVisible(row)) texts.push_back(row->GetComponent<UIItemStageObjective>()->Desc->text());
        return texts;
    }
    // False covers both a row whose tick is hidden and an id with no row, so a mistyped id also
    // reads as not ticked.
    bool TickShown(const std::string& id) {
        UIItemStageObjective* row = panel->GetObjective(id);
        return row && testing_support::UiDriver::IsVisible(row->FinishBoxFill->gameObject());
    }
    // Counts the executions listed at this moment. Finished ones leave the list on the next frame,
    // so call this before running frames.
    int EffectsRun(const std::string& effectID) {
        const auto& made = EffectManager::Instance().Effects;
        return static_cast<int>(std::count_if(made.begin(), made.end(), [&](const auto& e) { return e->EffectID == effectID; }));
    }
    // Answers of one check of all unfinished rows; -1 when it never answered.
    int CheckAll() {
        int answer = -1;
        int calls = 0;
        // The callback writes to locals of this function, so the check has to answer before it
        // returns. The call counter catches a check that answers twice, which the last answer
        // alone would hide.
        panel->CheckAllUnfinishedObjectives([&](bool met) {
            answer = met ? 1 : 0;
            ++calls;
        });
        EXPECT_LE(calls, 1);
        return answer;
    }

    Player* human = nullptr;
    Player* opponent = nullptr;
    UIStageObjectives* panel = nullptr;
    std::vector<std::string> errorLines;

private:
    int m_logHook = 0;
};

TEST_F(StageObjectives, RowsShowTheirTextWithTheFirstTargetAndTickWhenMet) {
    int added = 0;
    // The callback belongs to the whole batch: two rows are added and it runs once.
    panel->AddObjectives({"so_survive", "so_rescue"}, [&] { ++added; });
    ui.Frames(1);
    EXPECT_EQ(added, 1);
    // The first target fills {0} in each text, here the number 3 for one row and the name
    // filter_rescued for the other.
    EXPECT_EQ(ShownTexts(), (std::vector<std::string>{"Hold out for 3 rounds", "Bring filter_rescued home"}));
    EXPECT_FALSE(TickShown("so_survive"));
    UIRoundCountdown* countdown = UIRoundCountdown::Instance();
    ASSERT_NE(countdown, nullptr);
    EXPECT_TRUE(countdown->IsShow);
    EXPECT_EQ(countdown->RestOfCount, 3) << "a survival row shows its countdown when added";

    panel->GetObjective("so_survive")->SetFinish(true, nullptr);
    ui.Frames(1);
    EXPECT_TRUE(TickShown("so_survive"));
    EXPECT_FALSE(TickShown("so_rescue"));

    panel->RemoveObjective("so_rescue");
    panel->RemoveObjective("so_survive");
    EXPECT_TRUE(panel->GetObjectives().empty());
    EXPECT_FALSE(ui.IsVisible("PanelBattleInfo/ObjectiveInfo/Scroll")) << "an empty list hides";
}

TEST_F(StageObjectives, FinishingTwicePlaysTheSoundAndRunsTheEffectOnce) {
    UIItemStageObjective* row = panel->AddObjective("so_survive", nullptr);
    ASSERT_NE(row, nullptr);
    int done = 0;
    row->SetFinish(true, [&] { ++done; });
    EXPECT_EQ(testing_support::PlayedSounds(), std::vector<std::string>{"sfx_objective_done"});
    EXPECT_EQ(EffectsRun("eff_objective_done"), 1);
    // A finished execution is listed until the next frame.
    ui.Frames(1);
    // Both records must be empty before the second finish: the frame above drops the old execution
    // and this call drops the old sound. Otherwise the first finish would be counted again.
    testing_support::ClearSoundRecords();
    row->SetFinish(true, [&] { ++done; });
    EXPECT_EQ(done, 2) << "each call completes once";
    EXPECT_TRUE(testing_support::PlayedSounds().empty());
    EXPECT_EQ(EffectsRun("eff_objective_done"), 0) << "the second finish runs no effect";
}

TEST_F(StageObjectives, ExtraPlayerBandwidthIsAddedWhenTheRowIsAddedOnly) {
    const int before = human->LongBandwidthLimit;
    UIItemStageObjective* row = panel->AddObjective("so_bandwidth", nullptr);
    EXPECT_EQ(human->LongBandwidthLimit, before + 2);
    EXPECT_EQ(opponent->LongBandwidthLimit, 0);
    row->SetFinish(true, nullptr);
    // Finishing must not grant the bonus a second time, which would give before + 4.
    EXPECT_EQ(human->LongBandwidthLimit, before + 2);
}

// One row of the decision table. The field answer is what CheckAll returns, 1 for met and 0 for
// not met, and opponentLoses tells whether the panel's own check then ends the battle.
struct CheckCase {
    const char* name;
    std::vector<std::string> rows;
    bool isGuideGalaxy;
    int answer;
    bool opponentLoses;
};
class ObjectivesCheck : public StageObjectives, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(ObjectivesCheck, DecidesTheStageOnlyWhenEveryRowIsMet) {
    const CheckCase& c = GetParam();
    // Written for every case, false included, so no case depends on the value found there.
    StarNodeManager::Instance().IsInGuideGalaxy = c.isGuideGalaxy;
    panel->AddObjectives(c.rows, nullptr);
    EXPECT_EQ(CheckAll(), c.answer);
    int after = 0;
    // Cleared after CheckAll, so the flag read below can only have been set by OnCheckObjectives.
    // Its continuation is expected once whether or not the stage was decided.
    BattleManager::Instance().IsWinLose = false;
    panel->OnCheckObjectives([&] { ++after; });
    EXPECT_EQ(after, 1);
    EXPECT_EQ(BattleManager::Instance().IsWinLose, c.opponentLoses);
    if (c.opponentLoses) {
        EXPECT_EQ(BattleManager::Instance().LosePlayer, opponent);
    }
}

// The same so_guard row is met outside the guide galaxy but not inside it, and an unmet so_rescue
// beside it keeps the answer at 0. A panel with no rows also answers 0. The lambda turns each name
// into part of the test name, so names must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    StageObjectives, ObjectivesCheck,
    ::testing::Values(CheckCase{"NoRows", {}, false, 0, false},
                      CheckCase{"GuideGalaxy", {"so_guard"}, true, 0, false},
                      CheckCase{"OnlyProtectionLeft", {"so_guard"}, false, 1, true},
                      CheckCase{"AnUnmetRowBesideProtection", {"so_guard", "so_rescue"}, false, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageObjectives, OnlyProtectionRowsLeftAreFinishedByTheCheck) {
    panel->AddObjectives({"so_guard"}, nullptr);
    EXPECT_EQ(CheckAll(), 1);
    EXPECT_TRUE(panel->GetObjective("so_guard")->IsFinished);
    // The first check changed the row, so this one finds nothing unfinished and still answers 1.
    // That differs from a panel with no rows at all, which answers 0.
    EXPECT_EQ(CheckAll(), 1) << "no unfinished rows are met";
}

TEST_F(StageObjectives, AnIdMissingFromTheTableTakesTheDefaultRowWithOneErrorLine) {
    int added = 0;
    UIItemStageObjective* row = panel->AddObjective("so_missing", [&] { ++added; });
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(added, 1);
    // The row keeps the requested id although its text comes from the default entry, so lookups by
    // that id can still find it.
    EXPECT_EQ(row->ID, "so_missing");
    EXPECT_EQ(row->Desc->text(), "Unknown orders");
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_NE(errorLines[0].find("\"so_missing\""), std::string::npos) << errorLines[0];
    // The fallback row counts as unmet, so an unknown id cannot win the stage by itself.
    EXPECT_EQ(CheckAll(), 0);
}

}  // namespace
