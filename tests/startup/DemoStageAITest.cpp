// The demo stage's computer side thinks on its own turn: it grades the battlefield and its hand with
// its shipped tree and hands the turn back.
#include <gtest/gtest.h>

#include "ai/AIBase.h"
#include "ai/AIManager.h"
#include "app/Driver.h"
#include "ai/AIVariables.h"
#include "ai/ActionGradeCells.h"
#include "ai/ActionGradeHand.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "data/tables/BattleTables.h"
#include "platform/bt/BehaviorTree.h"
#include "platform/bt/TreeLoader.h"
#include "platform/engine/Log.h"
#include "startup/DemoStageStart.h"
#include "support/WorldFixture.h"

namespace {

class DemoStageAI : public testing_support::WorldFixture {};

TEST_F(DemoStageAI, TheOpponentGradesTheFieldAndItsHandThenHandsTheTurnBack) {
    startup_test::StartDemoStage();
    ASSERT_TRUE(RunUntil([] { return startup_test::IsHumanPhase(); }, 3000));
    // The human's phase finishes its own steps before the player can end it.
    ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
    testing_support::UiDriver opening;
    ASSERT_TRUE(startup_test::WaitForTheOpening(opening));
    Player* opponent = PlayerManager::Instance().GetOpponentPlayer();
    ASSERT_NE(opponent, nullptr);
    ASSERT_EQ(opponent->AIList.size(), 1u);
    AIBase* agent = opponent->AIList[0];
    EXPECT_EQ(agent->ConfigLine->ID, "main_ai_1");
    platform::bt::BehaviorTree* tree = agent->AIBehavior;
    EXPECT_EQ(tree->GetVariable(ActionGradeCells::MyCellsGrade), nullptr);
    const int round = TurnManager::Instance().RoundIndex();
    PlayerManager::Instance().GetMainPlayer()->PushPhase();
    ASSERT_TRUE(RunUntil([&] { return tree->IsRunning(); }, 600)) << "the opponent's phase never started its AI";
    ASSERT_TRUE(RunUntil([&] { return startup_test::IsHumanPhase() && TurnManager::Instance().RoundIndex() == round + 1; },
                         1200))
        << "the opponent never handed the turn back";
    EXPECT_FALSE(tree->IsRunning());
    auto* mine = tree->GetVariableAs<SharedCellsGrade>(ActionGradeCells::MyCellsGrade);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Value->size(), CellManager::Instance().AllCells->size());
    EXPECT_NE(tree->GetVariableAs<SharedHandGrade>(ActionGradeHand::HandGrade), nullptr)
        << "the opponent's hand was graded";
}

// The opponent is the current participant of the given round.
bool OpponentPlaysIn(int round) {
    auto& turns = TurnManager::Instance();
    Player* side = turns.CurrentRound ? turns.CurrentRound->GetCurrentParticipant() : nullptr;
    return turns.RoundIndex() == round && side == PlayerManager::Instance().GetOpponentPlayer();
}

class DemoStageHandBack : public DemoStageAI {
protected:
    // Twice the human ends its turn: the computer side takes its turn and hands it back each time.
    void TwoComputerTurnsAreHandedBack(const std::string& who) {
        for (int pass = 0; pass < 2; ++pass) {
            const int round = TurnManager::Instance().RoundIndex();
            PlayerManager::Instance().GetMainPlayer()->PushPhase();
            ASSERT_TRUE(RunUntil([&] { return OpponentPlaysIn(round); }, 1200));
            ASSERT_TRUE(RunUntil(
                [&] { return startup_test::IsHumanPhase() && TurnManager::Instance().RoundIndex() == round + 1; }, 1200))
                << who << " kept the turn of round " << round;
        }
    }
};

TEST_F(DemoStageAI, AHumanPhasePushedWhileItsOwnStepsStillRunLeadsToTheComputerTurnOfTheSameRound) {
    startup_test::StartDemoStage();
    // The opening camera move ends inside the phase's start, which holds a push block for a moment;
    // a push is taken only once no block is held.
    ASSERT_TRUE(RunUntil([] { return startup_test::IsHumanPhase() && TurnManager::Instance().Blocks == 0; }, 3000));
    const int round = TurnManager::Instance().RoundIndex();
    // At once, while the phase's own steps (the objectives among them) are still under way.
    PlayerManager::Instance().GetMainPlayer()->PushPhase();
    ASSERT_TRUE(RunUntil([&] { return OpponentPlaysIn(round) || TurnManager::Instance().RoundIndex() > round; },
                         1200));
    EXPECT_TRUE(OpponentPlaysIn(round)) << "round " << round << " skipped the computer turn";
    ASSERT_TRUE(RunUntil([&] { return startup_test::IsHumanPhase() && TurnManager::Instance().RoundIndex() == round + 1; },
                         1200))
        << "the turn never came back to the human side";
}

TEST_F(DemoStageHandBack, AComputerSideWithoutAnAgentStillHandsItsTurnBack) {
    startup_test::StartDemoStage();
    ASSERT_TRUE(RunUntil([] { return startup_test::IsHumanPhase(); }, 3000));
    ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
    testing_support::UiDriver opening;
    ASSERT_TRUE(startup_test::WaitForTheOpening(opening));
    Player* opponent = PlayerManager::Instance().GetOpponentPlayer();
    AIManager::Instance().RemoveAllAI(opponent);
    ASSERT_TRUE(opponent->AIList.empty());
    ASSERT_NO_FATAL_FAILURE(TwoComputerTurnsAreHandedBack("the computer side without an agent"));
}

// A well-formed tree can still end without its phase's push (a selector whose first child
// succeeds): the side must not keep the turn for good, and the log names the tree.
TEST_F(DemoStageHandBack, ATreeThatEndsWithoutEndingThePhaseHandsTheTurnBackWithAWarning) {
    startup_test::StartDemoStage();
    ASSERT_TRUE(RunUntil([] { return startup_test::IsHumanPhase(); }, 3000));
    ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
    testing_support::UiDriver opening;
    ASSERT_TRUE(startup_test::WaitForTheOpening(opening));
    std::vector<std::string> warnings;
    int hook = platform::Log::AddHandler([&](const std::string& line, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Warning && line.starts_with("Behaviour tree")) warnings.push_back(line);
    });
    Player* opponent = PlayerManager::Instance().GetOpponentPlayer();
    ASSERT_EQ(opponent->AIList.size(), 1u);
    platform::bt::TreeNode root, child;
    root.Type = "Selector";
    child.Type = "IsPlayingCardPhase";
    root.Children = {child, child};
    opponent->AIList[0]->AIBehavior->SetRoot(platform::bt::TreeLoader::Build(root));
    ASSERT_NO_FATAL_FAILURE(TwoComputerTurnsAreHandedBack("the computer side"));
    platform::Log::RemoveHandler(hook);
    ASSERT_FALSE(warnings.empty());
    EXPECT_EQ(warnings[0], "Behaviour tree \"RaiderAI.json\" of side \"main_player_2\" ended without ending its phase; the phase is pushed");
}

}  // namespace
