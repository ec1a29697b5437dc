// The demo stage's computer side thinks on its own turn: it grades the battlefield and its hand with
// its shipped tree and hands the turn back.
#include <gtest/gtest.h>

#include "ai/AIBase.h"
#include "app/Driver.h"
#include "ai/AIVariables.h"
#include "ai/ActionGradeCells.h"
#include "ai/ActionGradeHand.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "data/tables/BattleTables.h"
#include "platform/bt/BehaviorTree.h"
#include "startup/DemoStageStart.h"
#include "support/WorldFixture.h"

namespace {

class DemoStageAI : public testing_support::WorldFixture {};

TEST_F(DemoStageAI, TheOpponentGradesTheFieldAndItsHandThenHandsTheTurnBack) {
    startup_test::StartDemoStage();
    ASSERT_TRUE(RunUntil([] { return startup_test::IsHumanPhase(); }, 3000));
    // The human's phase finishes its own steps before the player can end it.
    ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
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

}  // namespace
