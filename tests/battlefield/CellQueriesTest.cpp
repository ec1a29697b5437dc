/*
 * Checks how CellManager finds and lists the cells of a hex field: shapes around a centre, rotated
 * coordinates, single-cell lookups, flags, tactical locations, cast areas and the blink timer. The
 * shape and rotation checks are tables of cases run through one parameterised body each, while the
 * rest share the fixture under the name CellLookups. A test first lets BuildField create cells,
 * then asks the CellManager singleton and compares pointers or coordinate lists. Lists are
 * compared element by element, so order and repeats count as much as membership.
 */
#include <gtest/gtest.h>

#include <limits>

#include "BattlefieldFixture.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "presentation/VFXManager.h"

namespace battlefield_test {
namespace {

using V = std::vector<AxialCoordinates>;

// Joins the parts in the order given and keeps repeats, which the expected lists need where the
// centre occurs twice before Ring1.
V Concat(std::initializer_list<V> parts) {
    V out;
    for (const V& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One query around the centre of a battlefield of radius 3, with some coordinates left out.
struct QueryCase {
    const char* name;
    // Coordinates BuildField leaves out of the field. The holes used below never include (0, 0),
    // because that cell is handed to the query as its centre.
    V holes;
    // Receives the manager and the cell at (0, 0). The lambdas capture nothing, so the table can
    // be built before any field exists.
    std::function<std::vector<HexCell*>(CellManager&, HexCell*)> query;
    V expected;
};

class CellShapes : public BattlefieldFixture, public ::testing::WithParamInterface<QueryCase> {};

// The field is built anew from the case's own holes before the query runs, and the comparison is
// exact: the right cells in another order fail.
TEST_P(CellShapes, ListTheCellsInTheirOrder) {
    BuildField(3, GetParam().holes);
    auto& cells = CellManager::Instance();
    EXPECT_EQ(Coords(GetParam().query(cells, Cell(0, 0))), GetParam().expected);
}

// Radii of zero or less collapse to the centre. The range -1 to 1 therefore yields the centre for
// -1, the centre again for 0, then Ring1, and nobody removes the repeat. A ray counts its starting
// cell in its length: length 3 along direction 2 is (0, 0), (1, -1), (2, -2). With a hole at (1,
// -1) the last argument decides between stopping there and stepping over it to (2, -2).
INSTANTIATE_TEST_SUITE_P(
    Centre, CellShapes,
    ::testing::Values(
        QueryCase{"Ring1", {}, [](CellManager& m, HexCell* c) { return m.GetCellsInRing(c, 1); }, Ring1},
        QueryCase{"Ring0IsTheCentre", {}, [](CellManager& m, HexCell* c) { return m.GetCellsInRing(c, 0); }, {{0, 0}}},
        QueryCase{"NegativeRingIsTheCentre", {}, [](CellManager& m, HexCell* c) { return m.GetCellsInRing(c, -3); },
                  {{0, 0}}},
        QueryCase{"RingOffTheFieldKeepsOnlyExistingCellsInOrder", {{1, 0}, {-1, 0}},
                  [](CellManager& m, HexCell* c) { return m.GetCellsInRing(c, 1); },
                  {{0, 1}, {1, -1}, {0, -1}, {-1, 1}}},
        QueryCase{"MinMaxRingRepeatsTheCentreForEveryRadiusUpToZero", {},
                  [](CellManager& m, HexCell* c) { return m.GetCellsInMinMaxRing(c, -1, 1); },
                  Concat({{{0, 0}, {0, 0}}, Ring1})},
        QueryCase{"MinAboveMaxIsEmpty", {}, [](CellManager& m, HexCell* c) { return m.GetCellsInMinMaxRing(c, 2, 1); },
                  {}},
        QueryCase{"RadiusZeroIsTheCentre", {}, [](CellManager& m, HexCell* c) { return m.GetCellsInRadius(c, 0); },
                  {{0, 0}}},
        QueryCase{"RadiusOneIsCentreThenRing", {}, [](CellManager& m, HexCell* c) { return m.GetCellsInRadius(c, 1); },
                  Concat({{{0, 0}}, Ring1})},
        QueryCase{"RayAlongDirection2", {}, [](CellManager& m, HexCell* c) { return m.GetRay(c, 2, 3, false); },
                  {{0, 0}, {1, -1}, {2, -2}}},
        QueryCase{"RayEndsAtAHoleWhenAsked", {{1, -1}}, [](CellManager& m, HexCell* c) { return m.GetRay(c, 2, 3, true); },
                  {{0, 0}}},
        QueryCase{"RaySkipsAHoleOtherwise", {{1, -1}},
                  [](CellManager& m, HexCell* c) { return m.GetRay(c, 2, 3, false); }, {{0, 0}, {2, -2}}},
        QueryCase{"RayOfNoLengthIsEmpty", {}, [](CellManager& m, HexCell* c) { return m.GetRay(c, 1, 0, false); }, {}},
        QueryCase{"CustomShapeRotatedListsRepeatsTwice", {},
                  [](CellManager& m, HexCell* c) {
                      // One turn takes (0, 1) to (1, 0) and (1, 0) to (1, -1). The doubled offset
                      // stays doubled, and (0, 9) turns to (9, 0), which lies outside radius 3 and
                      // drops out.
                      return m.GetCustomShape(c, {{0, 1}, {0, 1}, {0, 9}, {1, 0}}, 1, false);
                  },
                  {{1, 0}, {1, 0}, {1, -1}}},
        QueryCase{"SortingByDistanceGoesRingByRing", {},
                  [](CellManager& m, HexCell* c) {
                      // The full list holds 37 cells at radius 3, so taking the first seven stays
                      // within range; they are the centre and its six neighbours.
                      auto all = m.GetAllCellsSortingByNearerDistance(c);
                      return std::vector<HexCell*>(all.begin(), all.begin() + 7);
                  },
                  Concat({{{0, 0}}, Ring1})}),
    [](const auto& info) { return std::string(info.param.name); });

struct RotateCase {
    AxialCoordinates from;
    // Number of 60 degree turns, not an index limited to 0 to 5: the cases also pass 6, 7 and
    // negative values.
    int axis;
    AxialCoordinates expected;
};

class RotateCoordinate : public ::testing::TestWithParam<RotateCase> {};

// Both overloads, for integer coordinates and for a float vector, have to agree on the same
// expected result.
TEST_P(RotateCoordinate, TurnsBySixtyDegreeStepsAndLeavesNegativeRemaindersAlone) {
    auto [from, axis, expected] = GetParam();
    EXPECT_EQ(CellManager::RotateCoordinate(from, axis), expected);
    EXPECT_EQ(CellManager::RotateCoordinate(platform::Vector2{float(from.X), float(from.Y)}, axis), expected);
}

// The cases fit one step taking (x, y) to (x + y, -x): (2, -1) goes to (1, -2), (-1, -1) and then
// (-2, 1) after three. Whole turns cancel, so 6 changes nothing and 7 equals 1. In C++ the
// remainder keeps the sign, so -1 and -7 both leave -1, and such a remainder causes no turn
// instead of a turn backwards.
INSTANTIATE_TEST_SUITE_P(
    Axes, RotateCoordinate,
    ::testing::Values(RotateCase{{0, 1}, 1, {1, 0}}, RotateCase{{2, -1}, 3, {-2, 1}}, RotateCase{{2, -1}, 6, {2, -1}},
                      RotateCase{{2, -1}, -1, {2, -1}}, RotateCase{{2, -1}, -7, {2, -1}},
                      RotateCase{{2, -1}, 7, CellManager::RotateCoordinate(AxialCoordinates{2, -1}, 1)},
                      RotateCase{{0, 1}, 2, {1, -1}}, RotateCase{{0, 1}, 5, {-1, 1}}));

// One turn takes (0, 2) to (2, 0), and three turns take (0, 1) to (0, -1).
TEST(RotateCoordinates, ArraysTurnEachElementAndAbsentInputIsEmpty) {
    const std::vector<platform::Vector2> shape = {{0, 1}, {0, 2}};
    auto rotated = CellManager::RotateCoordinates(&shape, 1);
    ASSERT_EQ(rotated.size(), 2u);
    EXPECT_EQ(rotated[1].x, 2);
    EXPECT_EQ(rotated[1].y, 0);
    // The cast gives the null pointer a type, which selects the vector version of the function.
    EXPECT_TRUE(CellManager::RotateCoordinates(static_cast<const std::vector<platform::Vector2>*>(nullptr), 1).empty());
    const std::vector<AxialCoordinates> axial = {{0, 1}};
    EXPECT_EQ(CellManager::RotateCoordinates(&axial, 3), (V{{0, -1}}));
    EXPECT_EQ(CellManager::RotateCoordinatesToVectors(&axial, 3)[0].y, -1);
}

using CellLookups = BattlefieldFixture;

// No BuildField call comes first, so the manager has no cell map at all. Lookups must answer null
// or an empty list instead of reading through it.
TEST_F(CellLookups, AbsentFieldGivesAbsentCellsAndEmptyLists) {
    auto& cells = CellManager::Instance();
    EXPECT_FALSE(cells.AllCells);
    EXPECT_EQ(cells.GetCell(0, 0), nullptr);
    EXPECT_TRUE(cells.GetTacticalLocationList().empty());
    EXPECT_TRUE(cells.GetAllCellsSortingByNearerDistance(nullptr).empty());
}

TEST_F(CellLookups, FindsCellsByCoordinateVectorAndWorldPosition) {
    BuildField(2);
    auto& cells = CellManager::Instance();
    // The x value is the float just below 2. Truncation would turn it into 1 and find (1, -1), so
    // the lookup has to round.
    EXPECT_EQ(cells.GetCell(platform::Vector2{1.9999999f, -1}), Cell(2, -1));
    EXPECT_EQ(cells.GetCellByWorldPos(Cell(1, 1)->Position() + platform::Vector3{0.1f, 0, 0}), Cell(1, 1));
    EXPECT_EQ(cells.GetCenterCellInBattleField(), Cell(0, 0));
    EXPECT_EQ(cells.GetCell(5, 5), nullptr);
    // A null centre is accepted once a field exists: all 1 + 6 + 12 = 19 cells of radius 2 are
    // still listed.
    EXPECT_EQ(cells.GetAllCellsSortingByNearerDistance(nullptr).size(), 19u);
}

// The search over growing rings needs an upper limit, otherwise a centre far from the field would
// keep it going for thousands of empty rings.
TEST_F(CellLookups, SortingFromFarOutsideStopsAfterTheLastRing) {
    BuildField(1);
    // Just the Coordinates member is changed; the cell is not moved within AllCells. The result
    // still begins with this centre, while the six other cells are too far away to be listed.
    HexCell* far = Cell(1, 0);
    far->Coordinates = {5000, 0};  // a centre no ring of the field reaches within the limit
    auto sorted = CellManager::Instance().GetAllCellsSortingByNearerDistance(far);
    EXPECT_EQ(sorted.front(), far);
    EXPECT_EQ(sorted.size(), 1u);
}

// The pointer taken before the rebuild stays readable afterwards because the pool keeps the
// object. It is no longer spawned and its Pointer has been reset.
TEST_F(CellLookups, RebuildingEmptiesTheFieldAndReturnsTheCellsToThePool) {
    BuildField(1);
    HexCell* cell = Cell(0, 0);
    CellManager::Instance().InitBattleFieldCells();
    EXPECT_FALSE(CellManager::Instance().AllCells);
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(cell->gameObject()));
    EXPECT_EQ(cell->Pointer, nullptr);
}

// The flag on (1, 0) is set before the one on (0, 1), yet (0, 1) comes first in the lists, so the
// order of marking has no influence. The neutral side is treated like the opponent: its own
// baseline is (-1, 0), and the side facing it is the human's. The plain unit shows that a unit
// without IsPylon is left out.
TEST_F(CellLookups, FlagsAndSidesPickTheirCellsInCreationOrder) {
    BuildField(2);
    auto& cells = CellManager::Instance();
    Cell(1, 0)->SetPlayerBaseLine(true);
    Cell(0, 1)->SetPlayerBaseLine(true);
    Cell(-1, 0)->SetOpponentBaseLine(true);
    AddUnit("pylonA", &human, Cell(2, 0), {.IsPylon = true});
    AddUnit("pylonB", &opponent, Cell(-2, 0), {.IsPylon = true});
    AddUnit("plain", &opponent, Cell(0, -2));

    EXPECT_EQ(Coords(cells.GetPlayerBaseLine()), (V{{0, 1}, {1, 0}}));
    EXPECT_EQ(Coords(cells.GetPlayerBaseline(&human)), (V{{0, 1}, {1, 0}}));
    EXPECT_EQ(Coords(cells.GetPlayerBaseline(&neutral)), (V{{-1, 0}}));
    EXPECT_EQ(Coords(cells.GetOpponentOfPlayerBaseline(&neutral)), (V{{0, 1}, {1, 0}}));
    EXPECT_EQ(Coords(cells.GetPlayerPylonCells(&human)), (V{{2, 0}}));
    EXPECT_EQ(Coords(cells.GetPlayerPylonCells(&neutral)), (V{{-2, 0}}));
    EXPECT_EQ(Coords(cells.GetOpponentOfPlayerPylonCells(&opponent)), (V{{2, 0}}));
}

TEST_F(CellLookups, NearestTacticalLocationPrefersTheEarlierCellAndHonoursPassability) {
    BuildField(3);
    auto& cells = CellManager::Instance();
    HexCell* from = Cell(0, 0);
    int dist = 0;
    // With no tactical location anywhere the distance is still written, as the largest int, so a
    // caller comparing distances sees it as farthest.
    EXPECT_EQ(cells.GetNearestTacticsLocation(from, std::nullopt, dist, false), nullptr);
    EXPECT_EQ(dist, std::numeric_limits<int>::max());

    Cell(0, 2)->SetTacticalLocation(true, nullptr);   // ring 2, created before (-2, 2)
    Cell(-2, 2)->SetTacticalLocation(true, nullptr);
    Cell(3, 0)->SetTacticalLocation(true, nullptr);
    AddUnit("blocker", &opponent, Cell(3, 0));
    // The starting cell is tactical too, but it counts only when the last argument is true, and
    // then at distance 0.
    from->SetTacticalLocation(true, nullptr);

    // (0, 2) and (-2, 2) are both two steps away; the tie goes to the one created earlier. The
    // empty optional switches the passability filter off.
    EXPECT_EQ(cells.GetNearestTacticsLocation(from, std::nullopt, dist, false), Cell(0, 2));
    EXPECT_EQ(dist, 2);
    EXPECT_EQ(cells.GetNearestTacticsLocation(from, std::nullopt, dist, true), from);
    EXPECT_EQ(dist, 0);
    // Asking for false means cells that cannot be passed. Only (3, 0) holds a blocker, so it wins
    // although others are nearer.
    EXPECT_EQ(cells.GetNearestTacticsLocation(from, false, dist, false), Cell(3, 0));
    EXPECT_EQ(dist, 3);
    EXPECT_EQ(Coords(cells.GetTacticalLocationList()), (V{{0, 0}, {0, 2}, {-2, 2}, {3, 0}}));
}

// Two opposite neighbours average to the cell between them. An empty list and a null list both
// give zero, which avoids dividing by a count of zero.
TEST_F(CellLookups, CenterPositionIsTheMeanAndZeroForNoCells) {
    BuildField(1);
    std::vector<HexCell*> pair = {Cell(0, 1), Cell(0, -1)};
    const platform::Vector3 mean = CellManager::GetCenterPosAmongCells(&pair);
    EXPECT_NEAR(mean.x, Cell(0, 0)->Position().x, 1e-5);
    EXPECT_NEAR(mean.z, Cell(0, 0)->Position().z, 1e-5);
    std::vector<HexCell*> none;
    EXPECT_EQ(CellManager::GetCenterPosAmongCells(&none).x, 0);
    EXPECT_EQ(CellManager::GetCenterPosAmongCells(nullptr).z, 0);
}

TEST_F(CellLookups, CastAreaHighlightsTheAreaSelectorsCellsUntilRemoved) {
    BuildField(1);
    auto& cells = CellManager::Instance();
    auto& vfx = VFXManager::Instance();
    // The area found for the selector is kept in SelectAreaCells, and its cell carries a looping
    // highlight that has to be taken away by the next call.
    cells.SetSelectorSelectArea(&human, Cell(1, 0), nullptr, "sel_card", true);
    ASSERT_EQ(cells.SelectAreaCells, (std::vector<HexCell*>{Cell(1, 0)}));
    ASSERT_NE(Cell(1, 0)->CanEffectHighlightVFX, nullptr);
    EXPECT_EQ(Cell(1, 0)->CanEffectHighlightVFX->ID, "vfx_can_effect");

    cells.SetSelectorSelectArea(&human, Cell(0, 1), nullptr, "sel_no_area", true);  // no area: only clears
    EXPECT_TRUE(cells.SelectAreaCells.empty());
    EXPECT_EQ(Cell(1, 0)->CanEffectHighlightVFX, nullptr);
    EXPECT_TRUE(vfx.PlayingLoopVFXs.empty());
    ASSERT_EQ(vfx.RemovedLoopVFXs.size(), 1u);
    EXPECT_EQ(vfx.RemovedLoopVFXs[0].ID, "vfx_can_effect");
}

// Steps of 0.4 give 0.4, 0.8 and 1.2. The value is not clamped at 1; passing it turns the factor
// to -1, so the fourth step goes back to 0.8. After six steps the value is near 0 and the factor
// has not turned again.
TEST_F(CellLookups, BlinkTimerSwingsBetweenZeroAndOne) {
    auto& cells = CellManager::Instance();
    SetDelta(0.4f);
    std::vector<float> seen;
    for (int i = 0; i < 6; ++i) {
        Frame();
        cells.Update();
        seen.push_back(cells.ImageColorBlinkTimer);
    }
    // Up to 1.2 (one step over), then back down.
    EXPECT_NEAR(seen[2], 1.2f, 1e-4);
    EXPECT_NEAR(seen[3], 0.8f, 1e-4);
    EXPECT_EQ(cells.ImageColorBlinkTimerFactor, -1);
}

// The first call stores the setting, so changing CellMergeCount to 9 afterwards has no effect on
// this manager.
TEST_F(CellLookups, WaitingFactorIsReadOnce) {
    EXPECT_EQ(CellManager::Instance().WaitingFactor(), 4);
    ConfigGlobalSetting::GetConfig()->CellMergeCount = MyInt::From(9);
    EXPECT_EQ(CellManager::Instance().WaitingFactor(), 4);
}

}  // namespace
}  // namespace battlefield_test
