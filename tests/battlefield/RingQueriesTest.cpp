// Rings, discs, attack ranges and walks read from the flat copy of the cells, against a plain walk
// of the coordinates looked up one by one, around every cell of fields with holes and edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattlefieldFixture.h"
#include "data/MyFloat.h"
#include "units/Weapon.h"

namespace battlefield_test {
namespace {

using V = std::vector<AxialCoordinates>;

// Rings minR..maxR: the centre once for each radius up to 0, then each ring from centre + r times
// direction 0, r steps along each of directions 2, 3, 4, 5, 0 and 1, keeping the coordinates that
// hold a cell.
std::vector<HexCell*> PlainRings(HexCell* center, int minR, int maxR) {
    static const int walk[6] = {2, 3, 4, 5, 0, 1};
    std::vector<HexCell*> cells;
    for (int r = minR; r <= maxR; ++r) {
        if (r <= 0) {
            cells.push_back(center);
            continue;
        }
        if (!center) continue;
        AxialCoordinates at = center->Coordinates + platform::hexgrid::Directions[0] * r;
        for (int side : walk)
            for (int step = 0; step < r; ++step) {
                if (HexCell* cell = CellManager::Instance().GetCell(at)) cells.push_back(cell);
                at += platform::hexgrid::Directions[static_cast<size_t>(side)];
            }
    }
    return cells;
}

// Breadth-first from start's coordinates over the cells the side may walk into, in direction order,
// the start left out; nothing when no cell is met.
std::vector<HexCell*> PlainWalk(Player* side, HexCell* start, int steps) {
    std::vector<AxialCoordinates> seen{start->Coordinates};
    std::vector<std::pair<AxialCoordinates, int>> queue{{start->Coordinates, 0}};
    std::vector<HexCell*> cells;
    for (size_t head = 0; head < queue.size(); ++head) {
        auto [at, depth] = queue[head];
        if (depth >= steps) continue;
        for (AxialCoordinates dir : platform::hexgrid::Directions) {
            const AxialCoordinates c = at + dir;
            HexCell* cell = CellManager::Instance().GetCell(c);
            if (!cell || std::find(seen.begin(), seen.end(), c) != seen.end() || !cell->IsPassable() ||
                cell->IsCoveredByFog(side))
                continue;
            seen.push_back(c);
            queue.push_back({c, depth + 1});
            cells.push_back(cell);
        }
    }
    return cells;
}

struct RingField {
    const char* name;
    int radius;
    V holes;
};

void PrintTo(const RingField& f, std::ostream* os) {
    *os << f.name;
}

class RingQueries : public BattlefieldFixture, public ::testing::WithParamInterface<RingField> {
protected:
    static std::vector<HexCell*> All() {
        std::vector<HexCell*> all;
        for (auto& [c, cell] : *CellManager::Instance().AllCells) all.push_back(cell);
        return all;
    }
    // Every query against the plain walk around every cell.
    static void ExpectEveryQueryAsPlain() {
        auto& cells = CellManager::Instance();
        const std::pair<int, int> ranges[] = {{0, 0}, {-2, 0}, {-1, 2}, {0, 1}, {0, 3}, {1, 1},
                                              {2, 4}, {3, 3}, {4, 2}, {1, 40}, {0, 12}};
        for (HexCell* center : All()) {
            SCOPED_TRACE(testing::PrintToString(center->Coordinates));
            for (auto [lo, hi] : ranges) {
                EXPECT_EQ(Coords(cells.GetCellsInMinMaxRing(center, lo, hi)), Coords(PlainRings(center, lo, hi)))
                    << lo << ".." << hi;
                if (lo == hi) {
                    EXPECT_EQ(Coords(cells.GetCellsInRing(center, lo)), Coords(PlainRings(center, lo, lo)));
                }
            }
            for (int r : {-1, 0, 1, 2, 5, 9})
                EXPECT_EQ(Coords(cells.GetCellsInRadius(center, r)), Coords(PlainRings(center, 0, std::max(r, 0)))) << r;
        }
    }
};

TEST_P(RingQueries, MatchAPlainWalkOfTheRingsAroundEveryCell) {
    BuildField(GetParam().radius, GetParam().holes);
    ExpectEveryQueryAsPlain();
    // A centre without a cell keeps only its own entries.
    auto& cells = CellManager::Instance();
    EXPECT_EQ(cells.GetCellsInMinMaxRing(nullptr, -1, 3), (std::vector<HexCell*>{nullptr, nullptr}));
}

TEST_P(RingQueries, FollowCellsThatComeAndGo) {
    BuildField(GetParam().radius, GetParam().holes);
    auto& cells = CellManager::Instance();
    ASSERT_EQ(Coords(cells.GetCellsInRadius(Cell(0, 0), 2)), Coords(PlainRings(Cell(0, 0), 0, 2)));
    // One cell taken out, one moved beyond the field's old box.
    const std::vector<HexCell*> all = All();
    HexCell* moved = all.back();
    cells.AllCells->Remove(all[1]->Coordinates);
    cells.AllCells->Remove(moved->Coordinates);
    moved->Coordinates = {GetParam().radius + 2, 0};
    cells.AllCells->Set(moved->Coordinates, moved);
    ExpectEveryQueryAsPlain();
}

TEST_P(RingQueries, AnAttackRangeIsTheDiscWithoutTheUnitsCell) {
    BuildField(GetParam().radius, GetParam().holes);
    auto gun = std::make_shared<ItemConfigWeapon>();
    gun->ID = "ring_gun";
    for (HexCell* center : All()) {
        Unit* unit = AddUnit("gunner", &human, center);
        auto weapon = std::make_shared<Weapon>();
        weapon->ConfigLine = gun;
        weapon->Owner = unit;
        weapon->Master = unit->Owner;
        unit->WeaponList.push_back(weapon);
        for (int range : {1, 2, 4}) {
            SCOPED_TRACE(testing::PrintToString(center->Coordinates) + " range " + std::to_string(range));
            gun->AttackRange.assign(static_cast<size_t>(range + 1), MyFloat::From(1));
            ASSERT_EQ(unit->GetFirstWeaponAttackRange(), range);
            EXPECT_EQ(Coords(CellManager::Instance().GetAttackRangeCells(unit)), Coords(PlainRings(center, 1, range)));
        }
        center->RemoveUnit(unit);
    }
}

TEST_P(RingQueries, AWalkMatchesAPlainBreadthFirstWalkFromEveryCell) {
    BuildField(GetParam().radius, GetParam().holes);
    auto& cells = CellManager::Instance();
    // Blocking units, passable debris and fog for the human side, on the edge and inside.
    for (AxialCoordinates c : V{{1, 0}, {-2, 1}, {0, -3}, {3, -3}})
        if (HexCell* cell = Cell(c.X, c.Y)) AddUnit("wall", &neutral, cell);
    for (AxialCoordinates c : V{{0, 2}, {-1, -1}})
        if (HexCell* cell = Cell(c.X, c.Y)) AddUnit("debris", &neutral, cell, {.PassCost = 2});
    CoverWithFog({{2, 0}, {-1, 3}, {-3, 1}});
    auto expectAsPlain = [&](HexCell* start) {
        SCOPED_TRACE(testing::PrintToString(start->Coordinates));
        for (RecordingPlayer* side : {&human, &opponent})
            for (int steps : {1, 2, 3, 7}) {
                const auto walk = cells.GetPossibleMoveCells(side, start, steps, false);
                const std::vector<HexCell*> plain = PlainWalk(side, start, steps);
                EXPECT_EQ(walk ? Coords(*walk) : V{}, Coords(plain)) << side->Name << " steps " << steps;
                EXPECT_EQ(walk == nullptr, plain.empty());
            }
    };
    for (HexCell* start : All()) expectAsPlain(start);
    // A start that is no longer on the field, inside its box and just outside it.
    const std::vector<HexCell*> all = All();
    HexCell* inside = all[1];
    HexCell* outside = all.back();
    cells.AllCells->Remove(inside->Coordinates);
    cells.AllCells->Remove(outside->Coordinates);
    ASSERT_FALSE(cells.GetCell(inside->Coordinates));
    outside->Coordinates = {GetParam().radius + 1, 0};
    expectAsPlain(inside);
    expectAsPlain(outside);
}

INSTANTIATE_TEST_SUITE_P(Fields, RingQueries,
                         ::testing::Values(RingField{"Whole", 4, {}},
                                           RingField{"Holes", 5, {{0, 2}, {1, 1}, {-3, 0}, {2, -2}, {5, -1}, {-1, -4}}},
                                           RingField{"Sparse", 3, {{0, 1}, {0, -1}, {1, 0}, {-1, 0}, {2, 1}, {-2, -1},
                                                                   {3, -3}, {-3, 3}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace battlefield_test
