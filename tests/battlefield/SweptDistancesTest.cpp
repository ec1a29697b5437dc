// Distances from one cell to every cell in one sweep, and the cache the computer sides ask them
// through, against the pair-by-pair searches on fields with holes, fog, units of every kind and
// uneven costs.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <vector>

#include "BattlefieldFixture.h"
#include "battlefield/PathFindingDistances.h"

namespace battlefield_test {
namespace {

using V = std::vector<AxialCoordinates>;

// What a field holds besides its cells.
struct DistanceField {
    const char* name = "";
    int radius = 3;
    V holes = {};
    V walls = {};   // blocking units
    V debris = {};  // passable units
    int debrisCost = 2;
    V rocks = {};   // absolutely impassable units
    V fog = {};     // hidden from the human side
    // Cell costs by coordinate; empty leaves the row's cost.
    std::function<float(AxialCoordinates)> cost = {};
    unsigned seed = 0;  // non-zero: units and costs drawn at random on top
};

void PrintTo(const DistanceField& f, std::ostream* os) {
    *os << f.name;
}

float Even(AxialCoordinates) { return 1; }

class SweptDistances : public BattlefieldFixture, public ::testing::WithParamInterface<DistanceField> {
protected:
    void Build(const DistanceField& f) {
        BuildField(f.radius, f.holes);
        auto& cells = CellManager::Instance();
        std::mt19937 random(f.seed);
        for (auto& [c, cell] : *cells.AllCells) {
            if (f.cost) cell->PassCost = f.cost(c);
            if (!f.seed || c == AxialCoordinates{0, 0}) continue;
            switch (random() % 10) {
                case 0: AddUnit("wall", &neutral, cell); break;
                case 1: AddUnit("debris", &neutral, cell, {.PassCost = static_cast<int>(1 + random() % 3)}); break;
                case 2: AddUnit("rock", &neutral, cell, {.IsObsolutelyImpassable = true}); break;
                case 3: cell->PassCost = static_cast<float>(1 + random() % 3); break;
                default: break;
            }
        }
        for (AxialCoordinates c : f.walls) AddUnit("wall", &neutral, Cell(c.X, c.Y));
        for (AxialCoordinates c : f.debris) AddUnit("debris", &neutral, Cell(c.X, c.Y), {.PassCost = f.debrisCost});
        for (AxialCoordinates c : f.rocks) AddUnit("rock", &neutral, Cell(c.X, c.Y), {.IsObsolutelyImpassable = true});
        CoverWithFog(f.fog);
    }
    static std::vector<HexCell*> All() {
        std::vector<HexCell*> all;
        for (auto& [c, cell] : *CellManager::Instance().AllCells) all.push_back(cell);
        return all;
    }
    struct Asking {
        Player* side;
        bool isIgnoreUnit, isIgnoreObsolutelyImpassableUnit;
    };
    std::vector<Asking> EveryWayOfAsking() {
        std::vector<Asking> ways;
        for (Player* side : {static_cast<Player*>(&human), static_cast<Player*>(&opponent)})
            for (bool throughUnits : {false, true})
                for (bool throughRocks : {false, true}) ways.push_back({side, throughUnits, throughRocks});
        return ways;
    }
    static std::string Trace(const Asking& a, const HexCell* from) {
        return std::string(a.side->PlayerOwnership == EPlayerOwnership::Player ? "human" : "opponent") +
               (a.isIgnoreUnit ? " through units" : "") + (a.isIgnoreObsolutelyImpassableUnit ? " through rocks" : "") +
               " from " + testing::PrintToString(from->Coordinates);
    }
};

TEST_P(SweptDistances, FromOneCellMatchTheSearchToEachCell) {
    Build(GetParam());
    auto& cells = CellManager::Instance();
    const std::vector<HexCell*> all = All();
    PathDistances out;
    int walkedOff = 0;
    for (const Asking& a : EveryWayOfAsking())
        for (HexCell* from : all) {
            SCOPED_TRACE(Trace(a, from));
            cells.GetPathFindDistancesFrom(a.side, from, a.isIgnoreUnit, a.isIgnoreObsolutelyImpassableUnit, out);
            for (HexCell* to : all) {
                const int expected =
                    cells.GetPathFindDistance(a.side, from, to, a.isIgnoreUnit, a.isIgnoreObsolutelyImpassableUnit);
                ASSERT_EQ(out.To(to), expected) << "to " << testing::PrintToString(to->Coordinates);
                walkedOff += from != to && expected != PathDistances::None && !cells.CanReach(a.side, from, to);
            }
        }
    // The fields with shut-in cells measure the walk toward the nearest cell a search can reach.
    if (!GetParam().walls.empty() || GetParam().seed) {
        EXPECT_GT(walkedOff, 0);
    }
}

TEST_P(SweptDistances, TheCacheMatchesTheSearchesToCellsAndToTheNearestOfALine) {
    Build(GetParam());
    auto& cells = CellManager::Instance();
    const std::vector<HexCell*> all = All();
    // Baselines along two edges, a pylon for each side where a cell is free.
    for (HexCell* cell : all) {
        if (cell->Coordinates.Y == -GetParam().radius) cell->SetPlayerBaseLine(true);
        if (cell->Coordinates.X == GetParam().radius) cell->SetOpponentBaseLine(true);
        if (GetParam().cost) cell->PassCost = GetParam().cost(cell->Coordinates);
    }
    for (Player* side : {static_cast<Player*>(&human), static_cast<Player*>(&opponent)})
        for (HexCell* cell : all)
            if (cell->IsEmpty() && cell->Coordinates.X == (side == &human ? -1 : 1)) {
                AddUnit("pylon", side, cell, {.IsPylon = true});
                break;
            }
    const std::vector<HexCell*> some = {all.front(), all[all.size() / 2], all.back()};
    for (const Asking& a : EveryWayOfAsking()) {
        PathDistanceCache cache(a.side, a.isIgnoreUnit, a.isIgnoreObsolutelyImpassableUnit);
        for (HexCell* to : all) {
            SCOPED_TRACE(Trace(a, to));
            const bool u = a.isIgnoreUnit, r = a.isIgnoreObsolutelyImpassableUnit;
            HexCell* target = nullptr;
            EXPECT_EQ(cache.DistanceTo(PathGoal::MyBaseline, to), cells.GetDistanceBetweenMyBaseline(a.side, to, target, u, r));
            EXPECT_EQ(cache.DistanceTo(PathGoal::OpponentBaseline, to),
                      cells.GetDistanceBetweenOpponentBaseline(a.side, to, target, u, r));
            EXPECT_EQ(cache.DistanceTo(PathGoal::MyPylon, to), cells.GetDistanceBetweenMyPylon(a.side, to, target, u, r));
            EXPECT_EQ(cache.DistanceTo(PathGoal::OpponentPylon, to),
                      cells.GetDistanceBetweenOpponentPylon(a.side, to, target, u, r));
            EXPECT_EQ(cache.DistanceToNearest(some, to), cells.GetDistanceBetweenCellAndCells(a.side, some, to, target, u, r));
            for (HexCell* from : some) EXPECT_EQ(cache.Distance(from, to), cells.GetPathFindDistance(a.side, from, to, u, r));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Fields, SweptDistances,
    ::testing::Values(
        DistanceField{.name = "OpenField", .radius = 3, .cost = Even},
        DistanceField{.name = "RowCostsWithHoles", .radius = 3, .holes = {{0, 1}, {1, 1}, {-2, 0}, {2, -3}}},
        DistanceField{.name = "UnitsOfEveryKindAndFog",
                      .radius = 3,
                      .holes = {{1, 0}},
                      .walls = {{0, 2}, {-1, 2}, {2, -1}},
                      .debris = {{0, -1}, {-1, 0}},
                      .rocks = {{1, -2}},
                      .fog = {{-3, 1}, {-2, 1}, {3, 0}},
                      .cost = Even},
        // The corner (3,-3) is shut in by walls, (-3,3) by rocks, and half the field is fogged.
        DistanceField{.name = "ShutInCornersAndFoggedHalf",
                      .radius = 3,
                      .walls = {{2, -3}, {3, -2}, {2, -2}},
                      .rocks = {{-2, 3}, {-3, 2}, {-2, 2}},
                      .fog = {{0, 1}, {0, 2}, {0, 3}, {1, 1}, {1, 2}, {-1, 1}, {-1, 2}, {-1, 3}, {-2, 3}},
                      .cost = Even},
        // Whole costs that differ: cheapest paths of several lengths, around units and through.
        DistanceField{.name = "UnevenWholeCosts",
                      .radius = 3,
                      .holes = {{0, 2}},
                      .walls = {{1, 1}},
                      .debris = {{0, 1}, {1, 0}, {-1, 0}},
                      .cost = [](AxialCoordinates c) { return static_cast<float>(1 + (c.X * 7 + c.Y * 3 + 21) % 3); }},
        // Costs in parts, or free debris: no sweep answers as the searches do, so they are asked.
        DistanceField{.name = "CostsInParts",
                      .radius = 2,
                      .walls = {{1, 0}},
                      .debris = {{0, 1}},
                      .cost = [](AxialCoordinates c) { return c.X == 0 ? 1.5f : 1.0f; }},
        DistanceField{.name = "FreeDebris", .radius = 3, .debris = {{0, 1}, {1, 1}, {-2, 2}}, .debrisCost = 0, .cost = Even},
        DistanceField{.name = "RandomUnitsA", .radius = 4, .holes = {{2, 0}, {-1, -1}}, .cost = Even, .seed = 7},
        DistanceField{.name = "RandomUnitsB", .radius = 4, .fog = {{0, 3}, {1, 3}, {-4, 2}}, .cost = Even, .seed = 1234},
        DistanceField{.name = "RandomUnitsAndCosts", .radius = 4, .holes = {{0, -2}}, .seed = 99}),
    [](const auto& info) { return std::string(info.param.name); });

// The cache keeps its sweeps while the field stays as it was and sweeps again once it changed.
class DistanceCache : public BattlefieldFixture {};

TEST_F(DistanceCache, SeesTheFieldAsItWasWhenLastRefreshed) {
    BuildField(3);
    auto& cells = CellManager::Instance();
    for (auto& [c, cell] : *cells.AllCells) cell->PassCost = 1;
    PathDistanceCache cache(&opponent, false, false);
    HexCell* from = Cell(0, -3);
    HexCell* to = Cell(0, 3);
    auto searched = [&] { return cells.GetPathFindDistance(&opponent, from, to, false, false); };
    ASSERT_EQ(cache.Distance(from, to), 6);
    // A wall across all but one end of the middle row, then a dearer cell in the gap.
    for (AxialCoordinates c : V{{-3, 0}, {-2, 0}, {-1, 0}, {0, 0}, {1, 0}, {2, 0}}) AddUnit("wall", &neutral, Cell(c.X, c.Y));
    EXPECT_EQ(cache.Distance(from, to), 6);
    cache.Refresh();
    EXPECT_EQ(cache.Distance(from, to), searched());
    EXPECT_GT(cache.Distance(from, to), 6);
    const int walled = cache.Distance(from, to);
    Cell(3, 0)->PassCost = 4;
    cache.Refresh();
    EXPECT_EQ(cache.Distance(from, to), searched());
    EXPECT_EQ(cache.Distance(from, to), walled + 3);
}

}  // namespace
}  // namespace battlefield_test
