/*
 * Checks which cells a selector row picks and in what order, from single shapes up to
 * combinations. A table covers shapes around a fixed centre. The tests after it cover whole areas,
 * extra radius, rotation, maximum counts with sub-selectors, areas of other selectors and the ways
 * a row finds its centre. Rows refer to each other by id, and extra radius and axis are stored per
 * side outside the rows. Most comparisons are of sequences, so a change of order fails as well.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "SelectorFixture.h"
#include "battlefield/CellManager.h"
#include "platform/engine/Math.h"

namespace selector_test {
namespace {

// The order counts: this is how the ring is walked, beginning at (0, 1), where a ray that is not
// rotated also heads.
const V Ring1 = {{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}};

// One row around the centre (0, 0) of a radius-3 field, with a ship of the opponent on (0, 2).
struct ShapeCase {
    const char* name;
    std::function<void(Row&)> row;
    V expected;
};

class SelectorShapes : public SelectorFixture, public ::testing::WithParamInterface<ShapeCase> {};

// The ship stands in the path of a ray that is not rotated, which gives the emptiness tests
// something to hit on (0, 2).
TEST_P(SelectorShapes, PickTheirCellsInOrder) {
    AddUnit("ship", &opponent, Cell(0, 2));
    AddSelector("shape", GetParam().row);
    EXPECT_EQ(Select("shape", Cell(0, 0)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Centre, SelectorShapes,
    ::testing::Values(
        ShapeCase{"SingleCellWinsOverEveryShape",
                  [](Row& r) {
                      // Every one of these shapes would pick the centre, and the others more
                      // besides, so a lone centre shows that the rest were ignored.
                      r.IsSingleCell = MyBool::From(true);
                      r.IsAllCells = MyBool::From(true);
                      r.Radius = Ints({2});
                      r.IsRay = MyBool::From(true);
                      r.RayLength = MyInt::From(3);
                  },
                  {{0, 0}}},
        ShapeCase{"RayFromTheCentre",
                  [](Row& r) {
                      // The length counts the centre: 3 means the centre and two cells beyond it.
                      r.IsRay = MyBool::From(true);
                      r.RayLength = MyInt::From(3);
                  },
                  {{0, 0}, {0, 1}, {0, 2}}},
        ShapeCase{"RayOfEmptyCellsSkipsTheCentreAndStopsAtTheShip",
                  [](Row& r) {
                      // A length of 4 would reach (0, 3). With both flags set the centre is left
                      // out although it is empty, and the ray ends at the ship on (0, 2).
                      r.IsRay = MyBool::From(true);
                      r.RayLength = MyInt::From(4);
                      r.IsEmpty = Ternary(true);
                      r.IsRayEndIfOneCellIsNotValid = {MyBool::From(true), MyBool::From(true)};
                  },
                  {{0, 1}}},
        ShapeCase{"RayOfEmptyCellsWithoutStoppingJumpsTheShip",
                  [](Row& r) {
                      // Without the flags the ship's cell is merely left out: the centre stays and
                      // the ray goes on to (0, 3).
                      r.IsRay = MyBool::From(true);
                      r.RayLength = MyInt::From(4);
                      r.IsEmpty = Ternary(true);
                  },
                  {{0, 0}, {0, 1}, {0, 3}}},
        ShapeCase{"RayEndsAtTheEdgeOnlyWhenAsked",
                  [](Row& r) {
                      // An offset of 3 out of six directions points the ray backwards. Length 6
                      // would lead to (0, -5), but the field ends at (0, -3).
                      r.IsRay = MyBool::From(true);
                      r.RayLength = MyInt::From(6);
                      r.RotationOffset = MyInt::From(3);
                      r.IsRayEndWithVoidCell = MyBool::From(true);
                  },
                  {{0, 0}, {0, -1}, {0, -2}, {0, -3}}},
        ShapeCase{"ShapeSkipsMissingCells",
                  [](Row& r) { r.CustomShape = {{1, 0}, {5, 0}, {0, -1}}; },
                  {{1, 0}, {0, -1}}},
        ShapeCase{"ShapeEndsAtAMissingCellWhenAsked",
                  [](Row& r) {
                      // (5, 0) lies outside radius 3. It ends the shape here, so (0, -1) is never
                      // reached, where the case before just steps over it.
                      r.CustomShape = {{1, 0}, {5, 0}, {0, -1}};
                      r.IsCustomShapeEndWithVoidCell = MyBool::From(true);
                  },
                  {{1, 0}}},
        ShapeCase{"RadiusThenRayThenShapeWithoutRepeats",
                  [](Row& r) {
                      // Radius 0 gives the centre, the ray repeats it and adds (0, 1), and the
                      // shape repeats (0, 1) and adds (2, 0).
                      r.Radius = Ints({0});
                      r.IsRay = MyBool::From(true);
                      r.RayLength = MyInt::From(2);
                      r.CustomShape = {{0, 1}, {2, 0}};
                  },
                  {{0, 0}, {0, 1}, {2, 0}}},
        ShapeCase{"CentreRemoved",
                  [](Row& r) {
                      // A single radius value includes the inside, so 1 means the centre and its
                      // ring; removing the centre leaves the six neighbours.
                      r.Radius = Ints({1});
                      r.IsRemoveCenterCell = MyBool::From(true);
                  },
                  Ring1},
        ShapeCase{"Reversed",
                  [](Row& r) {
                      r.IsRay = MyBool::From(true);
                      r.RayLength = MyInt::From(3);
                      r.IsReverse = MyBool::From(true);
                  },
                  {{0, 2}, {0, 1}, {0, 0}}},
        ShapeCase{"FixedCentre",
                  [](Row& r) {
                      // The row's own coordinates replace the centre (0, 0) handed in by the
                      // caller.
                      r.CustomCenterCellWithCoordinates = Ints({1, 1});
                      r.IsSingleCell = MyBool::From(true);
                  },
                  {{1, 1}}},
        ShapeCase{"FixedCentreOffTheField", [](Row& r) {
                      // A fixed centre that does not exist selects nothing; the caller's centre is
                      // not used in its place.
                      r.CustomCenterCellWithCoordinates = Ints({9, 9});
                      r.IsSingleCell = MyBool::From(true);
                  },
                  {}},
        ShapeCase{"OpponentCellsOfTheRing",
                  [](Row& r) {
                      // Radius 3 covers the whole field from here, and the unit test leaves only
                      // the ship's cell.
                      r.Radius = Ints({3});
                      r.IsContainOpponentUnit = Ternary(true);
                  },
                  {{0, 2}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Two rings around the middle are 1 + 6 + 12 = 19 cells, the centre first, so the first ring fills
// places 1 to 6. The cell (3, 0) is a corner of the field, where only 1 + 3 + 5 = 9 of them exist.
TEST_F(SelectorFixture, RadiusGoesRingByRingAndLeavesOutCellsBeyondTheField) {
    AddSelector("r2", [](Row& r) { r.Radius = Ints({2}); });
    const V cells = Select("r2", Cell(0, 0));
    EXPECT_EQ(Distances(cells), RingSequence({{0, 1}, {1, 6}, {2, 12}}));
    EXPECT_EQ(V(cells.begin() + 1, cells.begin() + 7), Ring1);

    // At the edge only the cells that exist are picked.
    EXPECT_EQ(Select("r2", Cell(3, 0)).size(), 9u);
}

// The radius of 1 would give 7 cells. All 1 + 6 + 12 + 18 = 37 show that it is ignored.
TEST_F(SelectorFixture, AllCellsWinOverRadiusAndGoOutwardFromTheCentre) {
    AddSelector("all", [](Row& r) {
        r.IsAllCells = MyBool::From(true);
        r.Radius = Ints({1});
    });
    const V cells = Select("all", Cell(0, 0));
    EXPECT_EQ(Distances(cells), RingSequence({{0, 1}, {1, 6}, {2, 12}, {3, 18}}));
    // Without a centre, every cell still.
    EXPECT_EQ(Select("all", nullptr).size(), 37u);
}

// Each cell once, in the order the shape gives it, the first time it passes: against a plain walk
// over the shape, on a small field and on one with more cells than a short shape list holds.
TEST_F(SelectorFixture, ShapesTakeEachCellOnceInShapeOrder) {
    // A deliberately simple model: it searches the whole result for every cell and keeps the first
    // appearance that passes.
    auto reference = [](const std::vector<HexCell*>& shape, const std::function<bool(HexCell*)>& passes) {
        std::vector<HexCell*> out;
        for (HexCell* cell : shape)
            if (std::find(out.begin(), out.end(), cell) == out.end() && passes(cell)) out.push_back(cell);
        return Coords(out);
    };
    auto any = [](HexCell*) { return true; };
    auto empty = [](HexCell* cell) { return cell->IsEmpty(); };
    // Two values are the lowest and highest ring. The negative start is what brings repeats into
    // the shape.
    AddSelector("band", [](Row& r) { r.Radius = Ints({-2, 1}); });
    AddSelector("emptyBand", [](Row& r) {
        r.Radius = Ints({-2, 1});
        r.IsEmpty = Ternary(true);
    });
    AddSelector("all", [](Row& r) { r.IsAllCells = MyBool::From(true); });
    AddSelector("emptyAll", [](Row& r) {
        r.IsAllCells = MyBool::From(true);
        r.IsEmpty = Ternary(true);
    });
    // The formula below gives 37 cells for radius 3 and 127 for radius 6.
    for (int radius : {3, 6}) {
        SCOPED_TRACE(radius);
        // The units are placed after this call in every round, because they have to stand on the
        // cells of the new field.
        BuildField(radius);
        AddUnit("ship", &human, Cell(1, 0));
        // This corner lies on the outermost ring at either radius, so the emptiness test also
        // matters at the far end of the walk.
        AddUnit("other", &opponent, Cell(radius, -radius));
        auto& cells = CellManager::Instance();
        // A band reaching below ring 0 names its centre once for each such ring.
        const auto band = cells.GetCellsInMinMaxRing(Cell(0, 0), -2, 1);
        // Rings -2, -1 and 0 each yield the centre. Without these repeats the comparisons below
        // would not test their removal.
        ASSERT_EQ(std::count(band.begin(), band.end(), Cell(0, 0)), 3);
        EXPECT_EQ(Select("band", Cell(0, 0)), reference(band, any));
        EXPECT_EQ(Select("emptyBand", Cell(0, 0)), reference(band, empty));
        // A centre off the middle makes the order depend on the given cell and not on the layout
        // of the field.
        const auto all = cells.GetAllCellsSortingByNearerDistance(Cell(1, -1));
        const V allCells = Select("all", Cell(1, -1));
        EXPECT_EQ(allCells, reference(all, any));
        EXPECT_EQ(allCells.size(), static_cast<size_t>(3 * radius * (radius + 1) + 1));
        const V emptyCells = Select("emptyAll", Cell(1, -1));
        EXPECT_EQ(emptyCells, reference(all, empty));
        // The two units are the only occupied cells.
        EXPECT_EQ(emptyCells.size(), allCells.size() - 2);
    }
}

// A radius needs a cell to start from, unlike the selection of all cells, which works without one.
TEST_F(SelectorFixture, ShapesWithoutAnyCentreSelectNothing) {
    AddSelector("r1", [](Row& r) { r.Radius = Ints({1}); });
    EXPECT_TRUE(Select("r1", nullptr).empty());
}

// The attacker's cell overrides the given centre. With no attacker the row falls back to the given
// centre and does not come up empty.
TEST_F(SelectorFixture, BindToAttackerCentresOnTheAttackersCell) {
    Unit* attacker = AddUnit("gunship", &human, Cell(2, 0));
    AddSelector("own", [](Row& r) {
        r.BindToAttacker = MyBool::From(true);
        r.IsSingleCell = MyBool::From(true);
    });
    EXPECT_EQ(Select("own", Cell(0, 0), attacker), (V{{2, 0}}));
    EXPECT_EQ(Select("own", Cell(0, 0)), (V{{0, 0}}));
}

// The extra raises the outer ring only: 1 to 2 becomes 1 to 3, and the centre stays out. It is
// kept per side and selector id, so the opponent and the row with the same radius are unchanged.
TEST_F(SelectorFixture, ExtraRadiusWidensOnlyThatSideAndRow) {
    AddSelector("band", [](Row& r) { r.Radius = Ints({1, 2}); });
    AddSelector("other", [](Row& r) { r.Radius = Ints({1, 2}); });
    Selector::AddExtraRadius(&human, "band", 1);

    EXPECT_EQ(Distances(Select("band", Cell(0, 0))), RingSequence({{1, 6}, {2, 12}, {3, 18}}));
    EXPECT_EQ(Distances(Select("band", Cell(0, 0), nullptr, &opponent)), RingSequence({{1, 6}, {2, 12}}));
    EXPECT_EQ(Distances(Select("other", Cell(0, 0))), RingSequence({{1, 6}, {2, 12}}));

    // Extras add up, so -1 takes back the earlier 1 and leaves 0.
    Selector::AddExtraRadius(&human, "band", -1);
    EXPECT_EQ(Selector::GetExtraRadius(&human, "band"), 0);
    EXPECT_EQ(Selector::GetExtraRadius(&opponent, "band"), 0);
}

// Negative values need care, since -7 % 6 is -1 in C++ while the axis must read 5. The opponent,
// whose axis was not set, reads 0.
TEST_F(SelectorFixture, StoredAxisReadsModuloSix) {
    struct AxisCase {
        int stored, read;
    };
    for (AxisCase c : {AxisCase{-1, 5}, {7, 1}, {6, 0}, {3, 3}, {-7, 5}}) {
        Selector::SetPlayerAxis(&human, c.stored);
        EXPECT_EQ(Selector::GetPlayerAxis(&human), c.read) << "stored " << c.stored;
    }
    EXPECT_EQ(Selector::GetPlayerAxis(&opponent), 0);
}

TEST_F(SelectorFixture, RotatingRaysTurnWithTheSidesAxis) {
    AddSelector("ray", [](Row& r) {
        r.IsRay = MyBool::From(true);
        r.RayLength = MyInt::From(3);
        r.IsCanRotate = MyBool::From(true);
    });
    AddSelector("fixed", [](Row& r) {
        r.IsRay = MyBool::From(true);
        r.RayLength = MyInt::From(3);
        r.RotationOffset = MyInt::From(5);
    });
    // Stored -1 reads as 5, so the rotating ray must match the row with a fixed offset of 5.
    Selector::SetPlayerAxis(&human, -1);
    const V turned = Select("ray", Cell(0, 0));
    // Rules out that both rays agree merely because neither of them turned.
    EXPECT_NE(turned, (V{{0, 0}, {0, 1}, {0, 2}}));
    EXPECT_EQ(turned, Select("fixed", Cell(0, 0)));
    // The other side's axis is its own.
    EXPECT_EQ(Select("ray", Cell(0, 0), nullptr, &opponent), (V{{0, 0}, {0, 1}, {0, 2}}));
}

// Three cells of its own, cut to two, then a sub-selector of two more.
struct CountCase {
    const char* name;
    V ownShape;
    // Whether the cells of the sub-selector count towards the maximum of 2 or come in addition to
    // it.
    bool includeSubs;
    V expected;
};

class SelectorCounts : public SelectorFixture, public ::testing::WithParamInterface<CountCase> {};

// The sub-selector offers (0, 1) and (0, 2) after the row's own cells, so the expected lists show
// both where the cut falls and which cells come first.
TEST_P(SelectorCounts, CutTheCellsAroundTheSubSelectors) {
    AddSelector("two", [](Row& r) { r.CustomShape = {{0, 1}, {0, 2}}; });
    AddSelector("main", [](Row& r) {
        // The shape field holds float pairs, hence the casts from whole coordinates.
        for (AxialCoordinates c : GetParam().ownShape)
            r.CustomShape.push_back({static_cast<float>(c.X), static_cast<float>(c.Y)});
        r.MaxSelectCellsCount = MyInt::From(2);
        r.IsIncludeSubSelectorsCount = MyBool::From(GetParam().includeSubs);
        r.SubSelectors = Texts({"two"});
    });
    EXPECT_EQ(Select("main", Cell(0, 0)), GetParam().expected);
}

// Three own cells are cut to two. If the sub-selector is not counted, its two follow for a total
// of four; if it is, there is no room left. With one own cell there is room for one more, so only
// (0, 1) is added.
INSTANTIATE_TEST_SUITE_P(
    Max, SelectorCounts,
    ::testing::Values(CountCase{"SubSelectorsComeOnTop", {{1, 0}, {2, 0}, {3, 0}}, false,
                                {{1, 0}, {2, 0}, {0, 1}, {0, 2}}},
                      CountCase{"FullBeforeSubSelectors", {{1, 0}, {2, 0}, {3, 0}}, true, {{1, 0}, {2, 0}}},
                      CountCase{"SubSelectorsFillUpToTheMaximum", {{1, 0}}, true, {{1, 0}, {0, 1}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The second text says whether a cell must lie inside or outside the named area, in either letter
// case. The inner area is the centre and ring 1, so radius 2 splits into 12 cells outside it and 7
// inside.
TEST_F(SelectorFixture, AnotherSelectorsAreaKeepsOrDropsItsCells) {
    AddSelector("inner", [](Row& r) { r.Radius = Ints({1}); });
    AddSelector("outside", [](Row& r) {
        r.Radius = Ints({2});
        r.IsInAnotherSelector = Texts({"inner", "FALSE"});
    });
    AddSelector("inside", [](Row& r) {
        r.Radius = Ints({2});
        r.IsInAnotherSelector = Texts({"inner", "true"});
    });
    EXPECT_EQ(Distances(Select("outside", Cell(0, 0))), RingSequence({{2, 12}}));
    EXPECT_EQ(Distances(Select("inside", Cell(0, 0))), RingSequence({{0, 1}, {1, 6}}));
    // A single-cell check has no area to compare with.
    EXPECT_TRUE(Selector::CheckCell("inside", Cell(0, 2), &human));
}

// Each centre contributes its own block of up to 7 cells in the order of the centres. The first
// two are four steps apart and share nothing, so the second block starts at index 7.
TEST_F(SelectorFixture, SeveralCentresJoinTheirCellsWithoutRepeats) {
    AddSelector("ends", [](Row& r) { r.CustomShape = {{-2, 0}, {2, 0}, {-1, 0}}; });
    AddSelector("around_ends", [](Row& r) {
        r.MultipleCenterCell = Texts({"ends"});
        r.Radius = Ints({1});
    });
    const V cells = Select("around_ends", Cell(0, 0));
    // The ring of (-1, 0) overlaps the first one; only its new cells are added.
    ASSERT_GE(cells.size(), 14u);
    EXPECT_EQ(cells[0], (AxialCoordinates{-2, 0}));
    EXPECT_EQ(cells[7], (AxialCoordinates{2, 0}));
    // A set drops duplicates, so equal sizes mean that no cell was picked twice.
    std::set<std::pair<int, int>> distinct;
    for (AxialCoordinates c : cells) distinct.insert({c.X, c.Y});
    EXPECT_EQ(distinct.size(), cells.size());
}

// With a second text the centres are the cells of units found on the first selector's cells. (-2,
// 0) has no unit and gives no centre, which leaves the ship's (2, 0).
TEST_F(SelectorFixture, CentresFromFilteredUnitsUseTheUnitsCells) {
    AddUnit("ship", &opponent, Cell(2, 0));
    AddSelector("ends", [](Row& r) { r.CustomShape = {{-2, 0}, {2, 0}}; });
    AddSelector("around_units", [](Row& r) {
        r.MultipleCenterCell = Texts({"ends", "any_filter"});
        r.IsSingleCell = MyBool::From(true);
    });
    EXPECT_EQ(Select("around_units", Cell(0, 0)), (V{{2, 0}}));
}

TEST_F(SelectorFixture, RandomCentreComesFromItsSelectorOrFallsBackToTheGivenCentre) {
    // Asks for an occupied cell on a field without units, so it selects nothing and forces the
    // fallback to the given centre.
    AddSelector("nothing", [](Row& r) { r.IsEmpty = Ternary(false); r.IsSingleCell = MyBool::From(true); });
    // With only one cell to draw from, the random choice has a certain result.
    AddSelector("one", [](Row& r) { r.CustomShape = {{1, -1}}; });
    AddSelector("from_nothing", [](Row& r) {
        r.RandomCenterCell = MyString::From("nothing");
        r.IsSingleCell = MyBool::From(true);
    });
    AddSelector("from_one", [](Row& r) {
        r.RandomCenterCell = MyString::From("one");
        r.IsSingleCell = MyBool::From(true);
    });
    EXPECT_EQ(Select("from_nothing", Cell(0, 0)), (V{{0, 0}}));
    EXPECT_EQ(Select("from_one", Cell(0, 0)), (V{{1, -1}}));
}

// The row stored under the id "default" stands in for the unknown one and works on the caller's
// centre.
TEST_F(SelectorFixture, UnknownIdsUseTheDefaultRow) {
    AddSelector("default", [](Row& r) { r.IsSingleCell = MyBool::From(true); });
    EXPECT_EQ(Select("no_such_selector", Cell(1, 0)), (V{{1, 0}}));
}

}  // namespace
}  // namespace selector_test
