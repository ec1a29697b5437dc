/*
 * Checks the hex grid from the bottom up: axial coordinate arithmetic, conversion between cells
 * and points, the insertion-ordered coordinate map, and A* search. The direction order fixed in
 * the first tests carries through to rings and ranges, and ranges in turn supply the cells for the
 * map and search tests. The search takes its world as a step cost function in which infinity means
 * the step is barred. The optimised forms, flat map index and boxed search, are held to the same
 * answers as the general ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/hexgrid/AStar.h"
#include "platform/hexgrid/AxialCoordinates.h"
#include "platform/hexgrid/CoordinateBox.h"
#include "platform/hexgrid/CoordinateMap.h"
#include "platform/hexgrid/HexLayout.h"
#include "support/WorldFixture.h"

using namespace platform;
using namespace platform::hexgrid;
using Coords = std::vector<AxialCoordinates>;

namespace {
// The step cost that marks a cell as impassable.
constexpr float kInf = std::numeric_limits<float>::infinity();
const AxialCoordinates C{0, 0};
}  // namespace

// The third cube axis is Z = -X - Y. From (4, -7) to (-4, 7) the axes differ by 8, 14 and 6, which
// sum to 28 and halve to 14.
TEST(HexCoordinates, DistanceIsHalfTheCubeManhattanDistance) {
    struct Case { AxialCoordinates a, b; int expected; };
    for (const Case& c : {Case{C, C, 0}, Case{C, {0, 1}, 1}, Case{C, {2, -2}, 2}, Case{C, {1, 1}, 2},
                          Case{{-3, 1}, {2, 0}, 5}, Case{{4, -7}, {-4, 7}, 14}}) {
        EXPECT_EQ(AxialCoordinates::Distance(c.a, c.b), c.expected) << c.a.X << "," << c.a.Y;
        EXPECT_EQ(AxialCoordinates::Distance(c.b, c.a), c.expected);
    }
    EXPECT_EQ((AxialCoordinates{2, -5}.Z()), 3);
}

// The order of this list matters, not just its contents: Neighbours, Ring and Direction must all
// agree on it.
TEST(HexCoordinates, NeighboursAndRingOneFollowTheDirectionOrder) {
    const Coords expected{{0, 1}, {1, 0}, {1, -1}, {0, -1}, {-1, 0}, {-1, 1}};
    const auto n = Neighbours(C);
    EXPECT_EQ(Coords(n.begin(), n.end()), expected);
    EXPECT_EQ(Ring(C, 1), expected);
    // Indices wrap around the six directions both ways: 7 becomes 1 and -1 becomes 5.
    EXPECT_EQ(Direction(7), Directions[1]);
    EXPECT_EQ(Direction(-1), Directions[5]);
}

TEST(HexCoordinates, RingsStartOnDirectionZeroAndWalkEachSideOnce) {
    const AxialCoordinates centre{3, -2};
    const Coords ring2 = Ring(centre, 2);
    ASSERT_EQ(ring2.size(), 12u);
    EXPECT_EQ(ring2.front(), (centre + AxialCoordinates{0, 2}));
    EXPECT_EQ(ring2[1], (centre + AxialCoordinates{1, 1}));  // first step along direction 2
    std::unordered_set<AxialCoordinates> seen;
    for (size_t i = 0; i < ring2.size(); ++i) {
        EXPECT_EQ(AxialCoordinates::Distance(ring2[i], centre), 2);
        // The modulo pairs the last cell with the first, so the ring must also close on itself.
        EXPECT_EQ(AxialCoordinates::Distance(ring2[i], ring2[(i + 1) % ring2.size()]), 1);
        seen.insert(ring2[i]);
    }
    EXPECT_EQ(seen.size(), 12u);
    // A radius of zero or less gives the centre alone, never an empty list.
    EXPECT_EQ(Ring(centre, 0), Coords{centre});
    EXPECT_EQ(Ring(centre, -3), Coords{centre});
}

TEST(HexCoordinates, RangeIsTheRingsFromTheCentreOutward) {
    const Coords range = Range(C, 3);
    // One centre plus rings of 6, 12 and 18 cells make 37. Ring one therefore fills indices 1 to
    // 6, and ring three starts at 1 + 6 + 12 = 19.
    ASSERT_EQ(range.size(), 37u);
    EXPECT_EQ(range.front(), C);
    EXPECT_EQ(Coords(range.begin() + 1, range.begin() + 7), Ring(C, 1));
    EXPECT_EQ(Coords(range.begin() + 19, range.end()), Ring(C, 3));
    EXPECT_EQ(Range(C, -2), Coords{C});
    std::unordered_set<AxialCoordinates> distinct(range.begin(), range.end());
    EXPECT_EQ(distinct.size(), range.size());
}

TEST(HexLayoutCalc, CentresRoundTripAndPointsRoundToTheNearestCell) {
    HexLayout layout{2.0f};
    for (const AxialCoordinates c : Range(C, 6)) {
        EXPECT_EQ(layout.LocalToCoordinate(layout.CoordinateToLocal(c)), c);
        // Well inside the cell, toward each neighbour, still this cell.
        for (const AxialCoordinates n : Neighbours(c)) {
            const Vector3 a = layout.CoordinateToLocal(c), b = layout.CoordinateToLocal(n);
            // The border between two neighbours lies halfway between their centres, so 0.45 and
            // 0.55 of the way test both sides of it closely without landing on the tie.
            EXPECT_EQ(layout.LocalToCoordinate(Vector3::Lerp(a, b, 0.45f)), c);
            EXPECT_EQ(layout.LocalToCoordinate(Vector3::Lerp(a, b, 0.55f)), n);
        }
    }
    // Pointy top: neighbours along a row are sqrt(3) * size apart, rows 1.5 * size.
    EXPECT_NEAR(Vector3::Distance(layout.CoordinateToLocal(C), layout.CoordinateToLocal({1, 0})),
                2.0f * std::sqrt(3.0f), 1e-4f);
    // One row up is 1.5 * 2 = 3 along z.
    EXPECT_NEAR(layout.CoordinateToLocal({0, 1}).z, 3.0f, 1e-4f);
}

class HexGridObjects : public testing_support::WorldFixture {};

TEST_F(HexGridObjects, CalculatorFollowsTheGridTransform) {
    auto* go = GameObject::Create("Cells");
    go->transform()->SetPosition({10, 1, -4});
    go->transform()->SetEulerAngles({0, 90, 0});
    auto* grid = go->AddComponent<HexGrid>();
    const auto& calc = grid->Calculator();
    // The round trip must undo both the offset and the turn of the grid object. The centre cell
    // alone cannot show the turn, since it sits on the pivot.
    for (const AxialCoordinates c : Range(C, 3)) EXPECT_EQ(calc.WorldToHex(calc.HexToWorld(c)), c);
    const Vector3 origin = calc.HexToWorld(C);
    EXPECT_NEAR(origin.x, 10, 1e-4f);
    EXPECT_NEAR(origin.z, -4, 1e-4f);
}

TEST(HexCoordinateMap, IteratesInInsertionOrderAndReplacingKeepsThePlace) {
    CoordinateMap<std::string> map;
    // Set returns the value it replaced, so a new key gives an empty optional, which tests as
    // false.
    EXPECT_FALSE(map.Set({2, 0}, "a"));
    EXPECT_FALSE(map.Set({0, 0}, "b"));
    EXPECT_FALSE(map.Set({-1, 1}, "c"));
    EXPECT_EQ(map.Set({0, 0}, "B"), std::optional<std::string>("b"));
    EXPECT_TRUE(map.Remove({2, 0}));
    EXPECT_FALSE(map.Remove({2, 0}));
    // A removed key loses its place: set again, it goes to the end, while the replaced (0, 0)
    // stays where it was.
    map.Set({2, 0}, "a2");
    std::vector<std::string> order;
    for (const auto& [c, v] : map) order.push_back(v);
    EXPECT_EQ(order, (std::vector<std::string>{"B", "c", "a2"}));
    ASSERT_NE(map.Find({-1, 1}), nullptr);
    EXPECT_EQ(*map.Find({-1, 1}), "c");
    EXPECT_EQ(map.Find({5, 5}), nullptr);
    map.Clear();
    EXPECT_TRUE(map.empty());
    EXPECT_FALSE(map.Contains({0, 0}));
}

// The flat index over the keys' box and the hash index it falls back to when keys lie far apart must
// answer alike, before and after keys go, and a copy must keep its own entries.
TEST(HexCoordinateMap, CompactAndScatteredKeysAnswerAlikeAndCopiesStandAlone) {
    struct Case { const char* name; Coords keys; };
    // A radius of 5 gives 91 cells packed into a box of 11 by 11.
    Coords compact = Range({3, -2}, 5);
    Coords scattered = compact;
    // Two far keys stretch the box to 1601 by 1551 cells for only 93 keys, which is the sparse
    // case.
    scattered.push_back({900, -900});
    scattered.push_back({-700, 650});
    scattered.push_back({1, 1});  // already there: replaced in place
    for (const Case& c : {Case{"compact", compact}, Case{"scattered", scattered}}) {
        SCOPED_TRACE(c.name);
        CoordinateMap<int> map;
        std::unordered_map<AxialCoordinates, int> expected;
        Coords order;
        for (size_t i = 0; i < c.keys.size(); ++i) {
            // Only the first insertion enters the order, because replacing a value keeps the key's
            // place. The reference map takes the latest value.
            if (!expected.count(c.keys[i])) order.push_back(c.keys[i]);
            map.Set(c.keys[i], static_cast<int>(i));
            expected[c.keys[i]] = static_cast<int>(i);
        }
        // Takes out every third distinct key, from the first and the last parts of the order
        // alike. Index 0 is now gone, and index 1 is still present for the copy check below.
        for (size_t i = 0; i < order.size(); i += 3) {
            EXPECT_TRUE(map.Remove(order[i]));
            expected.erase(order[i]);
        }
        // The copy is taken after the removals and before the next two changes, so any storage
        // shared with the map would show up as a wrong value or a lost key.
        const CoordinateMap<int> copy = map;
        map.Set({2, 2}, -5);
        map.Remove(order[1]);
        const CoordinateMap<int>* m = &copy;
        ASSERT_EQ(m->size(), expected.size());
        Coords seen;
        for (const auto& [key, value] : *m) {
            seen.push_back(key);
            EXPECT_EQ(value, expected.at(key));
            ASSERT_NE(m->Find(key), nullptr);
            EXPECT_EQ(*m->Find(key), value);
        }
        Coords kept;
        // What should remain, in insertion order: removals must close the gaps without reordering
        // the rest.
        for (AxialCoordinates key : order)
            if (expected.count(key)) kept.push_back(key);
        EXPECT_EQ(seen, kept);
        // A key beyond both boxes, one that lies outside the compact box but inside the scattered
        // one without being set, and one that was removed.
        for (AxialCoordinates probe : {AxialCoordinates{1000, 1000}, AxialCoordinates{-9, 3}, order[0]})
            EXPECT_EQ(m->Contains(probe), expected.count(probe) != 0);
        EXPECT_EQ(*map.Find({2, 2}), -5);
        EXPECT_FALSE(map.Contains(order[1]));
        EXPECT_TRUE(copy.Contains(order[1]));
        // Goes through removed keys too: the bounds must still cover each key the case has set.
        for (AxialCoordinates key : c.keys) {
            EXPECT_TRUE(map.Bounds().Contains(key));
        }
    }
}

TEST_F(HexGridObjects, FillFromChildrenSnapsThemAndKeepsReplacedOnes) {
    auto* go = GameObject::Create("Fog");
    auto* grid = go->AddComponent<HexGrid>();
    const auto& calc = grid->Calculator();
    // Puts a child at a cell's centre plus a small offset, for the fill to round to a cell.
    auto child = [&](const char* name, AxialCoordinates c, Vector3 nudge) {
        auto* t = GameObject::Create(name, go->transform())->transform();
        t->SetLocalPosition(calc.HexToLocal(c) + nudge);
        return t;
    };
    Transform* a = child("a", {1, 0}, {0.2f, 0.5f, -0.1f});
    Transform* b = child("b", {0, 1}, {});
    child("skipped", {2, 2}, {});
    // Shares a cell with a, and as the later child it takes the entry over.
    Transform* a2 = child("a2", {1, 0}, {-0.3f, 0, 0});
    CoordinateMap<Transform*> map;
    // Returning nullopt leaves a child out of the map altogether.
    const auto replaced = map.FillFromChildren(*grid, [](Transform* t) -> std::optional<Transform*> {
        if (t->gameObject()->name() == "skipped") return std::nullopt;
        return t;
    });
    // Displaced values are handed back and their objects left alive, so what happens to them is up
    // to the caller.
    EXPECT_EQ(replaced, std::vector<Transform*>{a});
    EXPECT_FALSE(a->IsDestroyed());
    ASSERT_EQ(map.size(), 2u);
    EXPECT_EQ(*map.Find({1, 0}), a2);
    EXPECT_EQ(*map.Find({0, 1}), b);
    EXPECT_EQ(map.begin()->first, (AxialCoordinates{1, 0}));  // a's key came first
    // The displaced child was snapped as well: its sideways nudge is gone, though it no longer has
    // an entry.
    const Vector3 snapped = a->localPosition();
    EXPECT_NEAR(snapped.x, calc.HexToLocal({1, 0}).x, 1e-5f);
    EXPECT_NEAR(snapped.y, 0.5f, 1e-5f);  // height kept
}

namespace {
// An open hex field of radius 4 with walls and per-cell costs.
struct Field {
    std::unordered_set<AxialCoordinates> cells;
    std::unordered_set<AxialCoordinates> walls;
    std::unordered_map<AxialCoordinates, float> costs;
    Field() {
        for (auto c : Range(C, 4)) cells.insert(c);
    }
    // The cost depends only on the cell being entered. Cells outside the field and walls are
    // barred, and a cell without an entry of its own costs 1.
    float operator()(AxialCoordinates, AxialCoordinates to) const {
        if (!cells.count(to) || walls.count(to)) return kInf;
        auto it = costs.find(to);
        return it == costs.end() ? 1.0f : it->second;
    }
};
}  // namespace

TEST(HexAStar, StartEqualsGoalArrivesWithAnEmptyPath) {
    Field f;
    const auto r = FindPath(C, C, f);
    EXPECT_TRUE(r.Arrived);
    EXPECT_TRUE(r.Path.empty());
}

TEST(HexAStar, OpenFieldGivesAShortestPathWithoutTheStart) {
    Field f;
    const AxialCoordinates goal{3, -3};
    const auto r = FindPath(C, goal, f);
    ASSERT_TRUE(r.Arrived);
    ASSERT_EQ(r.Path.size(), 3u);
    EXPECT_EQ(r.Path.back(), goal);
    // Walks the path from the start, which the path itself leaves out, to show that each step goes
    // to a neighbour.
    AxialCoordinates at = C;
    for (auto step : r.Path) {
        EXPECT_EQ(AxialCoordinates::Distance(at, step), 1);
        at = step;
    }
}

TEST(HexAStar, TheFirstQueuedRouteToTheGoalWinsAndCheapCellsAreTakenFirst) {
    Field f;
    // Two routes of two steps lead to (1, 1). Through (0, 1) the cost is 0 + 1 = 1 against 1 + 1 =
    // 2 through (1, 0). Raising the cell to 5 makes it 6 against 2, and the other route wins.
    f.costs[{0, 1}] = 0.0f;  // a free cell beside the start
    const auto r = FindPath(C, {1, 1}, f);
    ASSERT_TRUE(r.Arrived);
    EXPECT_EQ(r.Path, (Coords{{0, 1}, {1, 1}}));
    f.costs[{0, 1}] = 5.0f;
    EXPECT_EQ(FindPath(C, {1, 1}, f).Path, (Coords{{1, 0}, {1, 1}}));
}

TEST(HexAStar, AWalledOffGoalLeadsToTheReachedCellNearestIt) {
    Field f;
    const AxialCoordinates goal{0, 3};
    // Walls on all six neighbours seal the goal, so the best reachable cells are two steps from
    // it.
    for (auto c : Ring(goal, 1)) f.walls.insert(c);
    const auto r = FindPath(C, goal, f);
    EXPECT_FALSE(r.Arrived);
    ASSERT_FALSE(r.Path.empty());
    EXPECT_EQ(AxialCoordinates::Distance(r.Path.back(), goal), 2);
    for (auto c : r.Path) EXPECT_FALSE(f.walls.count(c));
}

TEST(HexAStar, NoCellNearerThanTheStartGivesAnEmptyPath) {
    Field f;
    // The start is walled in, so it is itself the nearest reached cell, and a path that omits the
    // start has nothing left.
    for (auto c : Ring(C, 1)) f.walls.insert(c);
    const auto r = FindPath(C, {2, 0}, f);
    EXPECT_FALSE(r.Arrived);
    EXPECT_TRUE(r.Path.empty());
}

TEST(HexAStar, StopsOnceMoreThanTheIterationLimitWasTaken) {
    auto open = [](AxialCoordinates, AxialCoordinates) { return 1.0f; };  // unbounded plane
    AStarSettings s;
    s.MaxIterations = 5;
    const auto r = FindPath(C, {40, 0}, open, s);
    EXPECT_FALSE(r.Arrived);
    // The count passes the limit before the search gives up, so a limit of 5 reports 6.
    EXPECT_EQ(r.Iterations, 6);
    EXPECT_FALSE(r.Path.empty());  // toward the nearest taken node
}

// A cell that costs less than nothing (bad data) must neither loop the search nor grow its path:
// such a step counts as free, and the walk back along the route stays bounded.
TEST(HexAStar, NegativeOrNanStepCostsEndWithABoundedPath) {
    for (float cost : {-1.0f, -0.5f, -1e30f, std::nanf("")}) {
        SCOPED_TRACE(cost);
        Field f;
        for (auto c : Range(C, 4)) f.costs[c] = cost;
        f.costs[{2, 0}] = 1.0f;
        const auto r = FindPath(C, {2, 0}, f);
        // The field has 1 + 6 + 12 + 18 + 24 = 61 cells, so a path that visits no cell twice
        // cannot be longer.
        EXPECT_LE(r.Path.size(), 61u);
        for (size_t i = 1; i < r.Path.size(); ++i) EXPECT_EQ(AxialCoordinates::Distance(r.Path[i - 1], r.Path[i]), 1);
        // With NaN costs only the bounded, connected path is required, and arrival is left open.
        if (!std::isnan(cost)) {
            ASSERT_TRUE(r.Arrived);
            EXPECT_EQ(r.Path.back(), (AxialCoordinates{2, 0}));
        }
    }
}

// A search inside a box keeps its nodes in flat arrays; on fields with walls, dear cells and bad
// costs it must find what the unbounded search finds, with the same work.
TEST(HexAStar, ABoxedSearchFindsWhatTheUnboundedOneFinds) {
    // Grows an empty box cell by cell until it covers the whole field.
    const CoordinateBox box = [] {
        CoordinateBox b;
        for (auto c : Range(C, 4)) b = b.Including(c);
        return b;
    }();
    // A small generator with a fixed seed builds the same fields on each run. It drops the low 8
    // bits, which repeat in short cycles when the modulus is a power of two.
    uint32_t seed = 7;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    for (int field = 0; field < 30; ++field) {
        Field f;
        for (auto c : Range(C, 4)) {
            // Of 20 rolls, 0 to 3 make a wall, 4 to 6 give costs of 1 to 3, 7 gives a negative
            // cost, and the rest keep the default of 1.
            const uint32_t roll = next() % 20;
            if (roll < 4) f.walls.insert(c);
            else if (roll < 7) f.costs[c] = static_cast<float>(roll - 3);
            else if (roll == 7) f.costs[c] = -1.0f;
        }
        const Coords cells = Range(C, 4);
        for (int pair = 0; pair < 20; ++pair) {
            // Either end may be a wall, and both may be the same cell, so those cases are compared
            // too.
            const AxialCoordinates a = cells[next() % cells.size()], b = cells[next() % cells.size()];
            SCOPED_TRACE(testing::Message() << "field " << field << " from " << a.X << "," << a.Y << " to " << b.X
                                            << "," << b.Y);
            AStarSettings s;
            // Every fifth field runs under a limit of 8, so that searches cut short are compared
            // as well as finished ones.
            s.MaxIterations = field % 5 == 0 ? 8 : 10000;
            const AStarResult unbounded = FindPath(a, b, f, s);
            const AStarResult boxed = FindPath(a, b, f, s, box);
            EXPECT_EQ(boxed.Arrived, unbounded.Arrived);
            EXPECT_EQ(boxed.Path, unbounded.Path);
            // Equal counts demand the same amount of work, which a path of equal cost found in
            // another way could fail.
            EXPECT_EQ(boxed.Iterations, unbounded.Iterations);
        }
    }
}
