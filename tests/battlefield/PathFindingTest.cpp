/*
 * Builds small hex fields and checks what CellManager answers about them: searched paths, step
 * costs, distances to cells, baselines and pylons, move ranges and the attack range of an unarmed
 * unit. Most tests level the cell costs to 1, add units or fog, and then compare exact cell lists,
 * so the order of the neighbour directions is part of what they pin down. Fog and units change the
 * answers per side, which is why many queries are repeated for the human side and its opponent.
 * Failure has several forms that must not be mixed up: an infinite cost, the largest int, an empty
 * path and a null list.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BattlefieldFixture.h"
#include "battlefield/PathFindStruct.h"

namespace battlefield_test {
namespace {

using V = std::vector<AxialCoordinates>;
// GetPathCostInt and the distance queries return this value when there is no finite answer.
constexpr int MaxInt = std::numeric_limits<int>::max();

class PathFinding : public BattlefieldFixture {
protected:
    // Fetched anew: the world is reset for every test.
    static CellManager& Cells() { return CellManager::Instance(); }

    // A field of radius 3 where every step costs 1.
    void BuildEvenField(int radius = 3) {
        BuildField(radius);
        EvenCosts();
    }
    // Baselines re-read the cell rows, so costs are levelled again after them.
    void EvenCosts() {
        // Writes PassCost directly on the cells, so it must run after the last call that sets it
        // from the rows; a test that wants an uneven cell changes it afterwards.
        for (auto& [c, cell] : *Cells().AllCells) cell->PassCost = 1;
    }
    // A unit added without options blocks its cell, while the debris units elsewhere are given a
    // PassCost and can be entered.
    void Wall(const V& at) {
        for (AxialCoordinates c : at) AddUnit("wall", &neutral, Cell(c.X, c.Y));
    }
    std::shared_ptr<PathFindStruct> Find(AxialCoordinates a, AxialCoordinates b, Player* side = nullptr) {
        return Cells().PathFind(side ? side : &human, Cell(a.X, a.Y), Cell(b.X, b.Y), false, false);
    }
    using BattlefieldFixture::Coords;
    // A null list becomes the single coordinate (-99,-99), which lies on none of these fields. A
    // missing result therefore fails a comparison instead of passing for an empty list.
    static V Coords(const std::unique_ptr<std::vector<HexCell*>>& list) {
        return list ? BattlefieldFixture::Coords(*list) : V{{-99, -99}};
    }
};

// ---- path search ----

struct PathCase {
    const char* name;
    // Cost 0 makes the way through a unit the cheapest one, so a case that still goes around shows
    // that cost alone does not decide.
    V passableUnits;  // of step cost 0
    AxialCoordinates start, end;
    // Leaves out the start cell and includes the end.
    V expectedPath;
    float expectedCost;
};

class PathChoice : public PathFinding, public ::testing::WithParamInterface<PathCase> {};

// Between ways of equal length the one without units wins even when it costs more. From (0,0) to
// (1,1) both ways take two steps: through the unit on (0,1) would cost 0 + 1 = 1, yet the path by
// (1,0) at cost 2 is expected. To (0,2) the way around needs three steps, so the path goes through
// (0,1) for 0 + 1 = 1.
TEST_P(PathChoice, GoesAroundUnitsOnlyWhenThatIsNoLonger) {
    const PathCase& c = GetParam();
    BuildEvenField();
    for (AxialCoordinates at : c.passableUnits) AddUnit("debris", &neutral, Cell(at.X, at.Y), {.PassCost = 0});
    auto path = Find(c.start, c.end);
    EXPECT_EQ(path->Start, Cell(c.start.X, c.start.Y));
    EXPECT_EQ(path->End, Cell(c.end.X, c.end.Y));
    EXPECT_EQ(Coords(path->Path), c.expectedPath);
    EXPECT_FLOAT_EQ(path->PathCost, c.expectedCost);
    // A search result starts out as not arrived, unlike a record made by CreateWithCustomPath.
    EXPECT_FALSE(path->IsArrived);
}

INSTANTIATE_TEST_SUITE_P(
    Field, PathChoice,
    ::testing::Values(
        PathCase{"AroundWhenAsShort", {{0, 1}}, {0, 0}, {1, 1}, {{1, 0}, {1, 1}}, 2},
        PathCase{"ThroughWhenAroundIsLonger", {{0, 1}}, {0, 0}, {0, 2}, {{0, 1}, {0, 2}}, 1},
        PathCase{"ThroughWhenTheEndHoldsAUnit", {{0, 1}, {1, 1}}, {0, 0}, {1, 1}, {{0, 1}, {1, 1}}, 0},
        PathCase{"StraightOnAnEmptyField", {}, {0, 0}, {0, 3}, {{0, 1}, {0, 2}, {0, 3}}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// Start equal to end is a special case: the path query reports an infinite cost and the distance
// query the largest int, not 0, while CanReach still says true. A caller that needs 0 for the same
// cell cannot take it from GetPathFindDistance.
TEST_F(PathFinding, APathToItsOwnStartIsEmptyAndEndless) {
    BuildEvenField();
    auto path = Find({1, 1}, {1, 1});
    EXPECT_TRUE(path->Path.empty());
    EXPECT_EQ(path->PathCost, Inf);
    EXPECT_EQ(path->GetPathCostInt(), MaxInt);
    EXPECT_EQ(Cells().GetPathFindDistance(&human, Cell(1, 1), Cell(1, 1), false, false), MaxInt);
    EXPECT_TRUE(Cells().CanReach(&human, Cell(1, 1), Cell(1, 1)));
}

// When the end is cut off, the search returns a path towards it that stops short. From (0,3) it
// ends at (0,2), just outside the walled ring, at cost 1. The distance query passes on that 1, so
// a finite distance does not prove that the end was reached; CanReach does that.
TEST_F(PathFinding, AWalledOffEndGivesAShortPathThatDoesNotReach) {
    BuildEvenField();
    Wall(Ring1);
    auto path = Find({0, 3}, {0, 0});
    EXPECT_EQ(Coords(path->Path), (V{{0, 2}}));
    EXPECT_FLOAT_EQ(path->PathCost, 1);
    EXPECT_EQ(Cells().GetPathFindDistance(&human, Cell(0, 3), Cell(0, 0), false, false), 1);
    EXPECT_FALSE(Cells().CanReach(&human, Cell(0, 3), Cell(0, 0)));
    // The end (0,-3) lies beyond the walled ring and can be reached around it, so the walls cut
    // off only the centre.
    EXPECT_TRUE(Cells().CanReach(&human, Cell(0, 3), Cell(0, -3)));
}

TEST_F(PathFinding, FogStopsTheHumanSideOnly) {
    BuildEvenField(2);
    // The whole first ring is covered, so no way into the centre avoids the fog.
    CoverWithFog(Ring1);
    EXPECT_FALSE(Cells().CanReach(&human, Cell(0, 2), Cell(0, 0)));
    EXPECT_TRUE(Cells().CanReach(&opponent, Cell(0, 2), Cell(0, 0)));
}

// A null end still yields a record to read, with the start filled in, no cells and an infinite
// cost, so the result can be used without a null check here.
TEST_F(PathFinding, AMissingCellGivesAnEmptyRecord) {
    BuildEvenField();
    auto path = Cells().PathFind(&human, Cell(0, 0), nullptr, false, false);
    EXPECT_EQ(path->Start, Cell(0, 0));
    EXPECT_TRUE(path->Path.empty());
    EXPECT_EQ(path->PathCost, Inf);
    EXPECT_FALSE(Cells().CanReach(&human, Cell(0, 0), nullptr));
}

// ---- step and path costs ----

TEST_F(PathFinding, StepCostsComeFromTheEnteredCell) {
    BuildEvenField();
    Cell(0, 1)->PassCost = 4;
    AddUnit("debris", &neutral, Cell(1, 0), {.PassCost = 2});
    Wall({{1, -1}});
    AddUnit("rock", &neutral, Cell(0, -1), {.IsObsolutelyImpassable = true});
    CoverWithFog({{-1, 0}});
    struct Case {
        AxialCoordinates to;
        Player* side;
        bool ignoreUnit, ignoreAbsolute;
        // The emptyOnly cost stays infinite for a cell that holds a unit even when units are
        // ignored: (1,0) costs 1 with ignoreUnit set, but Inf under the empty-only rule.
        float cost, emptyOnly;
    };
    // Entering (0,1) costs 4 because that is the cost of the cell entered; the start's own cost of
    // 1 plays no part. The cell under the passable unit costs 1 and the unit 2, so the two rows
    // for (1,0) show which of them is read.
    const Case cases[] = {
        {{0, 1}, &human, false, false, 4, 4},
        {{1, 0}, &human, false, false, 2, Inf},     // a passable unit's own cost; not empty
        {{1, 0}, &human, true, false, 1, Inf},      // ignoring units: the cell's cost
        {{1, -1}, &human, false, false, Inf, Inf},  // impassable unit
        {{1, -1}, &human, true, false, 1, Inf},
        {{0, -1}, &human, true, false, Inf, Inf},   // an absolutely impassable one stays
        {{0, -1}, &human, true, true, 1, Inf},
        {{-1, 0}, &human, false, false, Inf, Inf},  // fog, for the human side only
        {{-1, 0}, &opponent, false, false, 1, 1},
        {{9, 9}, &human, false, false, Inf, Inf},   // no cell
    };
    // Each case goes through both overloads, by coordinates and by cell, which have to agree even
    // for (9,9), where the field has no cell.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.to));
        const AxialCoordinates from{0, 0};
        EXPECT_EQ(Cells().GetHexCost(c.side, from, c.to, c.ignoreUnit, c.ignoreAbsolute), c.cost);
        EXPECT_EQ(Cells().GetHexCost(c.side, Cell(0, 0), Cells().GetCell(c.to), c.ignoreUnit, c.ignoreAbsolute), c.cost);
        EXPECT_EQ(Cells().GetHexCostEmptyOnly(c.side, from, c.to, c.ignoreUnit, c.ignoreAbsolute), c.emptyOnly);
        EXPECT_EQ(Cells().GetHexCostEmptyOnly(c.side, Cell(0, 0), Cells().GetCell(c.to), c.ignoreUnit, c.ignoreAbsolute),
                  c.emptyOnly);
    }
}

// A given path is summed over all its cells, the first one included: 0.5 + 0.25 + 2 = 2.75,
// rounded up to 3 as an int. A searched path leaves its start out, so the costs of the two kinds
// differ by the start cell for the same route.
TEST_F(PathFinding, AGivenPathCountsEveryCellItHolds) {
    BuildEvenField();
    Cell(0, 0)->PassCost = 0.5f;
    Cell(0, 1)->PassCost = 0.25f;
    Cell(0, 2)->PassCost = 2;
    auto path = PathFindStruct::CreateWithCustomPath(&human, {Cell(0, 0), Cell(0, 1), Cell(0, 2)}, false, false);
    EXPECT_EQ(path->Start, Cell(0, 0));
    EXPECT_EQ(path->End, Cell(0, 2));
    EXPECT_EQ(Coords(path->Path), (V{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_TRUE(path->IsArrived);
    EXPECT_FLOAT_EQ(path->PathCost, 2.75f);
    EXPECT_EQ(path->GetPathCostInt(), 3);
    EXPECT_EQ(path->ReallyPathCost, 0);

    const std::vector<HexCell*> none;
    // A null list and an empty one both count as no path and cost Inf, not 0.
    EXPECT_EQ(Cells().CalculatePathCost(&human, Cell(0, 0), nullptr, false, false), Inf);
    EXPECT_EQ(Cells().CalculatePathCost(&human, Cell(0, 0), &none, false, false), Inf);
}

// A fraction always goes up, so 2.25 becomes 3 and -0.5 becomes 0. The value 3e9 is finite but
// above the largest int, 2147483647, and must be capped, since converting a float outside the int
// range is undefined behaviour in C++.
TEST(PathCostInt, RoundsUpAndReadsInfinityAsTheLargestInt) {
    const std::pair<float, int> cases[] = {{0, 0}, {2, 2}, {2.25f, 3}, {-0.5f, 0}, {Inf, MaxInt}, {3e9f, MaxInt}};
    for (auto [cost, expected] : cases) {
        PathFindStruct path;
        path.PathCost = cost;
        EXPECT_EQ(path.GetPathCostInt(), expected) << cost;
    }
}

// ---- distances ----

TEST_F(PathFinding, TheNearestListedCellWinsAndTheEarlierOneOnTies) {
    BuildEvenField();
    HexCell* target = nullptr;
    // (0,3) and (3,0) are both 3 away; (0,-2) is 2 away.
    EXPECT_EQ(Cells().GetDistanceBetweenCellAndCells(&human, {Cell(0, 3), Cell(3, 0)}, Cell(0, 0), target, false, false),
              3);
    EXPECT_EQ(target, Cell(0, 3));
    EXPECT_EQ(Cells().GetDistanceBetweenCellAndCells(&human, {Cell(0, 3), Cell(0, -2)}, Cell(0, 0), target, false,
                                                   false),
              2);
    EXPECT_EQ(target, Cell(0, -2));
    // A listed cell that is the asked cell itself counts as distance 0, although a path search
    // from a cell to itself reports the largest int.
    EXPECT_EQ(Cells().GetDistanceBetweenCellAndCells(&human, {Cell(0, 3), Cell(0, 0)}, Cell(0, 0), target, false, false),
              0);
    EXPECT_EQ(target, Cell(0, 0));

    // The target is an output that is written only when a cell is found, so with an empty list the
    // caller keeps its old pointer and has to look at the returned distance first.
    HexCell* untouched = Cell(1, 1);
    EXPECT_EQ(Cells().GetDistanceBetweenCellAndCells(&human, {}, Cell(0, 0), untouched, false, false), MaxInt);
    EXPECT_EQ(untouched, Cell(1, 1));
}

// From (0,1) the line at (0,-3) is 4 steps away and the one at (0,3) is 2. Asking for the opponent
// swaps the two answers, so "my" and "opponent" follow the side passed in, not the human side.
TEST_F(PathFinding, BaselineDistancesTakeEachSidesOwnLine) {
    BuildField(3);
    Cell(0, -3)->SetPlayerBaseLine(true);
    Cell(0, 3)->SetOpponentBaseLine(true);
    EvenCosts();
    HexCell* target = nullptr;
    EXPECT_EQ(Cells().GetDistanceBetweenMyBaseline(&human, Cell(0, 1), target, false, false), 4);
    EXPECT_EQ(target, Cell(0, -3));
    EXPECT_EQ(Cells().GetDistanceBetweenOpponentBaseline(&human, Cell(0, 1), target, false, false), 2);
    EXPECT_EQ(target, Cell(0, 3));
    EXPECT_EQ(Cells().GetDistanceBetweenMyBaseline(&opponent, Cell(0, 1), target, false, false), 2);
    EXPECT_EQ(target, Cell(0, 3));
    EXPECT_EQ(Cells().GetDistanceBetweenOpponentBaseline(&opponent, Cell(0, 1), target, false, false), 4);
    EXPECT_EQ(target, Cell(0, -3));
}

TEST_F(PathFinding, PylonDistancesTakeTheSidesPylons) {
    BuildEvenField();
    HexCell* target = Cell(1, 1);
    // Without pylons on the field both queries give the largest int and leave the target alone.
    EXPECT_EQ(Cells().GetDistanceBetweenMyPylon(&human, Cell(0, 0), target, false, false), MaxInt);
    EXPECT_EQ(Cells().GetDistanceBetweenOpponentPylon(&human, Cell(0, 0), target, false, false), MaxInt);
    EXPECT_EQ(target, Cell(1, 1));

    AddUnit("my pylon", &human, Cell(0, -2), {.IsPylon = true});
    // A ship of the same side, no pylon, is there to show that only pylons become targets.
    AddUnit("my ship", &human, Cell(2, -2));
    AddUnit("their pylon", &opponent, Cell(0, 3), {.IsPylon = true});
    AddUnit("neutral pylon", &neutral, Cell(3, 0), {.IsPylon = true});
    EXPECT_EQ(Cells().GetDistanceBetweenMyPylon(&human, Cell(0, 1), target, false, false), 3);
    EXPECT_EQ(target, Cell(0, -2));
    // The neutral side's pylons count among the human side's opponents'.
    EXPECT_EQ(Cells().GetDistanceBetweenOpponentPylon(&human, Cell(2, 0), target, false, false), 1);
    EXPECT_EQ(target, Cell(3, 0));
    EXPECT_EQ(Cells().GetDistanceBetweenMyPylon(&opponent, Cell(0, 1), target, false, false), 2);
    EXPECT_EQ(target, Cell(0, 3));
}

// ---- reachability between baselines ----

struct BaselineCase {
    const char* name;
    bool withBaselines;
    V walls;
    bool expected;
};

class BaselineReach : public PathFinding, public ::testing::WithParamInterface<BaselineCase> {};

// Two cells on each line make four pairs, and a single broken one is enough for false. With (-3,3)
// shut in, (0,3) can still be reached, yet the answer is false. Without baselines there is no pair
// to fail, so the answer is true.
TEST_P(BaselineReach, HoldsOnlyWhenEveryPairConnects) {
    const BaselineCase& c = GetParam();
    BuildField(3);
    if (c.withBaselines) {
        for (AxialCoordinates at : V{{0, -3}, {1, -3}}) Cell(at.X, at.Y)->SetPlayerBaseLine(true);
        for (AxialCoordinates at : V{{0, 3}, {-3, 3}}) Cell(at.X, at.Y)->SetOpponentBaseLine(true);
    }
    EvenCosts();
    Wall(c.walls);
    EXPECT_EQ(Cells().IsPlayerCanReachOpponentBaselineFromMyBaseline(&human), c.expected);
    EXPECT_EQ(Cells().IsPlayerCanReachOpponentBaselineFromMyBaseline(&opponent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Field, BaselineReach,
    ::testing::Values(BaselineCase{"OpenField", true, {}, true},
                      BaselineCase{"NoBaselines", false, {}, true},
                      // The corner (-3,3) is shut in by its three neighbours on the field.
                      BaselineCase{"OneOpponentCellShutIn", true, {{-2, 3}, {-2, 2}, {-3, 2}}, false},
                      BaselineCase{"AWallAcrossTheField",
                                   true,
                                   {{-3, 0}, {-2, 0}, {-1, 0}, {0, 0}, {1, -1}, {2, -1}, {3, -1}},
                                   false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- move range ----

TEST_F(PathFinding, NoStepsGiveNoMoveRange) {
    // Zero and negative step counts give a null list, not an empty one, both for walks and for
    // teleports.
    BuildEvenField();
    for (int steps : {0, -1})
        for (bool teleport : {false, true})
            EXPECT_EQ(Cells().GetPossibleMoveCells(&human, Cell(0, 0), steps, teleport), nullptr) << steps;
}

// The range counts steps, not costs: the debris on (0,1) costs 5 and is still entered with a
// single step. Two steps on an open field give 6 + 12 = 18 cells, the start not among them.
TEST_F(PathFinding, AWalkListsTheCellsInOrderOfDiscoveryAndWalksThroughPassableUnits) {
    BuildEvenField();
    AddUnit("debris", &neutral, Cell(0, 1), {.PassCost = 5});
    EXPECT_EQ(Coords(Cells().GetPossibleMoveCells(&human, Cell(0, 0), 1, false)), Ring1);
    auto two = Cells().GetPossibleMoveCells(&human, Cell(0, 0), 2, false);
    ASSERT_NE(two, nullptr);
    const V got = Coords(two);
    ASSERT_EQ(got.size(), 18u);
    EXPECT_EQ(V(got.begin(), got.begin() + 6), Ring1);
    // Then (0,1)'s new neighbours in direction order, from (0,2) on.
    EXPECT_EQ(V(got.begin() + 6, got.begin() + 9), (V{{0, 2}, {1, 1}, {-1, 2}}));
}

// With two steps the walk can only pass through (0,1), so it finds that cell and then its three
// new neighbours. The teleport takes all of the first ring but the walled (-1,1), which shows that
// it skips the fog test but not the test for a blocking unit.
TEST_F(PathFinding, AWalkNeverEntersFogOrBlockedCellsButATeleportIgnoresFog) {
    BuildEvenField(2);
    // Only (0,1) of the first ring is open: fog on four cells, a wall on one.
    CoverWithFog({{1, 0}, {1, -1}, {0, -1}, {-1, 0}});
    Wall({{-1, 1}});
    EXPECT_EQ(Coords(Cells().GetPossibleMoveCells(&human, Cell(0, 0), 2, false)),
              (V{{0, 1}, {0, 2}, {1, 1}, {-1, 2}}));
    // Fog concerns the human side only.
    EXPECT_EQ(Cells().GetPossibleMoveCells(&opponent, Cell(0, 0), 1, false)->size(), 5u);

    EXPECT_EQ(Coords(Cells().GetPossibleMoveCells(&human, Cell(0, 0), 1, true)),
              (V{{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}}));
}

// Walks and searches read a copy of the cells and the fog: every change between two queries must
// show in the second one.
TEST_F(PathFinding, WalksAndPathsSeeEveryChangeMadeSinceTheLastQuery) {
    BuildEvenField(2);
    // Both queries are lambdas so that they run afresh at each check; a result kept from before a
    // change would prove nothing.
    auto walk = [&] { return Coords(Cells().GetPossibleMoveCells(&human, Cell(0, 0), 1, false)); };
    auto reaches = [&] { return Cells().CanReach(&human, Cell(0, 0), Cell(0, 2)); };
    ASSERT_EQ(walk(), Ring1);
    ASSERT_TRUE(reaches());

    // A blocking unit arrives, then leaves.
    Unit* wall = AddUnit("wall", &neutral, Cell(0, 1));
    EXPECT_EQ(walk(), (V{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}}));
    Cell(0, 1)->RemoveUnit(wall);
    EXPECT_EQ(walk(), Ring1);

    // Fog comes over a cell and goes again.
    CoverWithFog({{1, 0}});
    EXPECT_EQ(walk(), (V{{0, 1}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}}));
    FogOfWarManager::Instance().ClearFogAtCoor({1, 0}, false);
    EXPECT_EQ(walk(), Ring1);

    // A fog tile whose object is switched off shows nothing.
    platform::GameObject* tile = FogOfWarManager::Instance().GetSweeper(AxialCoordinates{0, -1})->gameObject();
    // No fog was laid on (0,-1), yet switching its tile's object off closes that cell to the human
    // walk, and switching it on opens it again. A copy of the fog thus has to notice changes of
    // the object's active state too.
    tile->SetActive(false);
    EXPECT_EQ(walk(), (V{{0, 1}, {1, 0}, {1, -1}, {-1, 0}, {-1, 1}}));
    tile->SetActive(true);
    EXPECT_EQ(walk(), Ring1);

    // The path search sees the same: the second ring's end is walled off, then opened.
    Wall({{0, 2}});
    EXPECT_FALSE(reaches());
    Cell(0, 2)->RemoveUnit(Cell(0, 2)->GetUnit());
    EXPECT_TRUE(reaches());

    // A cell taken out of the field is gone for the next walk.
    Cells().AllCells->Remove({0, 1});
    // The cell was removed directly from AllCells, so the walk has to pick up changes made to that
    // table itself.
    EXPECT_EQ(walk(), (V{{1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}}));
}

TEST_F(PathFinding, AUnitBoxedInOrWithoutACellHasNoMoveRange) {
    BuildEvenField();
    Wall(Ring1);
    // Both modes return null when no cell qualifies, so callers must test the list before reading
    // it.
    for (bool teleport : {false, true})
        EXPECT_EQ(Cells().GetPossibleMoveCells(&human, Cell(0, 0), 1, teleport), nullptr) << teleport;
    EXPECT_EQ(Cells().GetPossibleMoveCells(AddUnit("adrift", &human, nullptr)), nullptr);
}

// ---- attack range ----

TEST_F(PathFinding, AnUnarmedUnitReachesNoCellAndHasNothingToAttack) {
    BuildEvenField();
    Unit* unit = AddUnit("hauler", &human, Cell(0, 0));
    AddUnit("target", &opponent, Cell(0, 1));
    EXPECT_TRUE(Cells().GetAttackRangeCells(unit).empty());
    EXPECT_EQ(Cells().GetPossibleAttackCells(unit, false, false), nullptr);
}

}  // namespace
}  // namespace battlefield_test
