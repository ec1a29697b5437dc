// Removing units: the removal events, the card mark, the counters and the stage-objective check; and
// the side queries over the units that remain.
#include "data/ConfigManager.h"
#include "data/records/OneCard.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/tables/BattleTables.h"
#include "data/tables/StarMapTables.h"
#include "units/Unit.h"
#include "units/UnitManagerFixture.h"

namespace units_test {
namespace {

// One way of removing a human ship, with everything the removal should cause. The three outcomes
// exclude each other: an objective check, a loss for the human side, or neither.
struct RemoveCase {
    std::string Name;
    bool IsSilently;
    // Whether another human unit, a pylon, stays on the field. It decides whether a removal that
    // is not silent leads to the objective check or to defeat.
    bool IsHumanKeepsAPylon;
    std::vector<std::string> Log;  // world-enhancement triggers raised, in order
    int ObjectiveChecks;
    bool IsHumanLost;
};

void PrintTo(const RemoveCase& c, std::ostream* os) {
    *os << c.Name;
}

// Runs every case inside a stage that has an objective, since removals outside a stage check none.
class RemovingAUnit : public UnitManagerFixture, public ::testing::WithParamInterface<RemoveCase> {
protected:
    void SetUp() override {
        UnitManagerFixture::SetUp();
        auto& stage = StageManager::Instance();
        stage.IsInStage = true;
        stage.StageObjectives = {std::make_shared<ItemConfigStageObjective>()};
    }
};

TEST_P(RemovingAUnit, RaisesItsEventsAndChecksTheObjectives) {
    const RemoveCase& c = GetParam();
    // The pylon gets its own cell, because the ship is impassable and would be refused on an
    // occupied one.
    if (c.IsHumanKeepsAPylon) Create("unit_pylon", Cell(1, 0), &human);
    Unit* ship = Create("unit_ship", Cell(0, 0), &human);
    // Creating the units may have logged triggers of its own; clearing here leaves only what the
    // removal raises.
    log.clear();
    bool called = false;

    UnitManager::Instance().RemoveUnit(ship, c.IsSilently, [&] { called = true; });

    EXPECT_TRUE(called);
    EXPECT_EQ(log, c.Log);
    EXPECT_EQ(StageManager::Instance().StageObjectivesChecks, c.ObjectiveChecks);
    EXPECT_EQ(BattleManager::Instance().LosePlayer, c.IsHumanLost ? &human : nullptr);
    // The counter goes up in all three cases, so a silent removal still counts as a destroyed
    // unit.
    EXPECT_EQ(BattleManager::Instance().DestroyedPlayerUnitsCount, 1);
    EXPECT_TRUE(Cell(0, 0)->IsEmpty());
    EXPECT_TRUE(ship->IsDead());
    // With a pylon one unit is left, otherwise none: the removed ship has to leave the manager's
    // list as well as its cell.
    EXPECT_EQ(UnitManager::Instance().AllUnits.size(), c.IsHumanKeepsAPylon ? 1u : 0u);
}

// Both loud cases raise the same trigger twice, first plain and then with the row ID. With the
// pylon kept, one objective check follows; without it the human side loses and no check is made.
// The silent case also has no pylon, yet nobody loses.
INSTANTIATE_TEST_SUITE_P(
    UnitManager, RemovingAUnit,
    ::testing::Values(
        RemoveCase{"WithAPylonLeftChecksTheObjectives", false, true,
                   {"human(?):OnUnitRemoved", "human(?):OnUnitRemoved|unit_ship"}, 1, false},
        RemoveCase{"WithoutAPylonTheHumanSideLoses", false, false,
                   {"human(?):OnUnitRemoved", "human(?):OnUnitRemoved|unit_ship"}, 0, true},
        RemoveCase{"SilentlyRaisesNothingAndChecksNothing", true, false, {}, 0, false}),
    [](const auto& info) { return info.param.Name; });

TEST_F(UnitManagerFixture, RemovalOutsideAStageOrInTheRewardStateChecksNoObjectives) {
    auto& stage = StageManager::Instance();
    stage.StageObjectives = {std::make_shared<ItemConfigStageObjective>()};
    // The first removal happens before the stage is entered, the second in a stage but in the
    // reward state. Both are loud and leave the human side without a pylon, which would otherwise
    // mean defeat, so the test also expects no losing player.
    UnitManager::Instance().RemoveUnit(Create("unit_ship", Cell(0, 0), &human), false, nullptr);
    stage.IsInStage = true;
    human.PlayerStateID = "state_reward";
    UnitManager::Instance().RemoveUnit(Create("unit_ship", Cell(0, 0), &human), false, nullptr);
    EXPECT_EQ(stage.StageObjectivesChecks, 0);
    EXPECT_EQ(BattleManager::Instance().LosePlayer, nullptr);
}

TEST_F(UnitManagerFixture, RemovedShipMarksItsShipCardOnly) {
    auto ship = std::make_shared<OneCard>();
    ship->ID = "card_frigate";
    auto mine = std::make_shared<OneCard>();
    mine->ID = "card_mine";
    // Both rounds use the same unit row and the same cell, so only the bound card can make the
    // difference. The second creation works because the first removal has freed the cell.
    for (const auto& card : {ship, mine}) {
        Unit* unit = Create("unit_ship", Cell(0, 0), &opponent);
        // The card must be bound before the removal, which is when the mark is set.
        unit->BindOneCard = card;
        UnitManager::Instance().RemoveUnit(unit, true, nullptr);
    }
    EXPECT_TRUE(ship->IsDeadLastTurnIfShip);
    EXPECT_FALSE(mine->IsDeadLastTurnIfShip);
    // Both units count for the opponent, whether or not their card was marked.
    EXPECT_EQ(BattleManager::Instance().DestroyedOpponentUnitsCount, 2);
}

// Cells recount their mine numbers after every creation and removal of a mine stage only.
TEST_F(UnitManagerFixture, MineStageRecountsMinesOnCreationAndRemoval) {
    int recounts = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_RefreshAllMineCountNumber, this,
                                                [&recounts] { ++recounts; });
    auto& stage = StageManager::Instance();
    stage.IsInStage = true;
    stage.ConfigLine = std::make_shared<ItemConfigStage>();
    stage.ConfigLine->PossibleInDepth = MyString::From("normal");
    // Covers a creation and a removal in one line; in a stage that is not a mine stage neither may
    // trigger a recount.
    UnitManager::Instance().RemoveUnit(Create("unit_ship", Cell(0, 0), &human), true, nullptr);
    EXPECT_EQ(recounts, 0);
    stage.ConfigLine->PossibleInDepth = MyString::From("Mine");
    Unit* ship = Create("unit_ship", Cell(0, 0), &human);
    EXPECT_EQ(recounts, 1);
    UnitManager::Instance().RemoveUnit(ship, true, nullptr);
    // One recount came from the creation and one from the removal. The removal is silent, so
    // silence does not suppress this event.
    EXPECT_EQ(recounts, 2);
}

// A null unit is accepted: the callback still runs once and neither side's destroyed counter
// moves.
TEST_F(UnitManagerFixture, RemovingNoneOnlyCallsBack) {
    int calls = 0;
    UnitManager::Instance().RemoveUnit(nullptr, false, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(BattleManager::Instance().DestroyedPlayerUnitsCount + BattleManager::Instance().DestroyedOpponentUnitsCount,
              0);
}

TEST_F(UnitManagerFixture, SideQueriesSplitTheUnitsByOwner) {
    Unit* pylon = Create("unit_pylon", Cell(0, 0), &human);
    Unit* ship = Create("unit_ship", Cell(1, 0), &human);
    Unit* enemy = Create("unit_ship", Cell(0, 1), &opponent);
    Unit* debris = Create("unit_debris", Cell(-1, 0), &neutral);
    auto& units = UnitManager::Instance();
    // Units are listed in the order they were created, so the pylon comes before the ship.
    EXPECT_EQ(units.GetMyUnits(&human), (std::vector<Unit*>{pylon, ship}));
    EXPECT_EQ(units.GetMyNonPylonUnits(&human), (std::vector<Unit*>{ship}));
    // Everything the asking side does not own counts as opposing, so the neutral debris is listed
    // beside the enemy ship. Asked for the neutral side, the next query returns the other three
    // units and leaves out the debris.
    EXPECT_EQ(units.GetOpponentUnits(&human, false), (std::vector<Unit*>{enemy, debris}));
    EXPECT_EQ(units.GetOpponentUnits(&neutral, true), (std::vector<Unit*>{pylon, ship, enemy}));
    EXPECT_EQ(human.GetPylonCount(), 1);
    EXPECT_EQ(opponent.GetPylonCount(), 0);
}

TEST_F(UnitManagerFixture, ClearAllEndsEveryUnitWithoutRaisingEvents) {
    Create("unit_ship", Cell(0, 0), &human);
    Create("unit_oil", Cell(1, 0), &opponent);
    // Drops whatever the creations logged, so the final check covers ClearAll alone.
    log.clear();
    UnitManager::Instance().ClearAll();
    EXPECT_TRUE(UnitManager::Instance().AllUnits.empty());
    // The cells must let go of their units too; an emptied manager list alone would leave them
    // occupied.
    EXPECT_TRUE(Cell(0, 0)->IsEmpty());
    EXPECT_TRUE(Cell(1, 0)->IsEmpty());
    EXPECT_TRUE(log.empty());
}

}  // namespace
}  // namespace units_test
