// The star map's camera rig flies to a node's orbital view and back; the ring shows a node's distance.
#include <gtest/gtest.h>

#include "GalaxyFixture.h"
#include "core/Factory.h"
#include "platform/engine/ParticleSystem.h"
#include "starmap/StrategyCamera.h"

using platform::Quaternion;
using platform::Vector3;

namespace {

// Compares axis by axis, so a failure names the axis that is off. A tolerance of 0 demands exactly
// equal values, which the instant restore relies on.
void ExpectNear(Vector3 a, Vector3 b, float tol = 0.01f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

// Brings the rig to its overview and keeps that pose, so that tests can fly away and compare the
// return with it. Time moves only through Frame and Frames, which lets a test stop in the middle
// of a flight.
class StrategyCameraRig : public GalaxyFixture {
protected:
    void SetUp() override {
        GalaxyFixture::SetUp();
        // At 0.1 per frame a flight of 0.5 takes about five frames: three frames are still under
        // way, seven are past the end.
        SetDelta(0.1f);
        // The rig is off until the star map shows; it remembers its overview on its first frame.
        scene->StrategyCameraGO->SetActive(true);
        Frame();
        rig = scene->StrategyCamera;
        // A fatal failure in SetUp makes the framework skip the test body, so the tests use rig
        // without checking it again.
        ASSERT_NE(rig, nullptr);
        // Read before any flight starts; taken later, these would hold a pose from halfway.
        overviewRot = rig->RotateNode->localRotation();
        overviewOffset = rig->OffsetNode->localPosition();
    }
    StarNode* NodeAt(Vector3 position) {
        platform::Transform* t = Factory::Instance().Create("StarNode", scene->StarNodeLayer->transform());
        // Sets the world position, the same space in which the tests read the focus node's
        // position.
        t->SetPosition(position);
        return t->gameObject()->GetComponent<StarNode>();
    }
    bool Appearing() const { return scene->StrategyStarNodeAppearVFX->isPlaying(); }

    StrategyCamera* rig = nullptr;
    Quaternion overviewRot;
    Vector3 overviewOffset;
};

TEST_F(StrategyCameraRig, FliesToTheOrbitalViewFacingTheOriginAndThenTheNodeAppears) {
    StarNode* node = NodeAt({1000, 0, 2000});
    rig->FocusStarNode(node, 0.5f);
    Frames(3);
    EXPECT_FALSE(Appearing()) << "the appear effect waits for the end of the flight";
    Frames(4);
    ExpectNear(rig->FocusNode->position(), {1000, 0, 2000});
    ExpectNear(rig->SeeCenterNode->localPosition(), {0, 0, 0});
    // From (1000, 0, 2000) the origin lies along (-1000, 0, -2000), which is about (-0.45, 0,
    // -0.89) at unit length.
    ExpectNear(rig->SeeCenterNode->forward(), Vector3{-1000, 0, -2000}.Normalized());
    // Rotations are compared by the angle between them, because a quaternion and its negation have
    // different components but mean the same rotation.
    EXPECT_NEAR(Quaternion::Angle(rig->RotateNode->localRotation(), Quaternion::Euler(rig->OrbitalViewRotation)), 0, 0.1f);
    ExpectNear(rig->OffsetNode->localPosition(), rig->OrbitalViewOffset);
    EXPECT_TRUE(Appearing());
    ExpectNear(scene->StrategyStarNodeAppearVFX->transform()->position(), {1000, 0, 2000});
}

TEST_F(StrategyCameraRig, InstantRestoreLeavesTheExactOverviewAndNoAppearEffect) {
    rig->FocusStarNode(NodeAt({-800, 0, 300}), 0.5f);
    Frames(2);
    rig->Restore(0.5f, true);
    // No frame runs between the restore and these checks, so the pose must be set inside the call
    // itself, without rounding left over from a tween.
    ExpectNear(rig->FocusNode->position(), {0, 0, 0}, 0);
    EXPECT_EQ(rig->SeeCenterNode->localRotation(), Quaternion::identity());
    EXPECT_EQ(rig->RotateNode->localRotation(), overviewRot);
    ExpectNear(rig->OffsetNode->localPosition(), overviewOffset, 0);
    // Ten frames outlast the flight of 0.5 that was cut short, so a tween or end callback still
    // alive would move the rig or start the effect here.
    Frames(10);
    EXPECT_FALSE(Appearing()) << "an interrupted flight shows no appear effect";
    ExpectNear(rig->FocusNode->position(), {0, 0, 0}, 0);
}

TEST_F(StrategyCameraRig, TweenedRestoreComesBackAndASecondFocusEndsAtTheSecondNode) {
    rig->FocusStarNode(NodeAt({500, 0, 500}), 0.5f);
    Frames(2);
    rig->FocusStarNode(NodeAt({-1500, 0, 700}), 0.5f);
    // The first flight was cut after two of its five frames. Eight more are enough for both to
    // end, so the first one would show if it still pulled on the rig.
    Frames(8);
    ExpectNear(rig->FocusNode->position(), {-1500, 0, 700});
    rig->Restore(0.5f, false);
    // The second flight is over by now, so the effect must be off as soon as the way back begins,
    // not when it ends.
    EXPECT_FALSE(Appearing());
    Frames(8);
    ExpectNear(rig->FocusNode->position(), {0, 0, 0});
    EXPECT_NEAR(Quaternion::Angle(rig->RotateNode->localRotation(), overviewRot), 0, 0.1f);
    EXPECT_NEAR(Quaternion::Angle(rig->SeeCenterNode->localRotation(), Quaternion::identity()), 0, 0.1f);
    ExpectNear(rig->OffsetNode->localPosition(), overviewOffset);
}

TEST_F(StrategyCameraRig, RingSizeIsTheNodesDistanceOverTheMaximum) {
    StrategyOrbitalViewRay* ray = scene->StrategyOrbitalViewRay;
    ASSERT_NE(ray, nullptr);
    EXPECT_FALSE(ray->Orbital->gameObject()->activeSelf()) << "hidden from the start";
    // The first distance is the square root of 1500² + 2000², which is 2500 and gives the full
    // size; 1250 is half of that, and the origin gives 0.
    for (auto [position, scale] : {std::pair{Vector3{1500, 0, 2000}, 1.0f}, std::pair{Vector3{0, 0, 0}, 0.0f},
                                   std::pair{Vector3{0, 0, 1250}, 0.5f}}) {
        ray->Show(NodeAt(position), 0.3f);
        EXPECT_TRUE(ray->Orbital->gameObject()->activeSelf());
        // Each Show starts again from 0.01, even when the ring was left at full size by the round
        // before.
        EXPECT_NEAR(ray->Orbital->localScale().x, 0.01f, 1e-6f);
        // Growing for 0.3 takes three frames of 0.1; the fourth is a margin.
        Frames(4);
        ExpectNear(ray->Orbital->localScale(), {scale, scale, scale}, 1e-4f);
    }
    ray->Hide();
    EXPECT_FALSE(ray->Orbital->gameObject()->activeSelf());
}

}  // namespace
