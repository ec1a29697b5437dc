// Where a shot's path bends: control points placed along and beside the line from source to target,
// with their scatter, and the point lists carriers hand to the path tween.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/JsonStruct.h"
#include "data/MyFloat.h"
#include "data/cells/ControlPoint.h"
#include "platform/engine/Random.h"
#include "units/CurveControlPoints.h"

using platform::Vector3;

namespace {

// With both radii left at 0 the point has no scatter, so its position can be compared with an
// exact expectation.
ControlPoint Point(float per, Vector3 offset, float radius = 0, float maxRadius = 0) {
    return ControlPoint(MyFloat::From(per), offset, MyFloat::From(radius), MyFloat::From(maxRadius));
}

// Turning an offset works in floats, so each axis gets a small tolerance instead of an exact
// comparison.
void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

struct OffsetCase {
    const char* name;
    Vector3 source, target, offset, expected;
};

// The offset is given in the shot's own frame: x to its right, y up, z ahead. Flying east from 0
// to 4, the middle is (2, 0, 0) and right is negative z, so (1, 0, 0) lands on (2, 0, -1). With
// equal ends there is no direction to turn by, and the offset is added as it stands.
TEST(ControlPointPosition, OffsetTurnsWithTheTravelDirection) {
    const std::vector<OffsetCase> cases = {
        {"up from the middle", {0, 0, 0}, {0, 0, 4}, {0, 2, 0}, {0, 2, 2}},
        {"right, flying north", {0, 0, 0}, {0, 0, 4}, {1, 0, 0}, {1, 0, 2}},
        {"right, flying east", {0, 0, 0}, {4, 0, 0}, {1, 0, 0}, {2, 0, -1}},
        {"right, flying south", {0, 0, 4}, {0, 0, 0}, {1, 0, 0}, {-1, 0, 2}},
        {"right, flying west", {4, 0, 0}, {0, 0, 0}, {1, 0, 0}, {2, 0, 1}},
        {"forward runs along the line", {0, 0, 0}, {4, 0, 0}, {0, 0, 1}, {3, 0, 0}},
        {"same source and target keep the offset", {1, 0, 1}, {1, 0, 1}, {1, 0, 0}, {2, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectNear(Point(0.5f, c.offset).CalculatePos(c.source, c.target), c.expected);
    }
    // Outside 0 to 1 the point extrapolates along the line.
    ExpectNear(Point(1.5f, {}).CalculatePos({0, 0, 0}, {0, 0, 4}), {0, 0, 6});
}

TEST(ControlPointPosition, ScatterStaysInItsShellOrBall) {
    // A fixed seed makes the 500 draws the same on every run.
    platform::Random::InitState(7);
    const Vector3 centre{0, 0, 2};
    float nearestShell = 1e9f, furthestShell = 0, furthestBall = 0;
    bool moved = false;
    for (int i = 0; i < 500; ++i) {
        // Radius 1 with maximum 3 scatters in a shell: never nearer to the centre than 1, never
        // further than 3.
        float shell = Vector3::Distance(Point(0.5f, {}, 1, 3).CalculatePos({0, 0, 0}, {0, 0, 4}), centre);
        nearestShell = std::min(nearestShell, shell);
        furthestShell = std::max(furthestShell, shell);
        // A maximum below the radius sets no shell. The point may then fall anywhere in a ball of
        // radius 3, the centre included, so only the upper bound is checked.
        float ball = Vector3::Distance(Point(0.5f, {}, 3, 1).CalculatePos({0, 0, 0}, {0, 0, 4}), centre);
        furthestBall = std::max(furthestBall, ball);
        moved |= ball > 0;
    }
    EXPECT_GE(nearestShell, 1 - 1e-4f);
    EXPECT_LE(furthestShell, 3 + 1e-4f);
    EXPECT_LE(furthestBall, 3 + 1e-4f);
    // Without this, a ball that never scattered would also pass the upper bound.
    EXPECT_TRUE(moved);
}

TEST(ControlPointCell, ReadsTwoToFourEntriesAndNothingElse) {
    // Only the percentage and the offset are given; the radii may be left out.
    auto shortCell = ControlPoint::__Create(JsonStruct::Parse("[0.25, [1, 2, 3]]"));
    ASSERT_NE(shortCell, nullptr);
    EXPECT_FLOAT_EQ(MyFloat::ToFloat(shortCell->LocationPercentage), 0.25f);
    EXPECT_EQ(shortCell->Offset, (Vector3{1, 2, 3}));
    // No radius: the same position every time.
    Vector3 first = shortCell->CalculatePos({0, 0, 0}, {0, 0, 4});
    EXPECT_EQ(shortCell->CalculatePos({0, 0, 0}, {0, 0, 4}), first);

    // The offset may be an object with named axes as well as a list of three numbers.
    auto full = ControlPoint::__Create(JsonStruct::Parse(R"([0.5, {"x": 0, "y": 1, "z": 0}, 1, 2])"));
    ASSERT_NE(full, nullptr);
    EXPECT_EQ(full->Offset, (Vector3{0, 1, 0}));
    EXPECT_FLOAT_EQ(MyFloat::ToFloat(full->RandomSphereRadius), 1);
    EXPECT_FLOAT_EQ(MyFloat::ToFloat(full->MaxRandomSphereRadius), 2);

    // A bare string is no list of entries, so the result is null and callers have to check for it.
    EXPECT_EQ(ControlPoint::__Create(JsonStruct::Parse("\"0.5\"")), nullptr);
}

TEST(CarrierPath, ControlPointsLieBetweenTheGroundPointsOfTheEnds) {
    std::vector<std::shared_ptr<ControlPoint>> bends = {
        std::make_shared<ControlPoint>(Point(0.5f, {0, 4, 0}))};
    const Vector3 source{0, 3, 0}, target{0, 1, 8};
    auto both = CurveControlPoints::GetPathPoints(source, target, bends, true, true);
    ASSERT_EQ(both.size(), 3u);
    EXPECT_EQ(both[0], source);
    // The ends are first dropped to height 0, giving the middle (0, 0, 4), and the offset lifts it
    // to y = 4. Measured from the raised line, whose middle is at height 2, it would be 6.
    ExpectNear(both[1], {0, 4, 4});  // 4 above the ground, not above the raised line
    EXPECT_EQ(both[2], target);
    // The two flags decide whether source and target are in the list. Leaving out the source keeps
    // the bend and the target.
    EXPECT_EQ(CurveControlPoints::GetPathPoints(source, target, bends, false, true).size(), 2u);
    EXPECT_TRUE(CurveControlPoints::GetPathPoints(source, target, {}, false, false).empty());
}

TEST(CarrierPath, CubicBezierListsAreRearrangedForTheTweenAndOthersKept) {
    const Vector3 S{0, 0, 0}, C{1, 1, 1}, D{2, 2, 2}, T{3, 0, 3};
    std::vector<Vector3> one = {S, C, T};
    CurveControlPoints::ArrangeForPathType(one, platform::PathType::CubicBezier);
    // The target moves ahead of its two control points. With a single bend the source fills the
    // place of the first one, so the list ends in T, S, C; with two bends it ends in T, C, D.
    EXPECT_EQ(one, (std::vector<Vector3>{S, S, T, S, C}));

    std::vector<Vector3> two = {S, C, D, T};
    CurveControlPoints::ArrangeForPathType(two, platform::PathType::CubicBezier);
    EXPECT_EQ(two, (std::vector<Vector3>{S, S, S, T, C, D}));

    std::vector<Vector3> kept = {S, C, T};
    CurveControlPoints::ArrangeForPathType(kept, platform::PathType::CatmullRom);
    EXPECT_EQ(kept, (std::vector<Vector3>{S, C, T}));
    std::vector<Vector3> none;
    // An empty list has no first or last point to read, so it must come back empty.
    CurveControlPoints::ArrangeForPathType(none, platform::PathType::CubicBezier);
    EXPECT_TRUE(none.empty());
}

}  // namespace
