/*
 * Checks tweens that drive a transform: moves, turns, scales, punches, shakes and paths, and how
 * tweens are found and removed through their target. A fixture makes one object and steps
 * quarter-second frames, which some tests shorten to sample a curve finely. Tests start a tween,
 * step frames and compare the transform with values worked out by hand. Angles are compared as
 * rotations or as gaps on the circle where reading them back may wrap. A second fixture does the
 * same for turning towards a point and for endless turns.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
class TransformTweens : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SetDelta(0.25f);
        go = GameObject::Create("mover");
        t = go->transform();
    }
    GameObject* go = nullptr;
    Transform* t = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(TransformTweens, MovesRotatesAndScalesInWorldAndLocalSpace) {
    auto* parent = GameObject::Create("parent")->transform();
    parent->SetPosition({10, 0, 0});
    // With false the local position is kept, so the child now stands at the parent's (10, 0, 0).
    t->SetParent(parent, false);
    Tween::Move(t, {10, 4, 0}, 1).SetEase(Ease::Linear);
    Tween::LocalMoveZ(t, 8, 1).SetEase(Ease::Linear);  // one axis, alongside the other move
    Tween::Rotate(t, {0, 90, 0}, 1).SetEase(Ease::Linear);
    Tween::Scale(t, 3, 1).SetEase(Ease::Linear);
    Frames(2);
    // Move aims at z 0, but z must follow LocalMoveZ: half of 8 is 4, as the parent adds nothing
    // on that axis.
    ExpectNear(t->position(), {10, 2, 4});
    EXPECT_NEAR(t->eulerAngles().y, 45, 0.01f);
    ExpectNear(t->localScale(), {2, 2, 2});
    Frames(2);
    // The parent's 10 on x drops out in local space.
    ExpectNear(t->localPosition(), {0, 4, 8});
    EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::Euler(0, 90, 0)), 0, 0.01f);
}

TEST_F(TransformTweens, BeyondThreeSixtySpinsAndScaleFromComesBack) {
    std::vector<float> angles;
    // 720 degrees over four frames is 180 a frame. Angles are read back within one turn, so the
    // 360 of the second frame shows as 0.
    Tween::LocalRotate(t, {0, 0, 720}, 1, RotateMode::FastBeyond360).SetEase(Ease::Linear).OnUpdate([&] {
        angles.push_back(t->localEulerAngles().z);
    });
    t->SetLocalScale({2, 2, 2});
    // The current scale becomes the end, so it must be set before this call; the object jumps to
    // the given scale at once.
    Tween::ScaleFrom(t, {0, 0, 0}, 1).SetEase(Ease::Linear);
    ExpectNear(t->localScale(), {0, 0, 0});
    Frames(4);
    ASSERT_EQ(angles.size(), 4u);
    EXPECT_NEAR(angles[0], 180, 0.01f);
    EXPECT_NEAR(angles[1], 0, 0.01f);  // a full turn at half time
    ExpectNear(t->localScale(), {2, 2, 2});
}

TEST_F(TransformTweens, PunchAndShakeSettleBackWhereTheyStarted) {
    t->SetLocalPosition({1, 2, 3});
    float furthest = 0;
    Tween::PunchPosition(t, {0, 2, 0}, 1).OnUpdate([&] {
        furthest = std::max(furthest, (t->localPosition() - Vector3{1, 2, 3}).Magnitude());
    });
    // Short steps, so that the peak of the swing isn't missed between frames. 20 frames are 0.4
    // seconds, and 40 more reach 1.2, past the end.
    SetDelta(0.02f);
    Frames(20);
    EXPECT_GT(furthest, 0.5f);
    Frames(40);
    ExpectNear(t->localPosition(), {1, 2, 3});

    Tween::ShakePosition(t, 0.5f, {1, 1, 1});
    // 0.2 seconds into a shake of 0.5; the 20 frames further down bring it to 0.6, when it must be
    // back at rest.
    Frames(10);
    EXPECT_GT((t->localPosition() - Vector3{1, 2, 3}).Magnitude(), 0.0f);
    Frames(20);
    ExpectNear(t->localPosition(), {1, 2, 3});
}

TEST_F(TransformTweens, CatmullRomPathPassesThroughItsWaypointsAndEndsOnTheLast) {
    const std::vector<Vector3> points{{2, 0, 0}, {2, 0, 2}, {0, 1, 3}, {-2, 0, 3}};
    // Starts far larger than any real distance, so the first sample replaces it.
    std::vector<float> closest(points.size(), 1e9f);
    // Two seconds make 400 frames. The straight legs alone add up to about 8.7 units, so a frame
    // moves a little over 0.02 and a sample should fall within about half of that from a waypoint.
    SetDelta(0.005f);
    Tween::Path(t, points, 2.0f, {}).SetEase(Ease::Linear).OnUpdate([&] {
        for (size_t i = 0; i < points.size(); ++i)
            closest[i] = std::min(closest[i], Vector3::Distance(t->position(), points[i]));
    });
    Frames(400);
    for (size_t i = 0; i < points.size(); ++i) EXPECT_LT(closest[i], 0.02f) << "waypoint " << i;
    EXPECT_EQ(t->position(), points.back());
    EXPECT_EQ(Tween::ActiveCount(), 0);
}

TEST_F(TransformTweens, PathsMoveAtConstantSpeedAndCanFaceAhead) {
    // The anchors are unevenly spaced, about 4, 1 and 6.4 apart. Giving each segment the same
    // share of the time would make the steps differ widely. Unlike Tween::Path, which begins at
    // the transform's position, this takes the start as its first point.
    TweenPath curve({{0, 0, 0}, {4, 0, 0}, {4, 0, 1}, {0, 0, 6}}, PathType::CatmullRom, 20, false);
    float previous = 0;
    Vector3 last = curve.PointAt(0);
    for (int i = 1; i <= 50; ++i) {
        Vector3 p = curve.PointAt(static_cast<float>(i) / 50);
        float step = Vector3::Distance(p, last);
        // The first step has no earlier one to be compared with.
        if (i > 1) {
            EXPECT_NEAR(step, previous, previous * 0.1f) << "sample " << i;
        }
        previous = step;
        last = p;
    }
    EXPECT_EQ(curve.AnchorFractions().size(), 4u);

    PathOptions opts;
    opts.type = PathType::Linear;
    opts.lookAhead = 0.01f;
    // From the origin the path is 4 up z, then 4 along x: 8 units in 2 seconds, or one a frame.
    // Two frames are on the first leg and six on the second.
    Tween::Path(t, {{0, 0, 4}, {4, 0, 4}}, 2.0f, opts).SetEase(Ease::Linear);
    Frames(2);
    ExpectNear(t->position(), {0, 0, 2});
    ExpectNear(t->forward(), {0, 0, 1});
    Frames(4);
    ExpectNear(t->position(), {2, 0, 4});
    ExpectNear(t->forward(), {1, 0, 0});
    Frames(2);
    ExpectNear(t->forward(), {1, 0, 0});  // at the end it keeps the last heading

    PathOptions loop;
    loop.type = PathType::Linear;
    // Adds a leg from the last waypoint back to the start, which here is where the previous path
    // ended.
    loop.closed = true;
    // From (4, 0, 4): a triangle of sides 2, 2 and 2.83; half its length is 1.41 up the second side.
    Tween::Path(t, {{2, 0, 4}, {2, 0, 6}}, 1.0f, loop).SetEase(Ease::Linear);
    Frames(2);
    ExpectNear(t->position(), {2, 0, 5.4142f}, 1e-3f);
    Frames(2);
    ExpectNear(t->position(), {4, 0, 4});  // closed: back at the start
}

TEST_F(TransformTweens, BezierPathsUseControlTriplesAndBadOnesFallBackToLines) {
    // The triple is end, control, control. Both controls are 2 up, so the middle of the curve is
    // 1.5 up. No ease is set, so the check below asks only for more than 0.5.
    Tween::Path(t, {{2, 0, 0}, {0, 2, 0}, {2, 2, 0}}, 1.0f, {.type = PathType::CubicBezier});
    Frames(2);
    EXPECT_GT(t->position().y, 0.5f);  // bulges toward the controls
    Frames(2);
    EXPECT_EQ(t->position(), (Vector3{2, 0, 0}));

    // Two points don't make a triple. The error is logged on the first frame, not at this call,
    // and the path then runs as straight lines to its last point.
    Tween::Path(t, {{0, 0, 0}, {5, 0, 0}}, 1.0f, {.type = PathType::CubicBezier});
    EXPECT_EQ(Errors(), 0);
    Frame();
    EXPECT_EQ(Errors(), 1);
    Frames(3);
    EXPECT_EQ(t->position(), (Vector3{5, 0, 0}));
}

TEST_F(TransformTweens, KillByTargetTakesEveryTweenOfThatTargetOnly) {
    auto* other = GameObject::Create("other")->transform();
    float v = 0;
    Tween::Move(t, {5, 0, 0}, 1);
    Tween::Scale(t, 2, 1);
    // A GameObject and its Transform are separate targets: killing by the transform leaves this
    // tween for the second Kill.
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetTarget(go);
    auto keep = Tween::Move(other, {5, 0, 0}, 1);
    // This tween has an id but no target set, so the kills by target pass it over.
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetId("fade");
    Frame();
    EXPECT_TRUE(Tween::IsTweening(t));
    EXPECT_EQ(Tween::Kill(t), 2);
    EXPECT_EQ(Tween::Kill(go), 1);
    EXPECT_FALSE(Tween::IsTweening(t));
    EXPECT_EQ(Tween::KillById("fade"), 1);
    EXPECT_TRUE(keep.IsPlaying());
    EXPECT_EQ(Tween::ActiveCount(), 1);
    EXPECT_EQ(Tween::Pause(other), 1);
    EXPECT_FALSE(keep.IsPlaying());
}

// Targets are matched as whole objects, whatever base the pointer is.
class Marker {
public:
    virtual ~Marker() = default;
    int tag = 0;
};
// Component is the second base, so a pointer to it holds a different address from the Widget's.
// The Kill below passes the Widget's own address and matches only if the target was resolved to
// the whole object.
class Widget : public Marker, public Component {};

TEST_F(TransformTweens, ObjectTargetsMatchThroughAnyBasePointer) {
    Widget* w = go->AddComponent<Widget>();
    float v = 0;
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetTarget(static_cast<Component*>(w));
    EXPECT_EQ(Tween::Kill(static_cast<const void*>(w)), 1);
}

TEST_F(TransformTweens, DestroyingTheTargetKillsItsTweensSilently) {
    int completes = 0, kills = 0;
    float v = 0;
    Tween::Move(t, {5, 0, 0}, 1).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Tween::To([&] { return v; }, [&](float x) { v = x; }, 1.0f, 1.0f).SetLink(go);
    auto* other = GameObject::Create("other")->transform();
    auto seq =
        Tween::Sequence().Append(Tween::Move(t, {1, 0, 0}, 0.5f)).Append(Tween::Move(other, {1, 0, 0}, 0.5f));
    Frame();
    Destroy(go);
    // With the frame before the destruction this makes 1.25 seconds, longer than the sequence's
    // two halves.
    Frames(4);
    EXPECT_EQ(completes, 0);
    // The kill callback still runs for a tween whose target is destroyed; the completion callback
    // doesn't.
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Errors(), 0);
    // The sequence goes on with the parts whose targets are still there.
    EXPECT_EQ(other->position(), (Vector3{1, 0, 0}));
    EXPECT_EQ(Tween::ActiveCount(), 0);
}
}  // namespace

namespace {
// The gap between two angles on the circle, in degrees.
float Gap(float a, float b) {
    float d = std::fmod(std::fabs(a - b), 360.0f);
    // Takes the shorter way round: 359 and 1 differ by 358, which gives 2.
    return std::min(d, 360 - d);
}

class TurnTweens : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SetDelta(0.25f);
        t = GameObject::Create("turner")->transform();
    }
    Transform* t = nullptr;
};

TEST_F(TurnTweens, LookAtTurnsToFaceThePointFromWhereTheTransformStands) {
    t->SetPosition({10, 0, 0});
    // The point is straight ahead on z, so the target rotation is the one the transform already
    // has.
    Tween::LookAt(t, {10, 0, 10}, 1).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::identity()), 0, 0.01f) << "already facing +z";
    Tween::LookAt(t, {0, 0, 0}, 1).SetEase(Ease::Linear);
    Frames(2);
    // Turning from +z to -x is 90 degrees, so half way there are 45 left.
    EXPECT_NEAR(Quaternion::Angle(t->rotation(), Quaternion::LookRotation({-1, 0, 0})), 45, 0.05f) << "half way";
    Frames(2);
    ExpectNear(t->forward(), {-1, 0, 0});
    // Standing on the point itself there is nothing to face: the rotation stays.
    t->SetPosition({0, 0, 0});
    // The direction to the point has no length here, so no heading can be taken from it.
    Tween::LookAt(t, {0, 0, 0}, 1);
    Frames(4);
    ExpectNear(t->forward(), {-1, 0, 0});
}

TEST_F(TurnTweens, FullTurnsGoPastThreeSixtyForeverWithoutGrowing) {
    t->SetLocalEulerAngles({0, 0, 90});
    std::vector<float> angles;
    // A turn of -360 a second is -90 a frame, starting from 90. No loops are set here, yet the
    // tween repeats until it is killed.
    auto h = Tween::FullTurns(t, {0, 0, -360}, 1).OnUpdate([&] { angles.push_back(t->localEulerAngles().z); });
    Frames(4);
    ASSERT_EQ(angles.size(), 4u);
    EXPECT_NEAR(Gap(angles[0], 0), 0, 0.01f);    // 90 - 90
    EXPECT_NEAR(Gap(angles[1], 270), 0, 0.01f);  // -90, past the full turn
    EXPECT_NEAR(Gap(angles[2], 180), 0, 0.01f);
    EXPECT_NEAR(Gap(angles[3], 90), 0, 0.01f);   // one whole turn
    // 4000 is a multiple of the four frames in a turn, so the next frame must give the same angle
    // as the very first one, 0. Rounding that piled up over the turns would show as a gap.
    Frames(4000);  // a thousand turns later it still turns, on the same angles
    EXPECT_TRUE(h.IsActive());
    angles.clear();
    Frames(1);
    EXPECT_NEAR(Gap(angles.back(), 0), 0, 0.01f);
    Tween::Kill(t);
    EXPECT_FALSE(h.IsActive());
}
}  // namespace
