// The random battlefield shapes: the walk between the bases, baselines facing each other, growth,
// enclosed gaps and the miracle pool; and growth around a standing field.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "BuildFixture.h"
#include "platform/engine/Random.h"

namespace battlefield_test {
namespace {

using C = AxialCoordinates;
using Layout = CellManager::FieldLayout;

// Orders coordinates by X and then Y so that they can be keys of the sets and maps below.
struct Less {
    bool operator()(C a, C b) const { return std::pair{a.X, a.Y} < std::pair{b.X, b.Y}; }
};

bool Has(const std::vector<C>& list, C c) { return std::find(list.begin(), list.end(), c) != list.end(); }

// With the bases side by side each baseline runs through the other base. For the end (0,1) the
// player's line is (-1,1), (0,1), (1,0) and the opponent's is (1,0), (0,0), (-1,1), so both flank
// cells belong to both lines. The lists are compared in order, and the two run in opposite
// directions.
TEST(RandomField, DistanceOneEndsOnAnUpperNeighbourWithBaselinesFacingEachOther) {
    // Where the end base lies decides both baselines.
    const std::map<C, std::pair<std::vector<C>, std::vector<C>>, Less> expected = {
        {C{-1, 1}, {{{-1, 0}, {-1, 1}, {0, 1}}, {{0, 1}, {0, 0}, {-1, 0}}}},
        {C{0, 1}, {{{-1, 1}, {0, 1}, {1, 0}}, {{1, 0}, {0, 0}, {-1, 1}}}},
        {C{1, 0}, {{{0, 1}, {1, 0}, {1, -1}}, {{1, -1}, {0, 0}, {0, 1}}}},
    };
    std::set<C, Less> ends;
    // The end is drawn at random, so many seeds are tried and the ends met are collected;
    // otherwise a generator stuck on one end would pass.
    for (uint32_t seed = 1; seed <= 60; ++seed) {
        platform::Random::InitState(seed);
        Layout layout = CellManager::GenerateRandomField(1, 0, 0, 0, 0, false, false);
        ASSERT_EQ(layout.OpponentPylons.size(), 1u);
        const C end = layout.OpponentPylons[0];
        ASSERT_TRUE(expected.count(end)) << "the end base at " << end.X << "," << end.Y;
        ends.insert(end);
        EXPECT_EQ(layout.PlayerPylons, std::vector<C>{C(0, 0)});
        EXPECT_EQ(layout.PlayerBaseline, expected.at(end).first);
        EXPECT_EQ(layout.OpponentBaseline, expected.at(end).second);
    }
    EXPECT_EQ(ends.size(), 3u) << "all three ends are drawn";
}

TEST(RandomField, TheOpponentBaselineTurnsTowardsTheStart) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        platform::Random::InitState(seed);
        Layout layout = CellManager::GenerateRandomField(6, 2, 0.5f, 0.1f, 0, false, false);
        const C end = layout.OpponentPylons[0];
        EXPECT_EQ(AxialCoordinates::Distance({0, 0}, end), 6);
        // A cell next to the end base is 5, 6 or 7 away from the start. The limit of 6 rules out
        // the cells behind the base, and the next loop does the same for the player's line.
        for (C c : layout.OpponentBaseline) EXPECT_LE(AxialCoordinates::Distance({0, 0}, c), 6) << "seed " << seed;
        for (C c : layout.PlayerBaseline) EXPECT_LE(AxialCoordinates::Distance(end, c), 6) << "seed " << seed;
    }
}

TEST(RandomField, GrowthNeverTouchesTheRingsAroundTheBasesAndTheMiraclePoolSparesThem) {
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        platform::Random::InitState(seed);
        Layout layout = CellManager::GenerateRandomField(8, 3, 1.0f, 0.2f, 0, false, false);
        const C start{0, 0}, end = layout.OpponentPylons[0];
        // The set drops repeated coordinates, so equal sizes mean that the list holds none.
        std::set<C, Less> unique(layout.Cells.begin(), layout.Cells.end());
        EXPECT_EQ(unique.size(), layout.Cells.size()) << "no coordinate twice";
        for (C c : layout.PlayerBaseline) EXPECT_TRUE(Has(layout.Cells, c));
        for (C c : layout.OpponentBaseline) EXPECT_TRUE(Has(layout.Cells, c));
        EXPECT_FALSE(layout.MiraclePool.empty());
        for (C c : layout.MiraclePool) {
            EXPECT_NE(c, start);
            EXPECT_NE(c, end);
            EXPECT_FALSE(Has(layout.PlayerBaseline, c) || Has(layout.OpponentBaseline, c));
        }
        // The conversion cuts the fraction off: 47 cells would give 0.2 * 47 = 9.4 and so 9
        // locations.
        EXPECT_EQ(layout.TacticalLocationCount, static_cast<int>(0.2f * static_cast<float>(layout.Cells.size())));
    }
}

// Three turns of a sixth make a half turn, which maps each coordinate to its negative, such as
// (2,-1) to (-2,1). The lists are compared in order, so turning must neither reorder them nor
// change the draws.
TEST(RandomField, RotationTurnsEveryList) {
    platform::Random::InitState(11);
    Layout plain = CellManager::GenerateRandomField(5, 2, 0.5f, 0.2f, 0, true, true);
    // The generator draws from one shared random state, so it is set to the same seed again before
    // the second call; without that the two fields would differ in shape.
    platform::Random::InitState(11);
    Layout turned = CellManager::GenerateRandomField(5, 2, 0.5f, 0.2f, 3, true, true);
    auto negate = [](std::vector<C> list) {
        for (C& c : list) c = -c;
        return list;
    };
    EXPECT_EQ(turned.Cells, negate(plain.Cells));
    EXPECT_EQ(turned.OpponentPylons, negate(plain.OpponentPylons));
    EXPECT_EQ(turned.PlayerBaseline, negate(plain.PlayerBaseline));
    EXPECT_EQ(turned.MiraclePool, negate(plain.MiraclePool));
}

// The result holds only the gaps found, not the cells passed in: the full ring gives just its
// centre.
TEST(HoleFilling, TakesOnlyGapsEnclosedOnAllSixSides) {
    std::vector<C> ring = platform::hexgrid::Ring({0, 0}, 1);
    EXPECT_EQ(CellManager::FillHoles(ring), std::vector<C>{C(0, 0)});
    ring.pop_back();
    EXPECT_TRUE(CellManager::FillHoles(ring).empty()) << "five neighbours do not enclose a gap";
}

class GrowField : public BuildFixture {};

TEST_F(GrowField, AFieldOfOnlyBaselineAndPylonCellsGrowsNothingButFillsItsGaps) {
    Build("field_extend");  // (0,0) becomes a baseline cell; (2,0), (3,0) seed the growth
    // Turns every cell left over into an opponent baseline cell, so no seed for growth remains and
    // even a chance of 1 adds nothing.
    for (auto& [c, cell] : *CellManager::Instance().AllCells)
        if (!cell->IsPlayerBaseLine()) cell->SetOpponentBaseLine(true);
    Layout layout = CellManager::Instance().GrowRandomField(3, 1.0f, 0.5f);
    EXPECT_TRUE(layout.Cells.empty());
    EXPECT_EQ(layout.TacticalLocationCount, 0);
    EXPECT_TRUE(layout.PlayerPylons.empty() && layout.PlayerBaseline.empty() && layout.MiraclePool.empty());
}

TEST_F(GrowField, FullChanceGrowsEveryNeighbourButThoseOfPylons) {
    Build("field_three_pylons");  // (0,0) with pylons at (1,0), (0,1), (-1,1)
    Layout layout = CellManager::Instance().GrowRandomField(1, 1.0f, 0.5f);
    std::vector<C> grown;
    // Works out the expected cells in direction order, the order in which the growth must list
    // them. Of the six neighbours of (0,0) only (0,-1) is not beside a pylon, being 2 away from
    // all three, so one cell grows and the location count is 0.5 cut down to 0.
    for (C d : platform::hexgrid::Directions) {
        C x = C{0, 0} + d;
        bool nearPylon = false;
        for (C p : {C{1, 0}, C{0, 1}, C{-1, 1}}) nearPylon |= AxialCoordinates::Distance(x, p) == 1;
        if (!nearPylon) grown.push_back(x);
    }
    EXPECT_EQ(layout.Cells, grown);
    EXPECT_EQ(layout.TacticalLocationCount, static_cast<int>(0.5f * static_cast<float>(grown.size())));
}

}  // namespace
}  // namespace battlefield_test
