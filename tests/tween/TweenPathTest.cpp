// Path tweens as carriers of shots use them: path types by their table names, Bezier segments read as
// (end, control, control), and a speed-based path whose duration follows its length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {

struct PathNameCase {
    std::string name;
    bool known;
    PathType type;
};

TEST(PathTypeNames, TableNamesParseAndOthersLeaveTheTypeAlone) {
    const std::vector<PathNameCase> cases = {
        {"Linear", true, PathType::Linear},
        {"CatmullRom", true, PathType::CatmullRom},
        {"CubicBezier", true, PathType::CubicBezier},
        {"", false, PathType::CatmullRom},
        {"Bezier", false, PathType::CatmullRom},
    };
    for (const auto& c : cases) {
        PathType type = PathType::CatmullRom;
        EXPECT_EQ(TryParsePathType(c.name, type), c.known) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        if (c.known) {
            EXPECT_EQ(PathTypeName(c.type), c.name);
        }
    }
}

TEST(BezierPath, EachSegmentEndsAtTheFirstOfItsTripleAndBendsTowardTheOthers) {
    // From the origin to (4, 0, 0), both controls 3 units up: the middle of the curve is 2.25 up.
    TweenPath curve({{0, 0, 0}, {4, 0, 0}, {0, 3, 0}, {4, 3, 0}}, PathType::CubicBezier, 20, false);
    ASSERT_EQ(curve.Anchors().size(), 2u);
    EXPECT_EQ(curve.Anchors().back(), (Vector3{4, 0, 0}));
    EXPECT_EQ(curve.PointAt(1), (Vector3{4, 0, 0}));
    float highest = 0;
    for (int i = 0; i <= 40; ++i) highest = std::max(highest, curve.PointAt(static_cast<float>(i) / 40).y);
    EXPECT_NEAR(highest, 2.25f, 0.05f);
}

class SpeedBasedPath : public testing_support::WorldFixture {};

TEST_F(SpeedBasedPath, TakesItsLengthOverItsSpeed) {
    SetDelta(0.25f);
    Transform* t = GameObject::Create("shot")->transform();
    bool arrived = false;
    PathOptions options;
    options.type = PathType::Linear;
    // 40 units at 20 per second.
    Tween::Path(t, {{0, 0, 10}, {0, 0, 40}}, 20, options)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .OnComplete([&] { arrived = true; });
    Frames(7);
    EXPECT_FALSE(arrived);
    EXPECT_NEAR(t->position().z, 35, 1e-3f);
    Frame();
    EXPECT_TRUE(arrived);
    EXPECT_EQ(t->position(), (Vector3{0, 0, 40}));
}

}  // namespace
