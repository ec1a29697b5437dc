// The shipped opponent's cards played by its own tree in the demo stage: an order it cannot give face
// up is played face down as the other order (graded as a move or as an attack), the split fire takes
// one target for each of its effects, and the frigate's piercing laser and the sweep barrage are
// turned to the axis that covers the most of the human side's units.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "platform/engine/Transform.h"
#include "startup/DemoStageFixture.h"
#include "startup/DemoStageStart.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace startup_test {
namespace {

struct Played {
    std::string id;
    ECardFace face = ECardFace::Front;
};

class ShippedOpponentCards : public DemoStageFixture {
protected:
    void SetUp() override {
        DemoStageFixture::SetUp();
        if (IsSkipped()) return;
        ship = ShipOf(human);
        frigate = ShipOf(opponent);
        ASSERT_NE(ship, nullptr);
        ASSERT_NE(frigate, nullptr);
        GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerPlayedCard, this,
                                                    [this](Player* side, Card* card) {
                                                        if (side == opponent && card && card->ConfigLine)
                                                            played.push_back({card->ConfigLine->ID, card->CardFace});
                                                    });
    }
    void TearDown() override {
        GameEventDispatcher::Instance().RemoveAllListener(CommonValue::GameEvent_GamePlay_PlayerPlayedCard);
        DemoStageFixture::TearDown();
    }

    // The opponent holds these cards and nothing else when its turn comes.
    void GiveTheOpponentOnly(const std::vector<std::string>& ids) {
        for (Card* card : std::vector<Card*>(opponent->Hand)) opponent->ExhaustCardFromHand(card, nullptr, false);
        ASSERT_TRUE(RunUntil([&] { return opponent->Hand.empty(); }, 300));
        for (const std::string& id : ids) {
            bool arrived = false;
            opponent->AddCardToHand(OneCard::Create(id, false), [&] { arrived = true; });
            ASSERT_TRUE(RunUntil([&] { return arrived; }, 300)) << id;
        }
    }

    // Ends the human phase and runs the computer turn until the human phase is back; `watch` runs every frame.
    template <class Watch>
    void RunTheComputerTurn(Watch watch) {
        RunUntil([] { return TurnManager::Instance().Blocks <= 0; }, 300);
        human->PushPhase();
        ASSERT_TRUE(RunUntil([&] { return !IsHumanPhase(); }, 600));
        ASSERT_TRUE(RunUntil(
            [&] {
                watch();
                return IsHumanPhase();
            },
            20000))
            << "the computer turn never handed the phase back";
    }
    void RunTheComputerTurn() {
        RunTheComputerTurn([] {});
    }

    bool InReachOfTheFrigate(Unit* unit) const {
        auto cells = CellManager::Instance().GetPossibleAttackCells(frigate, true, false);
        return cells && std::find(cells->begin(), cells->end(), unit->Cell) != cells->end();
    }

    // Health and shield together: what the unit's bar shows it has left, 0 when it is gone.
    static int Left(Unit* unit) {
        if (!unit || unit->IsDead()) return 0;
        return unit->Health->GetValue() + (unit->Shield ? unit->Shield->GetValue() : 0);
    }

    Unit* ship = nullptr;
    Unit* frigate = nullptr;
    std::vector<Played> played;
};

TEST_F(ShippedOpponentCards, AStrikeOrderWithNothingInReachIsPlayedFaceDownAsAnAdvanceOrder) {
    // The frigate in the free cell farthest from the human side: nothing of it is within reach.
    HexCell* far = nullptr;
    int farthest = -1;
    for (auto& [coordinates, cell] : *CellManager::Instance().AllCells) {
        if (!cell->IsEmpty()) continue;
        int nearest = 999;
        for (Unit* unit : UnitManager::Instance().GetMyUnits(human))
            if (unit && !unit->IsDead()) nearest = std::min(nearest, CellManager::GetDirectDistance(cell, unit->Cell));
        if (nearest > farthest) farthest = nearest, far = cell;
    }
    ASSERT_NE(far, nullptr);
    PlaceAt(frigate, far);
    Frames(2);
    for (Unit* unit : UnitManager::Instance().GetMyUnits(human)) ASSERT_FALSE(InReachOfTheFrigate(unit));
    GiveTheOpponentOnly({"main_card_order_attack_1"});
    int mostMoves = 0;
    RunTheComputerTurn([&] { mostMoves = std::max(mostMoves, frigate->IsDead() ? 0 : frigate->GetMovePointCount()); });
    ASSERT_EQ(played.size(), 1u) << "the order was not played";
    EXPECT_EQ(played[0].id, "main_card_order_move_1");
    EXPECT_EQ(played[0].face, ECardFace::Back);
    EXPECT_GE(mostMoves, 2) << "the frigate never had the extra move";
}

TEST_F(ShippedOpponentCards, AnAdvanceOrderForAShipHemmedInIsPlayedFaceDownAsAStrikeOrder) {
    // The frigate in the cell with the fewest neighbours, every neighbour taken by the human side.
    auto& cells = CellManager::Instance();
    HexCell* corner = nullptr;
    size_t fewest = 7;
    // Any unit blocks a cell; the human ship is kept for last so that it can stand by the frigate.
    std::vector<Unit*> blockers;
    for (Unit* unit : UnitManager::Instance().AllUnits)
        if (unit && !unit->IsDead() && unit != frigate && unit != ship) blockers.push_back(unit);
    blockers.push_back(ship);
    for (auto& [coordinates, cell] : *cells.AllCells) {
        auto ring = cells.GetCellsInRing(cell, 1);
        const size_t n = std::count_if(ring.begin(), ring.end(), [](HexCell* c) { return c != nullptr; });
        if (n > 0 && n < fewest && cell->IsEmpty()) fewest = n, corner = cell;
    }
    ASSERT_NE(corner, nullptr);
    ASSERT_LE(fewest, blockers.size()) << "too few units to hem the frigate in";
    PlaceAt(frigate, corner);
    // The ship first, then the others, into the free neighbours.
    std::reverse(blockers.begin(), blockers.end());
    size_t next = 0;
    for (HexCell* cell : cells.GetCellsInRing(corner, 1)) {
        if (!cell || !cell->IsEmpty()) continue;
        while (next < blockers.size() && CellManager::GetDirectDistance(blockers[next]->Cell, corner) <= 1) ++next;
        if (next < blockers.size()) PlaceAt(blockers[next++], cell);
    }
    ASSERT_EQ(CellManager::GetDirectDistance(ship->Cell, corner), 1);
    ASSERT_TRUE(frigate->IsAllAdjacentCellsAreImpassable());
    Frames(2);
    const int before = Left(ship);
    GiveTheOpponentOnly({"main_card_order_move_1"});
    RunTheComputerTurn();
    ASSERT_EQ(played.size(), 1u) << "the order was not played";
    EXPECT_EQ(played[0].id, "main_card_order_attack_1");
    EXPECT_EQ(played[0].face, ECardFace::Back);
    EXPECT_LT(Left(ship), before) << "the frigate never fired at the ship";
}

TEST_F(ShippedOpponentCards, SplitFireTakesATargetForEachOfItsEffects) {
    // Two of the human side's units in the open, both seen by the opponent.
    std::vector<Unit*> targets;
    for (Unit* unit : UnitManager::Instance().GetMyUnits(human))
        if (unit && !unit->IsDead()) targets.push_back(unit);
    ASSERT_GE(targets.size(), 2u);
    int before = 0;
    for (Unit* unit : targets) before += Left(unit);
    GiveTheOpponentOnly({"main_card_101"});
    RunTheComputerTurn();
    ASSERT_FALSE(played.empty());
    EXPECT_EQ(played[0].id, "main_card_101");
    int after = 0;
    for (Unit* unit : targets) after += Left(unit);
    // Each effect hits its own target for the card's 2, whatever the frigate did besides.
    EXPECT_GE(before - after, 4) << "split fire did not hit twice";
}

// The human ship and a pylon of the human side in a line: the frigate's piercing laser from beside
// the ship, or the sweep played from the hand while the frigate is far away, is turned along the line.
struct LineCase {
    const char* name;
    std::vector<std::string> hand;
    bool isFrigateBeside;
};
class ShippedOpponentLines : public ShippedOpponentCards, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ShippedOpponentLines, TheStrikeIsTurnedToHitBothUnitsInTheLine) {
    auto& cells = CellManager::Instance();
    std::vector<Unit*> pylons = human->GetPylonList();
    ASSERT_FALSE(pylons.empty());
    Unit* pylon = pylons.front();
    HexCell *front = nullptr, *shipCell = nullptr, *behind = nullptr;
    for (auto& [coordinates, cell] : *cells.AllCells) {
        for (HexCell* a : cells.GetCellsInRing(cell, 1)) {
            if (!a || shipCell) continue;
            // b beyond a on the line from the cell before the ship through the ship's.
            for (HexCell* b : cells.GetCellsInRing(a, 1))
                if (b && b->Coordinates.X - a->Coordinates.X == a->Coordinates.X - cell->Coordinates.X &&
                    b->Coordinates.Y - a->Coordinates.Y == a->Coordinates.Y - cell->Coordinates.Y &&
                    cell->IsEmpty() && a->IsEmpty() && b->IsEmpty()) {
                    front = cell, shipCell = a, behind = b;
                    break;
                }
        }
        if (shipCell) break;
    }
    ASSERT_NE(shipCell, nullptr);
    PlaceAt(ship, shipCell);
    PlaceAt(pylon, behind);
    if (GetParam().isFrigateBeside) {
        PlaceAt(frigate, front);
    } else {
        HexCell* far = nullptr;
        for (auto& [coordinates, cell] : *cells.AllCells)
            if (cell->IsEmpty() && (!far || CellManager::GetDirectDistance(cell, shipCell) >
                                                CellManager::GetDirectDistance(far, shipCell)))
                far = cell;
        PlaceAt(frigate, far);
    }
    Frames(2);
    if (!GetParam().isFrigateBeside) {
        ASSERT_FALSE(InReachOfTheFrigate(ship) || InReachOfTheFrigate(pylon));
    }
    const int shipBefore = Left(ship), pylonBefore = Left(pylon);
    GiveTheOpponentOnly(GetParam().hand);
    RunTheComputerTurn();
    EXPECT_LT(Left(ship), shipBefore) << "the ship was not hit";
    EXPECT_LT(Left(pylon), pylonBefore) << "the strike was not turned through the pylon behind the ship";
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedOpponentLines,
                         ::testing::Values(LineCase{"FrigatesPiercingLaser", {}, true},
                                           LineCase{"SweepBarrage", {"main_card_sweep_1"}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace startup_test
