// The galaxy as a graph: lookups by place and index, links made once and taken down with their
// nodes, and a map that stands is not built twice.
#include <gtest/gtest.h>

#include "GalaxyFixture.h"
#include "core/Factory.h"

namespace {

// Works on a 3 by 3 map, small enough to name its nodes by row and column.
class Graph : public GalaxyFixture {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        Galaxy()->Diameter = MyInt::From(3);
        ASSERT_TRUE(Generate("test_galaxy", 1));
    }
};

TEST_F(Graph, LookupsOutsideTheRowsFindNothing) {
    // One step past each edge; valid rows and columns run from 0 to 2.
    const std::pair<int, int> outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 3}};
    for (auto [row, col] : outside) EXPECT_EQ(At(row, col), nullptr) << row << ", " << col;
    // Indexes run row by row: row 2, column 2 is 2 * 3 + 2 = 8.
    EXPECT_EQ(Map().GetNode(8), At(2, 2));
    EXPECT_EQ(Map().GetNode(99), nullptr);
    // The search for a single node answers null when nothing matches, while the list search
    // answers an empty list.
    EXPECT_EQ(Map().GetNodes([](StarNode* n) { return n->Index > 99; }), nullptr);
    EXPECT_TRUE(Map().GetMatchedStarNodes([](StarNode* n) { return n->Index > 99; }).empty());
    EXPECT_EQ(Map().GetNodesCount(), 9);
}

TEST_F(Graph, APairIsLinkedOnceWhicheverEndAsks) {
    StarNode *a = At(1, 0), *b = At(1, 2);
    // Both ends start without links, so the counts below come only from the two calls that follow.
    a->ClearLinks();
    b->ClearLinks();
    a->AddLinkedNode(b, "test_link_normal");
    b->AddLinkedNode(a, "test_link_normal");
    EXPECT_EQ(a->Links.size(), 1u);
    EXPECT_EQ(b->Links.size(), 1u);
    EXPECT_EQ(a->Links.front(), b->Links.front());
    // The first caller stays the source; the call from the other end adds nothing.
    EXPECT_EQ(a->Links.front()->Source, a);
}

TEST_F(Graph, ReturningNodesToThePoolTakesTheirLinksAlong) {
    StarNode* start = At(0, 0);
    StarNode* next = start->GetLinkedStarNodes().front();
    // Taken before the node is destroyed, because the start node's list is empty afterwards.
    StarLink* link = start->Links.front();
    Factory::Instance().Destroy(next->transform());
    EXPECT_FALSE(link->IsActive);
    EXPECT_TRUE(start->Links.empty()) << "no dangling entry on the other end";
    // Destroying a node whose links are already gone must work too.
    Factory::Instance().Destroy(start->transform());
    EXPECT_TRUE(start->Links.empty());
}

TEST_F(Graph, AStandingMapIsNotBuiltAgain) {
    StarNode* start = At(0, 0);
    bool called = false;
    Map().InitStarNodes("test_galaxy", true, [&] { called = true; });
    EXPECT_TRUE(called) << "called back at once";
    EXPECT_EQ(At(0, 0), start);
    // Lets some frames pass, so that a rebuild started late would show up as well.
    Frames(5);
    EXPECT_EQ(At(0, 0), start);
}

}  // namespace
