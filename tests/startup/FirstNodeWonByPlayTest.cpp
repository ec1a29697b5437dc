// The first node of a new run won by a line of play a player can make: each turn the ship walks
// toward the enemy, the hand's laser volleys are played on it and the ship fires, then End turn;
// with the enemy gone the battle is lived through to its last round. The window test of a whole
// run clicks the same line.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include <string>

#include "app/Driver.h"
#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/StageManager.h"
#include "battle/TurnManager.h"
#include "battle/UIBtnEndTurn.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "data/records/OneCard.h"
#include "platform/engine/GameObject.h"
#include "rewards/UIPanelBattleResult.h"
#include "save/SaveData.h"
#include "starmap/StarLink.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "starmap/UIStarNodeIcon.h"
#include "platform/widgets/Button.h"
#include "startup/DemoStageStart.h"
#include "startup/ShippedGameStart.h"
#include "support/BattleResultSteps.h"
#include "support/RunSteps.h"
#include "support/TitleScreen.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "units/Unit.h"

namespace {

using testing_support::UiDriver;

class FirstNodeWonByPlay : public testing_support::WorldFixture {
protected:
    // The living enemy ship (no pylon), or none.
    Unit* Enemy() const {
        Unit* ship = nullptr;
        Unit* enemy = nullptr;
        startup_test::FindShipAndEnemy(human, ship, enemy);
        return enemy;
    }
    Unit* Ship() const {
        Unit* ship = nullptr;
        Unit* enemy = nullptr;
        startup_test::FindShipAndEnemy(human, ship, enemy);
        return ship;
    }
    bool Settled() {
        return ui.WaitUntil([&] { return BattleManager::Instance().IsWinLose || startup_test::IsBattleOpenForTheHuman(ui); },
                            "the human turn");
    }
    // Every laser volley of the hand, each clicked and then played by a click on the enemy.
    void Lasers() {
        for (int i = 0; i < 6; ++i) {
            Unit* enemy = Enemy();
            auto it = std::find_if(human->Hand.begin(), human->Hand.end(), [](Card* c) {
                return c && c->ThisOneCard && c->ThisOneCard->ID == "main_card_laser_1";
            });
            if (!enemy || it == human->Hand.end() || !Settled() || BattleManager::Instance().IsWinLose) return;
            const std::size_t held = human->Hand.size();
            ASSERT_TRUE(ui.Click((*it)->gameObject()));
            ASSERT_TRUE(ui.ClickObject(enemy->gameObject()));
            if (!RunUntil([&] { return human->Hand.size() < held; }, 600)) {
                // Out of bandwidth or reach: the card goes back to the hand.
                ui.Click((*it)->gameObject(), 1);
                return;
            }
            ++lasersPlayed;
        }
    }
    // The ship chosen and walked to its move cell nearest the enemy.
    void Walk() {
        Unit* ship = Ship();
        Unit* enemy = Enemy();
        if (!ship || !enemy || !Settled() || BattleManager::Instance().IsWinLose || ship->GetMovePointCount() == 0) return;
        if (human->SelectedUnit != ship) {
            ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
        }
        ASSERT_EQ(human->SelectedUnit, ship);
        if (ship->PossibleMoveCellList.empty()) return;
        HexCell* to = ship->PossibleMoveCellList.front();
        for (HexCell* cell : ship->PossibleMoveCellList)
            if (CellManager::GetDirectDistance(cell, enemy->Cell) < CellManager::GetDirectDistance(to, enemy->Cell))
                to = cell;
        ASSERT_TRUE(ui.ClickObject(to->gameObject()));
        ASSERT_TRUE(RunUntil([&] { return !ship->IsNowMoving(); }));
        EXPECT_EQ(ship->Cell, to);
        ++walks;
    }
    // The ship chosen and its weapon fired at the enemy, when the enemy's cell is marked for it.
    void Fire() {
        Unit* ship = Ship();
        Unit* enemy = Enemy();
        if (!ship || !enemy || !Settled() || BattleManager::Instance().IsWinLose || ship->GetAttackPointCount() == 0) return;
        if (human->SelectedUnit != ship) {
            ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
        }
        if (!enemy->Cell->AttackHighlightVFX) return;
        ASSERT_TRUE(ui.ClickObject(enemy->gameObject()));
        RunUntil([&] { return !ship->IsNowAttacking(); }, 600);
        ++shots;
    }
    void EndTurn() {
        if (!Settled() || BattleManager::Instance().IsWinLose) return;
        const int round = TurnManager::Instance().RoundIndex();
        ASSERT_TRUE(ui.Click(UIBtnEndTurn::Instance()->gameObject()));
        ui.Frames(2);
        if (ui.IsVisible("PanelQuestion/Content/UIQuestion/Panel/Node")) {
            ASSERT_TRUE(ui.WaitVisible("UIQuestion/Panel/Node/ButtonContent/Btn1"));
            ASSERT_TRUE(ui.Click("UIQuestion/Panel/Node/ButtonContent/Btn1"));
        }
        ASSERT_TRUE(ui.WaitUntil(
            [&] { return BattleManager::Instance().IsWinLose || TurnManager::Instance().RoundIndex() > round; },
            "the next round"));
    }

    UiDriver ui{4000};
    Player* human = nullptr;
    int lasersPlayed = 0, walks = 0, shots = 0;
};

TEST_F(FirstNodeWonByPlay, TheShipAndItsLaserVolleysDestroyTheEnemyAndTheBattleIsWonToItsRewards) {
    startup_test::StartShippedGame();
    ASSERT_TRUE(testing_support::PassTitle(ui, "Cancel"));
    ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
    ASSERT_TRUE(testing_support::StartNewRun(ui, "Skip training"));
    ASSERT_TRUE(ui.WaitUntil(startup_test::IsOnRunStarMap, "the new run's star map"));
    StarNode* node = testing_support::ExposedBattleNode();
    ASSERT_NE(node, nullptr);
    const int index = node->Index;
    // The nodes behind it that the map still hides.
    std::vector<int> hidden;
    for (StarLink* link : node->Links)
        if (StarNode* next = link ? link->GetAnother(node) : nullptr; next && next->Status == EStarNodeStatus::Hidden)
            hidden.push_back(next->Index);
    ASSERT_FALSE(hidden.empty()) << "the first node hides no node behind it";
    ASSERT_TRUE(ui.Click(node->Icon->Btn->gameObject()));
    const char* explore = "PanelStarNodeDetail/Info/Buttons/BtnExplore";
    ASSERT_TRUE(ui.WaitUntil([&] { return UiDriver::IsSettled(ui.Find(explore)); }, "the node panel"));
    ui.Frames(30);
    ASSERT_TRUE(ui.Click(explore));
    ASSERT_TRUE(ui.WaitUntil([] { return StageManager::Instance().IsInStage && TurnManager::Instance().CurrentRound; },
                             "the node's stage"));
    ASSERT_TRUE(startup_test::WaitForTheOpening(ui));
    human = PlayerManager::Instance().GetMainPlayer();
    ASSERT_NE(Enemy(), nullptr);

    for (int round = 1; !BattleManager::Instance().IsWinLose; ++round) {
        ASSERT_LE(round, 9) << "the battle is not over after its eight rounds";
        ASSERT_TRUE(Settled());
        if (Enemy()) {
            Lasers();
            Walk();
            Fire();
        }
        EndTurn();
        ASSERT_FALSE(HasFatalFailure());
    }
    EXPECT_EQ(Enemy(), nullptr) << "the enemy ship outlived the battle";
    EXPECT_GE(lasersPlayed, 1);
    EXPECT_GE(walks, 1);
    EXPECT_GE(shots, 1);
    ASSERT_NE(BattleManager::Instance().LosePlayer, human) << "the battle was lost";
    ASSERT_TRUE(ui.WaitVisible("PanelBattleResult/BtnContinue"));
    ASSERT_TRUE(testing_support::ContinueThroughBattleResult(ui, startup_test::IsOnRunStarMap));
    EXPECT_EQ(StarNodeManager::Instance().GetNode(index)->Status, EStarNodeStatus::Explored);
    // The way on is uncovered: the nodes behind the won one are in reach and drawn.
    for (int i : hidden) {
        StarNode* next = StarNodeManager::Instance().GetNode(i);
        EXPECT_EQ(next->Status, EStarNodeStatus::Exposed) << "node " << i;
        EXPECT_TRUE(next->Icon && UiDriver::IsVisible(next->Icon->Btn->gameObject())) << "node " << i;
    }
}

}  // namespace
