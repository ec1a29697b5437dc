// The four layouts as a player's new galaxy has them: which nodes exist, where they stand, how they
// link, and that the centre node stands apart.
#include <gtest/gtest.h>

#include <cmath>

#include "GalaxyFixture.h"

namespace {

// Builds galaxies under fixed seeds and checks the maps against the rules of their layout. The
// parameterised test writes a case's type and diameter into the galaxy's config row, calls
// Generate with the seed, tests what all layouts share, then branches on the type. The fixture's
// At, Nodes and Map read the generated map, so config changes have to come before Generate and
// checks after it. The plain tests cover an unknown type, repeatability under one seed and a walk
// that cannot reach its goal.
struct LayoutCase {
    const char* type;
    int diameter;
    uint32_t seed;
};

// gtest needs unique names of letters, digits and underscores, so diameter and seed both go in:
// {"Circular", 7, 2} becomes Circular7Seed2, apart from Circular8Seed2.
std::string Name(const ::testing::TestParamInfo<LayoutCase>& info) {
    return std::string(info.param.type) + std::to_string(info.param.diameter) + "Seed" + std::to_string(info.param.seed);
}

class Layouts : public GalaxyFixture, public ::testing::WithParamInterface<LayoutCase> {};

// A null node ends this helper before the dereference, but ASSERT returns from the helper only;
// the calling test runs on.
void ExpectAt(const StarNode* node, float x, float z) {
    ASSERT_NE(node, nullptr);
    const auto p = node->transform()->position();
    EXPECT_NEAR(p.x, x, 0.01f);
    EXPECT_NEAR(p.y, 0, 0.01f);
    EXPECT_NEAR(p.z, z, 0.01f);
}

// Asks both ends, so a link known to one node only counts as missing; a null node gives false
// instead of a crash.
bool Linked(const StarNode* a, const StarNode* b) {
    return a && b && a->IsLinkedTo(b) && b->IsLinkedTo(a);
}

TEST_P(Layouts, BuildTheirNodesLinksAndCentre) {
    const LayoutCase c = GetParam();
    auto galaxy = Galaxy();
    galaxy->Type = MyString::From(c.type);
    galaxy->Diameter = MyInt::From(c.diameter);
    ASSERT_TRUE(Generate("test_galaxy", c.seed));
    const std::string type = c.type;
    const auto& rows = Map().StarNodes;
    StarNode* start = At(0, 0);
    ASSERT_NE(start, nullptr);
    auto centre = Map().GetCenterAreaNodes();
    ASSERT_TRUE(centre && centre->size() == 1u);
    StarNode* middle = centre->front();
    ExpectAt(middle, 0, 0);
    EXPECT_TRUE(middle->IsOrphan()) << "the centre node has no link";
    // The largest int stands for "no chain of links leads here"; GetDistance gives the same value
    // for the centre.
    EXPECT_EQ(middle->Depth, 2147483647);
    // Every slot holds the node of its coordinate.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t col = 0; col < rows[r].size(); ++col) {
            // Rows can differ in length, as in DoubleHelix, so Col is the slot within its own row.
            EXPECT_EQ(rows[r][col]->Coordinate.Row, static_cast<int>(r));
            EXPECT_EQ(rows[r][col]->Coordinate.Col, static_cast<int>(col));
        }
    // Every node but the centre hangs together with the start node.
    EXPECT_EQ(Reached(start).size(), Nodes().size() - 1);
    EXPECT_EQ(start->Status, EStarNodeStatus::Exposed);

    if (type == "Rect") {
        ASSERT_EQ(rows.size(), 5u);
        EXPECT_EQ(Map().GetNodesCount(), 25);
        // Indices run row by row: the node at row 2, column 3 has index 3 + 5 * 2 = 13.
        for (int r = 0; r < 5; ++r)
            for (int col = 0; col < 5; ++col) EXPECT_EQ(At(r, col)->Index, col + 5 * r);
        // Opposite corners of the grid lie on the z axis with the centre at the origin, so the
        // square stands on its corner.
        ExpectAt(start, 0, -2500);
        ExpectAt(At(4, 4), 0, 2500);
        EXPECT_EQ(middle, At(2, 2));
        EXPECT_EQ(start->Links.size(), 1u) << "the start node keeps one link";
        // All 24 are already known to be connected; 23 links is the least that can do this, so one
        // more would mean a loop.
        EXPECT_EQ(LinkCount(), 23) << "at chance 0 the 24 linked nodes form a tree";
    } else if (type == "DoubleHelix") {
        std::vector<size_t> lengths;
        for (const auto& row : rows) lengths.push_back(row.size());
        // Two 3x3 squares share the centre slot: 9 + 9 - 1 = 17 nodes, and the middle row takes 3
        // + 3 - 1 = 5.
        EXPECT_EQ(lengths, (std::vector<size_t>{3, 3, 5, 3, 3}));
        EXPECT_EQ(middle, At(2, 2));
        // Lower square: rows 0-2 up to grid column 2; upper square: rows 2-4 from grid column 2.
        auto isLower = [](const StarNode* n) { return n->Coordinate.Row < 2 || (n->Coordinate.Row == 2 && n->Coordinate.Col < 2); };
        int bridges = 0;
        // Each link shows up from both of its ends; counting only the lower-to-upper direction
        // counts it once. The centre falls on the upper side but has no links, so it adds nothing.
        for (StarNode* n : Nodes())
            for (StarNode* other : n->GetLinkedStarNodes())
                if (isLower(n) && !isLower(other)) ++bridges;
        EXPECT_EQ(bridges, 2);
    } else if (type == "Circular") {
        const int d = c.diameter;
        // Diameter 7 gives 12 rows: the start in row 0, the left arm in rows 1 to 5, the centre in
        // row 6 and the right arm in rows 7 to 11.
        ASSERT_EQ(static_cast<int>(rows.size()), 2 * d - 2);
        EXPECT_EQ(middle, At(d - 1, 0));
        // The ring: start, the left arm, across to the right arm's end, back down to the start.
        std::vector<StarNode*> ring{start};
        for (int r = 1; r <= d - 2; ++r) ring.push_back(At(r, 0));
        // Runs downwards because the arms meet at their far ends: at diameter 7, row 5 links to
        // row 11, and row 7 links back to the start.
        for (int r = 2 * d - 3; r >= d; --r) ring.push_back(At(r, 0));
        // The modulo closes the ring by pairing the last node with the start.
        for (size_t i = 0; i < ring.size(); ++i)
            EXPECT_TRUE(Linked(ring[i], ring[(i + 1) % ring.size()])) << "ring step " << i;
        // No two nodes share a place: the arms end on rows of their own at every diameter.
        const auto nodes = Nodes();
        // Compares each pair once, by distance in the x-z plane.
        for (size_t i = 0; i < nodes.size(); ++i)
            for (size_t j = i + 1; j < nodes.size(); ++j) {
                const auto a = nodes[i]->transform()->position(), b = nodes[j]->transform()->position();
                EXPECT_GT(std::hypot(a.x - b.x, a.z - b.z), 100.0f) << nodes[i]->Index << " and " << nodes[j]->Index;
            }
    } else if (type == "Line") {
        ASSERT_EQ(rows.size(), 6u);
        EXPECT_EQ(middle, At(5, 0));
        EXPECT_EQ(rows[5].size(), 1u) << "the last row gets no side node";
        int withSide = 0;
        for (int r = 0; r <= 4; ++r) {
            EXPECT_LE(rows[static_cast<size_t>(r)].size(), 2u);
            // The comparison adds 1 or 0, so of the five rows before the centre exactly one ends
            // up without a side node.
            withSide += rows[static_cast<size_t>(r)].size() == 2u;
        }
        EXPECT_EQ(withSide, 4) << "4 side nodes in 4 different rows";
        ExpectAt(start, 0, -2500);
    }
}

INSTANTIATE_TEST_SUITE_P(StarMap, Layouts,
                         ::testing::Values(LayoutCase{"Rect", 5, 1}, LayoutCase{"Rect", 5, 2}, LayoutCase{"Rect", 5, 3},
                                           LayoutCase{"Rect", 5, 4}, LayoutCase{"DoubleHelix", 5, 1},
                                           LayoutCase{"DoubleHelix", 5, 2}, LayoutCase{"Circular", 7, 1},
                                           LayoutCase{"Circular", 7, 2}, LayoutCase{"Circular", 8, 1},
                                           LayoutCase{"Circular", 8, 2}, LayoutCase{"Line", 6, 1},
                                           LayoutCase{"Line", 6, 2}),
                         Name);

TEST_F(GalaxyFixture, AnUnknownTypeSavesAnEmptyMapAndCallsBack) {
    // A leftover record makes the later empty check meaningful: it passes only if generating drops
    // old records.
    SaveData::Data->StarNodeData.push_back(std::make_shared<StarNodeData>());
    Galaxy()->Type = MyString::From("Spiral");
    // Generate still succeeds here; the unknown type shows only in the empty map and the error
    // line.
    ASSERT_TRUE(Generate("test_galaxy", 1));
    EXPECT_EQ(Map().GetNodesCount(), 0);
    EXPECT_TRUE(SaveData::Data->StarNodeData.empty());
    EXPECT_TRUE(HasError("Spiral"));
}

TEST_F(GalaxyFixture, OneSeedTwiceGivesEqualRecords) {
    // A chance above 0 lets links beyond the bare tree be drawn, so they come under the comparison
    // too.
    Galaxy()->ConnectionPossibility = MyFloat::From(0.4f);
    auto records = [&] {
        EXPECT_TRUE(Generate("test_galaxy", 7));
        std::vector<std::string> out;
        for (const auto& r : SaveData::Data->StarNodeData) {
            std::string line = fmt::format("{} {} {} {:.3f} {:.3f} d{} s{} e{}", r->Index, r->Row, r->Col, r->Position.x,
                                           r->Position.z, r->Depth, static_cast<int>(r->Status), r->EventID);
            // Links stay in stored order, so even a different linking order under the same seed
            // counts as a difference.
            for (int i : r->LinkedNodeIDs) line += fmt::format(" {}", i);
            out.push_back(line);
        }
        return out;
    };
    const auto first = records();
    // Two empty lists would also be equal, so the size is checked first.
    EXPECT_EQ(first.size(), 25u);
    // Generates a second time in the same process; state carried over from the first run would
    // show up here.
    EXPECT_EQ(records(), first);
}

TEST_F(GalaxyFixture, AWalkWithNoUpperNeighbourStopsWithAnErrorLine) {
    Galaxy()->Diameter = MyInt::From(3);
    ASSERT_TRUE(Generate("test_galaxy", 1));
    // From the top row nothing leads further up: the walk ends there instead of running forever.
    auto path = Map().GetMainLine(At(2, 2), At(0, 0), nullptr);
    // At diameter 3 the corner (2, 2) has index 2 + 3 * 2 = 8, the node the error must name. The
    // path keeps only the node where the walk began.
    EXPECT_EQ(path, std::vector<StarNode*>{At(2, 2)});
    EXPECT_TRUE(HasError("galaxy \"test_galaxy\"")) << "the galaxy is named";
    EXPECT_TRUE(HasError("node 8")) << "the node is named";
}

}  // namespace
