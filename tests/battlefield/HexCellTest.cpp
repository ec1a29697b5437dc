/*
 * Checks a single HexCell: its direction and distance to others, its pass cost, the units it
 * holds, its baseline and tactical marks, its mine number and its return to the pool. Units placed
 * with AddUnit and fog laid by the fixture change what the cell answers, and the tests read the
 * result from the cell, from the effects recorded by VFXManager or from the fixture's event log.
 * Several reactions are started through GameEventDispatcher, not by a direct call, so the event
 * has to be dispatched before the cell is read. Direction and pass cost run as tables of cases.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "BattlefieldFixture.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/LocalizationManager.h"
#include "effects/Buff.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/SpriteRenderer.h"
#include "presentation/VFXManager.h"

namespace battlefield_test {
namespace {

using HexCells = BattlefieldFixture;

struct DirectionCase {
    AxialCoordinates to;
    // One of the six directions, 0 to 5; the target's distance has no influence on it.
    int expected;
};

class CellDirection : public BattlefieldFixture, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(CellDirection, IsTheSectorOfTheNearestStep) {
    BuildField(3);
    EXPECT_EQ(Cell(0, 0)->GetDirection(Cell(GetParam().to.X, GetParam().to.Y)), GetParam().expected);
}

// The six steps from 0 are (0, 1), (1, 0), (1, -1), (0, -1), (-1, 0) and (-1, 1). Targets off
// these lines take the nearest: (1, -3) is two steps of 3 and one of 2, hence 3. Exact halves go
// to the next direction in turning order: (1, 1) lies between 0 and 1 and gives 1, (-1, -1) gives
// 4, and (-1, 2) lies between 5 and 0 and gives 0. The cell itself gives 0.
INSTANTIATE_TEST_SUITE_P(FromCentre, CellDirection,
                         ::testing::Values(DirectionCase{{0, 0}, 0}, DirectionCase{{2, -2}, 2}, DirectionCase{{1, 1}, 1},
                                           DirectionCase{{0, 3}, 0}, DirectionCase{{-1, 2}, 0},
                                           DirectionCase{{-2, -1}, 4}, DirectionCase{{-1, -1}, 4},
                                           DirectionCase{{-3, 2}, 5}, DirectionCase{{1, -3}, 3}));

TEST_F(HexCells, AnEmptyCellHasNoUnitsAndCostsItsOwnPassCost) {
    BuildField(1);
    HexCell* cell = Cell(0, 0);
    EXPECT_EQ(cell->GetUnit(), nullptr);
    // An empty cell answers null here, not an empty list, so callers have to check before
    // iterating.
    EXPECT_EQ(cell->AllUnits(), nullptr);
    EXPECT_TRUE(cell->IsEmpty());
    EXPECT_EQ(cell->GetPassCost(&human, false, false), 3);
    EXPECT_EQ(cell->GetPassCost(&human, true, false), 3);
}

// The cell of row pass cost 3 with the units given, asked by the human side.
struct PassCostCase {
    const char* name;
    // Added one after another, all for the opponent, while the cost is asked for the human.
    std::vector<UnitTraits> units;
    bool isIgnoreUnit;
    // Takes effect on top of isIgnoreUnit: with that flag alone, an absolutely impassable unit
    // still blocks.
    bool isIgnoreObsolutelyImpassableUnit;
    // Inf stands for a cell that cannot be entered.
    float expected;
};

class CellPassCost : public BattlefieldFixture, public ::testing::WithParamInterface<PassCostCase> {};

TEST_P(CellPassCost, FollowsTheUnitsOnTheCell) {
    BuildField(0);
    for (const UnitTraits& traits : GetParam().units) AddUnit("u", &opponent, Cell(0, 0), traits);
    EXPECT_EQ(Cell(0, 0)->GetPassCost(&human, GetParam().isIgnoreUnit, GetParam().isIgnoreObsolutelyImpassableUnit),
              GetParam().expected);
}

// A unit's cost replaces the cell's own 3 instead of adding to it, so a unit of cost 0 makes the
// cell free. Among several passable units the highest counts: 2, 5 and 1 give 5. A cost of -1
// marks a unit as impassable and gives Inf. IsObsolutelyImpassable outranks the unit's cost of 0,
// and it takes both ignore flags to get back to 3.
INSTANTIATE_TEST_SUITE_P(
    Costs, CellPassCost,
    ::testing::Values(PassCostCase{"PassableUnitOfCostZero", {{.PassCost = 0}}, false, false, 0},
                      PassCostCase{"PassableUnitIgnored", {{.PassCost = 0}}, true, false, 3},
                      PassCostCase{"HighestPassableCostWins", {{.PassCost = 2}, {.PassCost = 5}, {.PassCost = 1}}, false,
                                   false, 5},
                      PassCostCase{"ImpassableUnitBlocks", {{.PassCost = -1}}, false, false, Inf},
                      PassCostCase{"ImpassableUnitIgnored", {{.PassCost = -1}}, true, false, 3},
                      PassCostCase{"AbsolutelyImpassableStillBlocksWhenUnitsAreIgnored",
                                   {{.PassCost = 0, .IsObsolutelyImpassable = true}}, true, false, Inf},
                      PassCostCase{"AbsolutelyImpassableIgnoredToo", {{.PassCost = 0, .IsObsolutelyImpassable = true}},
                                   true, true, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The fog is checked apart from the units, so even both ignore flags leave the cost at Inf for the
// human. The other sides pay the normal 3, and clearing the fog restores that for the human too.
TEST_F(HexCells, FogMakesTheCellImpassableForTheHumanSideOnly) {
    BuildField(0);
    HexCell* cell = Cell(0, 0);
    CoverWithFog({{0, 0}});
    EXPECT_EQ(cell->GetPassCost(&human, true, true), Inf);
    EXPECT_EQ(cell->GetPassCost(&opponent), 3);
    EXPECT_EQ(cell->GetPassCost(&neutral), 3);
    EXPECT_FALSE(cell->IsCoveredByFog(nullptr));
    FogOfWarManager::Instance().ClearFogAtCoor({0, 0}, false);
    EXPECT_EQ(cell->GetPassCost(&human), 3);
}

// A unit with PassCost 0 or more joins the passable list; one with the default traits takes the
// single impassable slot.
TEST_F(HexCells, HoldsOneImpassableUnitAndPassableOnesInArrivalOrder) {
    BuildField(0);
    HexCell* cell = Cell(0, 0);
    Unit* a = AddUnit("a", &human, cell, {.PassCost = 0});
    Unit* b = AddUnit("b", &opponent, cell, {.PassCost = 1});
    cell->SetUnit(a);  // already there: not added twice
    // With passable units alone, the one that arrived last is returned.
    EXPECT_EQ(cell->GetUnit(), b);
    EXPECT_EQ(cell->FindUnit([](Unit*) { return true; }), b);
    EXPECT_TRUE(cell->IsPassable());

    Unit* wall = AddUnit("wall", &opponent, cell);
    Unit* wall2 = AddUnit("wall2", &opponent, cell);  // replaces the reference
    EXPECT_EQ(cell->ImpassableUnit, wall2);
    // The two listings differ. Both put the impassable unit first, but AllUnits continues in order
    // of arrival and FindUnits from newest to oldest.
    EXPECT_EQ(*cell->AllUnits(), (std::vector<Unit*>{wall2, a, b}));
    EXPECT_EQ(cell->FindUnits([](Unit*) { return true; }), (std::vector<Unit*>{wall2, b, a}));
    EXPECT_TRUE(cell->IsContainPlayerUnit(&human));
    EXPECT_FALSE(cell->IsContainPlayerUnit(&neutral));

    cell->RemoveUnit(wall);  // not the one held: nothing changes
    EXPECT_EQ(cell->ImpassableUnit, wall2);
    cell->RemoveUnit(wall2);
    cell->RemoveUnit(b);
    // With the second wall and b gone, the oldest passable unit is the one left to return.
    EXPECT_EQ(cell->GetUnit(), a);
    EXPECT_TRUE(cell->IsContainFilteredUnit(&human, "any"));
}

TEST_F(HexCells, MoveBeaconIsFoundByItsRow) {
    BuildField(0);
    EXPECT_FALSE(Cell(0, 0)->IsContainMoveBeacon());
    // The beacon is recognised by its ID; its cost of 0 lets it share the cell with other units.
    AddUnit("beacon", &human, Cell(0, 0), {.PassCost = 0, .ID = "main_unit_new_guide_move_beacon_1"});
    EXPECT_TRUE(Cell(0, 0)->IsContainMoveBeacon());
}

// An empty cell counts as unknown in both forms: knowing all units is false although there is none
// to miss. One visible unit turns the answers round.
TEST_F(HexCells, VisibilityOfAnEmptyCell) {
    BuildField(0);
    HexCell* cell = Cell(0, 0);
    EXPECT_FALSE(cell->IsPlayerKnowOneOfUnitsOnCell(&human));
    EXPECT_TRUE(cell->IsPlayerDontKnowOneOfUnitsOnCell(&human));
    EXPECT_FALSE(cell->IsPlayerKnowAllUnitsOnCell(&human));
    EXPECT_TRUE(cell->IsPlayerDontKnowAllUnitsOnCell(&human));
    AddUnit("seen", &opponent, cell);
    EXPECT_TRUE(cell->IsPlayerKnowAllUnitsOnCell(&human));
    EXPECT_FALSE(cell->IsPlayerDontKnowAllUnitsOnCell(&human));
    EXPECT_TRUE(cell->IsContainPlayerUnitExceptInvisible(&opponent, &human));
}

// The two marks are independent, but they share one look. Removing the player's mark leaves the
// cell on the cell_baseline row with cost 2 and its border in order 11; the normal row with cost 3
// returns once the second mark is gone.
TEST_F(HexCells, TwoBaselineMarksThenOneRemovalKeepTheBaselineLook) {
    BuildField(0);
    HexCell* cell = Cell(0, 0);
    cell->SetPlayerBaseLine(true);
    cell->SetOpponentBaseLine(true);
    cell->SetPlayerBaseLine(false);
    EXPECT_FALSE(cell->IsPlayerBaseLine());
    EXPECT_TRUE(cell->IsOpponentBaseLine());
    EXPECT_EQ(cell->ConfigLine->ID, "cell_baseline");
    EXPECT_EQ(cell->PassCost, 2);
    EXPECT_EQ(cell->HexBorder->sortingOrder(), 11);
    cell->SetOpponentBaseLine(false);
    EXPECT_EQ(cell->ConfigLine->ID, "cell_normal");
    EXPECT_EQ(cell->PassCost, 3);
}

TEST_F(HexCells, InitDrawsTheBorderAsAClosedLoopThroughTheCorners) {
    BuildField(0);
    const platform::LineRenderer* border = Cell(0, 0)->HexBorder;
    EXPECT_TRUE(border->loop());
    // Six points are enough, since the loop flag draws the edge from the last corner back to the
    // first.
    ASSERT_EQ(border->positionCount(), 6);
    EXPECT_NEAR(border->GetPosition(5).y, 2 * 0.2885f, 1e-6);
    EXPECT_NEAR(border->startWidth(), 0.03f, 1e-6);
    EXPECT_EQ(border->sortingOrder(), 10);
}

// Notes the event of every buff trigger of a unit, after the unit's name.
void RecordBuffEvents(Unit* unit, std::vector<std::string>& log) {
    unit->BuffContainer->AddBuff(nullptr, "buff_tactics", 1, nullptr);
    log.clear();  // the buff's own attach and increase events
    // The ASSERT macros leave the function with a plain return, so this helper has to be void.
    // Execution then goes on in the test that called it.
    ASSERT_EQ(unit->BuffContainer->BuffList.size(), 1u);
    // The log is captured by reference and must outlive the buff, while the name is copied.
    unit->BuffContainer->BuffList[0]->EventOnBuffTrigger.push_back(
        [&log, name = unit->gameObject()->name()](const std::string& e) { log.push_back(name + ":" + e); });
}

// The units are handled one after another, the impassable one first. For each, the finished move
// comes before the entering, and both times the entry for the owner precedes the one for the
// unit's own buff. That makes four entries per unit.
TEST_F(HexCells, ATacticalLocationSetTwiceFiresItsFourTriggersPerUnitOnce) {
    BuildField(0);
    HexCell* cell = Cell(0, 0);
    Unit* wall = AddUnit("wall", &human, cell);
    Unit* ship = AddUnit("ship", &opponent, cell, {.PassCost = 0});
    RecordBuffEvents(wall, log);
    RecordBuffEvents(ship, log);

    int calls = 0;
    cell->SetTacticalLocation(true, [&] { ++calls; });
    // The location is already set, so this call adds no triggers and no second effect, but its
    // callback still runs.
    cell->SetTacticalLocation(true, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(log, (std::vector<std::string>{
                       "human(wall):OnUnitFinishMoveToTacticalLocation", "wall:OnUnitFinishMoveToTacticalLocation",
                       "human(wall):OnUnitEnterTacticalLocation", "wall:OnUnitEnterTacticalLocation",
                       "opponent(ship):OnUnitFinishMoveToTacticalLocation", "ship:OnUnitFinishMoveToTacticalLocation",
                       "opponent(ship):OnUnitEnterTacticalLocation", "ship:OnUnitEnterTacticalLocation"}));
    ASSERT_EQ(VFXManager::Instance().PlayingLoopVFXs.size(), 1u);
    EXPECT_EQ(cell->TacticalLocationVFX->ID, "vfx_tactics");

    log.clear();
    cell->SetTacticalLocation(false, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(log.front(), "human(wall):OnUnitStartMoveFromTacticalLocation");
    EXPECT_EQ(log.back(), "ship:OnUnitLeaveTacticalLocation");
    // Leaving mirrors entering: two triggers, each noted for owner and buff, for two units, which
    // makes eight.
    EXPECT_EQ(log.size(), 8u);
    EXPECT_EQ(cell->TacticalLocationVFX, nullptr);
    EXPECT_TRUE(VFXManager::Instance().PlayingLoopVFXs.empty());
    EXPECT_EQ(Buff::QueuedTriggerCount(), 0u);
}

// With no living unit there are no triggers to wait for, so the callback must not depend on one.
// Otherwise whoever waits for it would be stuck.
TEST_F(HexCells, ClearingAPlainCellOrOneWithDeadUnitsRunsTheCallbackAtOnce) {
    BuildField(0);
    HexCell* cell = Cell(0, 0);
    int calls = 0;
    cell->SetTacticalLocation(false, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    Unit* ghost = AddUnit("ghost", &human, cell, {.PassCost = 0});
    ghost->Owner = nullptr;  // counts as dead
    cell->SetTacticalLocation(true, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(log.empty());
}

// The opponent's card leaves the highlight in place, so the cell looks at who acted. The removal
// is brought about here by the human's cancel event. The casts fix the argument types with which
// the events are dispatched.
TEST_F(HexCells, HumanPlayingACardRemovesTheSuperHighlight) {
    BuildField(0);
    HexCell* cell = Cell(0, 0);
    cell->SuperHighlightVFX = VFXManager::Instance().PlayVFXAtPosLoop("vfx_super", cell->Position());
    auto& events = GameEventDispatcher::Instance();
    events.Dispatch(CommonValue::GameEvent_GamePlay_PlayerPlayedCard, static_cast<Player*>(&opponent),
                    static_cast<Card*>(nullptr));
    EXPECT_NE(cell->SuperHighlightVFX, nullptr);
    events.Dispatch(CommonValue::GameEvent_GamePlay_PlayerCancelSelectingUnit, static_cast<Player*>(&human),
                    static_cast<Unit*>(nullptr));
    EXPECT_EQ(cell->SuperHighlightVFX, nullptr);
    ASSERT_EQ(VFXManager::Instance().RemovedLoopVFXs.size(), 1u);
    EXPECT_EQ(VFXManager::Instance().RemovedLoopVFXs[0].ID, "vfx_super");
}

// The origin touches three opposing units and one of the human's own at (0, -1), which does not
// count, so it shows 3. A cell that holds a mine shows entry 7 instead of a count. (0, -2) has
// just the human's unit beside it and shows no sprite.
TEST_F(HexCells, MineCountShowsTheMineOrTheMinesAround) {
    BuildField(2, {}, true);
    for (AxialCoordinates c : {AxialCoordinates{0, 1}, AxialCoordinates{1, 0}, AxialCoordinates{-1, 0}})
        AddUnit("mine", &opponent, Cell(c.X, c.Y));
    AddUnit("own", &human, Cell(0, -1));
    // The numbers are worked out on this event, so it has to follow the placing of the units.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_RefreshAllMineCountNumber);

    EXPECT_EQ(Cell(0, 0)->MineCountRenderer->sprite()->name, scene->BlueNumbers[3].name);
    EXPECT_TRUE(Cell(0, 0)->IsAdjacentMineCell());
    EXPECT_EQ(Cell(0, 1)->MineCountRenderer->sprite()->name, scene->BlueNumbers[7].name);
    EXPECT_TRUE(Cell(0, 1)->IsHaveMineCell());
    EXPECT_TRUE(Cell(-2, -0)->IsAdjacentMineCell());
    EXPECT_TRUE(Cell(0, -2)->IsEmptyMineCell());
    EXPECT_FALSE(Cell(0, -2)->MineCountRenderer->sprite());
}

// Without the mine-killer stage the same event draws nothing, and the mine questions answer false,
// for having a mine as well as for being empty of them.
TEST_F(HexCells, MineCountStaysOutsideAMineKillerStage) {
    BuildField(1);
    AddUnit("mine", &opponent, Cell(0, 1));
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_RefreshAllMineCountNumber);
    EXPECT_FALSE(Cell(0, 0)->MineCountRenderer->sprite());
    EXPECT_FALSE(Cell(0, 1)->IsHaveMineCell());
    EXPECT_FALSE(Cell(0, 0)->IsEmptyMineCell());
}

TEST_F(HexCells, ReturnedToThePoolTheCellForgetsItsUnitsAndTacticalFlag) {
    BuildField(0);
    HexCell* cell = Cell(0, 0);
    AddUnit("wall", &human, cell);
    cell->SetTacticalLocation(true, nullptr);
    // Setting the location has filled the log, so it is emptied to show that going back to the
    // pool fires no leave triggers.
    log.clear();
    Factory::Instance().Destroy(cell->transform());
    EXPECT_EQ(cell->ImpassableUnit, nullptr);
    EXPECT_FALSE(cell->IsTacticalLocation);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(VFXManager::Instance().PlayingLoopVFXs.empty());
}

// The texts come from the localisation file, which loads asynchronously, so frames are run until
// the callback has set the flag. The feature asked about is named first and the one on the cell
// second, which is why swapping them swaps the sentence. With no feature on the cell, or no
// reaction between the two, the text is empty.
TEST_F(HexCells, PlacingAFeatureThatReactsWithTheOneHereIsDescribed) {
    bool loaded = false;
    LocalizationManager::Instance().LoadLocalizationFileAsync("en_US", [&] { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    BuildField(1);
    EXPECT_EQ(Cell(0, 0)->GetFeatureDesc("feat_fire"), "");
    AddUnit("oil", &neutral, Cell(0, 0), {.PassCost = 0, .IsFeature = true, .Feature = "feat_oil"});
    AddUnit("fire", &neutral, Cell(1, 0), {.PassCost = 0, .IsFeature = true, .Feature = "feat_fire"});
    EXPECT_EQ(Cell(0, 0)->GetFeatureDesc("feat_fire"), "Fire reacts with Oil");
    EXPECT_EQ(Cell(1, 0)->GetFeatureDesc("feat_oil"), "Oil reacts with Fire");
    EXPECT_EQ(Cell(0, 0)->GetFeatureDesc("feat_water"), "");
}

// The distance to (2, -3) is the largest of 2, 3 and |2 - 3| = 1, hence 3. (3, -3) and (0, -2) lie
// along directions 2 and 3, whereas (1, 1) falls between two directions and is on no line.
TEST_F(HexCells, GeometryBetweenCells) {
    BuildField(3);
    EXPECT_EQ(Cell(0, 0)->GetDistance(Cell(2, -3)), 3);
    EXPECT_TRUE(Cell(0, 0)->IsInTheSaveStraightLine(Cell(3, -3)));
    EXPECT_TRUE(Cell(0, 0)->IsInTheSaveStraightLine(Cell(0, -2)));
    EXPECT_FALSE(Cell(0, 0)->IsInTheSaveStraightLine(Cell(1, 1)));
}

}  // namespace
}  // namespace battlefield_test
