// The demo battle with seed 11, played by clicks: a corvette's shot at the enemy frigate lands, hurts
// it and leaves the turn going on; a corvette deployed this turn only aims (a thin line, the predicted
// damage), says it has no attack left when told to fire, and its aim goes when the pointer leaves; a
// cell the pointer leaves for the interface goes dark again.
#include <gtest/gtest.h>

#include <string>

#include "app/Driver.h"
#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/UIBtnEndTurn.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "data/MyFloat.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "input/MouseManager.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Random.h"
#include "presentation/MainScene.h"
#include "startup/DemoStageStart.h"
#include "support/UiDriver.h"
#include "support/WorldFixture.h"
#include "ui/UIBillboard.h"
#include "ui/UIManager.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {

// Compared with the row id of each card in the hand, and the row a new card is made from when none
// matches.
constexpr const char* kShipCard = "main_card_ship_1";

// Brings the seeded battle to the point where the human side can act and keeps the two units the
// tests play with. The helpers remove what the placement and the deal leave to chance: a missing
// card is dealt, a distant frigate is moved.
class DemoStageShot : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // Seeded after the base set-up and right before the stage starts, so earlier draws from
        // the random source cannot shift the placement or the deal.
        platform::Random::InitState(11);
        startup_test::StartDemoStage();
        // Each wait has its own frame limit, and a failed one leaves SetUp, after which gtest
        // skips the test body.
        ASSERT_TRUE(RunUntil(startup_test::IsHumanPhase, 3000)) << "the demo stage never reached the human phase";
        ASSERT_TRUE(RunUntil([] { return Driver::Instance()->m_isStudioAnimPlayed; }, 900));
        ASSERT_TRUE(startup_test::WaitForTheOpening(ui));
        human = PlayerManager::Instance().GetMainPlayer();
        startup_test::FindShipAndEnemy(human, ship, frigate);
        // FindShipAndEnemy leaves a pointer untouched when no living unit fits, so a side without
        // a ship shows up here as the initial null.
        ASSERT_NE(ship, nullptr);
        ASSERT_NE(frigate, nullptr);
    }

    Card* ShipCardInHand() {
        bool dealt = false;
        Card* card = startup_test::CardInHandOrDealt(human, kShipCard, dealt);
        // A card dealt just now is still on its way to its place; clicking it before it lands
        // could miss it.
        if (dealt) Frames(30);
        return card;
    }

    // The empty marked cell nearest the frigate that the pointer reaches past the interface.
    HexCell* MarkedCellNearTheFrigate() {
        // Stays null when no marked cell can be reached, and the pointer ends on the last cell
        // tried, which need not be the one returned.
        HexCell* best = nullptr;
        for (auto& [coordinates, cell] : *CellManager::Instance().AllCells) {
            if (!cell || cell->GetUnit() || !cell->IsCanPlayCardAtThisCell()) continue;
            // Compared before the pointer is moved, so only a strictly nearer cell is tried: with
            // a best at distance 2, another at 2 is skipped and one at 1 goes on to the reach
            // check.
            if (best && CellManager::GetDirectDistance(cell, frigate->Cell) >=
                            CellManager::GetDirectDistance(best, frigate->Cell))
                continue;
            if (ui.PointAt(cell->gameObject()) && !MouseManager::Instance().RaycastFirstUI()) best = cell;
        }
        return best;
    }

    // The frigate brought next to the unit, wherever the placement put it.
    void BringTheFrigateNextTo(Unit* unit) {
        // Distance 1 rules out the unit's own cell, at distance 0. With no empty neighbour the
        // frigate stays where it is and nothing is reported.
        for (HexCell* cell : CellManager::Instance().GetAllCellsSortingByNearerDistance(unit->Cell))
            if (CellManager::GetDirectDistance(cell, unit->Cell) == 1 && cell->IsEmpty()) {
                frigate->ChangeCellInstantly(cell);
                frigate->transform()->SetPosition(cell->transform()->position());
                return;
            }
    }

    int VisiblePredictions() const {
        int shown = 0;
        // Adds 1 for a billboard that exists and is visible, 0 for a null or hidden entry.
        for (UIBillboard* billboard : UIManager::Instance().PredictBillboardList)
            shown += billboard && testing_support::UiDriver::IsVisible(billboard->gameObject());
        return shown;
    }

    // The shown pieces of the aim drawn from the selected unit.
    static std::vector<platform::LineRenderer*> AimLines() {
        std::vector<platform::LineRenderer*> lines;
        // Inactive children are passed over, so a line that is switched off but still on the layer
        // counts as gone.
        for (platform::Transform* child : MainScene::Instance()->MoveLineLayer->transform()->children())
            if (child->gameObject()->activeSelf() && child->gameObject()->name() == "AttackLineRenderer")
                lines.push_back(child->gameObject()->GetComponent<platform::LineRenderer>());
        return lines;
    }

    // All three conditions must hold in the same frame, within 600 frames; the result is false if
    // they never do.
    bool TheTurnGoesOn() {
        return RunUntil([&] {
            return startup_test::IsHumanPhase() && ui.IsInteractable("PanelBattleInfo/BtnEndTurn") &&
                   TurnManager::Instance().Blocks <= 0;
        }, 600);
    }

    Player* human = nullptr;
    Unit* ship = nullptr;
    Unit* frigate = nullptr;
    testing_support::UiDriver ui;
};

TEST_F(DemoStageShot, TheCorvettesShotLandsOnTheFrigateHurtsItAndTheTurnGoesOn) {
    BringTheFrigateNextTo(ship);
    Frames(5);
    ASSERT_TRUE(ui.ClickObject(ship->gameObject()));
    ASSERT_EQ(human->SelectedUnit, ship);
    ASSERT_EQ(ship->GetAttackPointCount(), 1);
    // Read before the click, since the shot changes it.
    const int before = frigate->Health->GetValue();
    ASSERT_TRUE(ui.ClickObject(frigate->gameObject()));
    // It turns to the frigate first, then fires.
    ASSERT_TRUE(RunUntil([] { return !UnitManager::Instance().AllProjectiles.empty(); }, 300))
        << "the corvette fired no shot";
    // The list is also empty before the shot is fired, so this wait means a landing only because
    // the one above has seen a projectile.
    EXPECT_TRUE(RunUntil([] { return UnitManager::Instance().AllProjectiles.empty(); }, 600))
        << "the shot never landed";
    EXPECT_TRUE(frigate->IsDead() || frigate->Health->GetValue() < before) << "the frigate took no damage";
    EXPECT_FALSE(BattleManager::Instance().IsWinLose);
    EXPECT_TRUE(TheTurnGoesOn()) << "the battle did not go on after the shot";
    // The single point checked before the click has been spent on the shot.
    EXPECT_EQ(ship->GetAttackPointCount(), 0);
}

TEST_F(DemoStageShot, ACorvetteDeployedThisTurnOnlyAimsAndSaysItHasNoAttackLeft) {
    Card* card = ShipCardInHand();
    ASSERT_TRUE(ui.Click(card->gameObject()));
    HexCell* deployAt = MarkedCellNearTheFrigate();
    ASSERT_NE(deployAt, nullptr) << "the ship card marks no empty cell";
    ASSERT_TRUE(ui.ClickObject(deployAt->gameObject()));
    ASSERT_TRUE(RunUntil([&] { return deployAt->GetUnit() != nullptr; }, 900)) << "no corvette appeared";
    Unit* corvette = deployAt->GetUnit();
    ASSERT_TRUE(TheTurnGoesOn());
    // The card may already have put the corvette beside the frigate; only a distance of 2 or more
    // needs the move.
    if (CellManager::GetDirectDistance(corvette->Cell, frigate->Cell) > 1) BringTheFrigateNextTo(corvette);
    Frames(5);
    ASSERT_TRUE(ui.ClickObject(corvette->gameObject()));
    ASSERT_EQ(human->SelectedUnit, corvette);
    ASSERT_EQ(corvette->GetAttackPointCount(), 0) << "a corvette deployed this turn fires from the next turn on";

    // Aiming shows where the shot would go: a thin line, not a body that looks like a shot.
    ASSERT_TRUE(ui.PointAt(frigate->gameObject()));
    Frames(2);
    const auto aim = AimLines();
    // Fatal, because the checks below read the first element.
    ASSERT_EQ(aim.size(), 1u);
    EXPECT_LE(aim.front()->startWidth(), 0.1f);
    // White would have a green of 1.0, well above this limit.
    EXPECT_LT(aim.front()->startColor().g, 0.6f) << "the aim is drawn white";
    EXPECT_EQ(VisiblePredictions(), 1);

    const int before = frigate->Health->GetValue();
    ASSERT_TRUE(ui.ClickObject(frigate->gameObject()));
    EXPECT_TRUE(ui.WaitUntil([&] { return ui.FindByText("Not enough attack points") != nullptr; },
                             "the message that no attack is left", 60));
    // A unit turns to its target before it fires, so an immediate check would pass too early. A
    // shot fired and landed within these frames would still show in the health.
    Frames(60);
    EXPECT_TRUE(UnitManager::Instance().AllProjectiles.empty());
    EXPECT_EQ(frigate->Health->GetValue(), before);

    // Away from the frigate, over the end-turn button: the aim and the prediction go.
    ASSERT_TRUE(ui.MoveTo("PanelBattleInfo/BtnEndTurn"));
    Frames(5);
    EXPECT_TRUE(AimLines().empty());
    EXPECT_EQ(VisiblePredictions(), 0);
    EXPECT_TRUE(TheTurnGoesOn());
}

TEST_F(DemoStageShot, ACellThePointerLeavesForTheInterfaceGoesDarkAgain) {
    HexCell* cell = ship->Cell;
    ASSERT_TRUE(ui.PointAt(cell->gameObject()));
    const float duration = MyFloat::ToFloat(cell->ConfigLine->ColorTweeningDuration);
    // The tween's length at 60 frames a second plus 30 to spare: a duration of 0.5 would give 30 +
    // 30 = 60 frames.
    Frames(static_cast<int>(duration * 60) + 30);
    // Without this, a cell that never lit up would pass the checks for the normal look below.
    ASSERT_GT(cell->HexBorder->startWidth(), cell->NormalWidth) << "the hovered cell is not lit";
    ASSERT_TRUE(ui.MoveTo("PanelBattleInfo/BtnEndTurn"));
    Frames(static_cast<int>(duration * 60) + 30);
    EXPECT_FLOAT_EQ(cell->HexBorder->startWidth(), cell->NormalWidth);
    const platform::Color shown = cell->HexBorder->startColor();
    // The colour may be off by 0.02 per channel, about 5 steps of 255, while the width has to be
    // back at its normal value.
    EXPECT_NEAR(shown.r, cell->NormalColor.r, 0.02f);
    EXPECT_NEAR(shown.g, cell->NormalColor.g, 0.02f);
    EXPECT_NEAR(shown.b, cell->NormalColor.b, 0.02f);
}

}  // namespace
