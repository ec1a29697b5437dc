/*
 * Checks how transforms turn local poses into world poses and back, and how the hierarchy keeps
 * its order. Each test builds a few objects in the fixture's world and compares against values
 * worked out by hand. Positive turns about the up axis carry +z to +x and +x to -z, which most of
 * the rotation numbers rest on.
 */
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// Compares component by component with a tolerance, because rotations built from sines and cosines
// rarely give exact whole numbers.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
using Transforms = testing_support::WorldFixture;
}  // namespace

TEST_F(Transforms, WorldAndLocalThroughARotatedScaledParent) {
    auto* p = GameObject::Create("p")->transform();
    p->SetPosition({10, 0, 0});
    p->SetRotation(Quaternion::Euler(0, 90, 0));
    p->SetLocalScale({2, 2, 2});
    auto* c = GameObject::Create("c", p)->transform();
    c->SetLocalPosition({0, 0, 1});
    // Parent turned 90 degrees about y: its forward is world +x.
    ExpectNear(c->position(), {12, 0, 0});
    ExpectNear(c->forward(), {1, 0, 0});
    ExpectNear(c->lossyScale(), {2, 2, 2});
    ExpectNear(p->InverseTransformPoint(c->position()), {0, 0, 1});
    // The child is now (0, 4, 0) from its parent. The turn about y leaves that offset alone and
    // the scale of 2 halves it, so the local y is 2.
    c->SetPosition({10, 4, 0});
    ExpectNear(c->localPosition(), {0, 2, 0});
}

TEST_F(Transforms, SetParentKeepsOrDropsTheWorldPosition) {
    auto* p = GameObject::Create("p")->transform();
    p->SetPosition({5, 0, 0});
    auto* a = GameObject::Create("a")->transform();
    a->SetPosition({1, 1, 1});
    // Keeping the world position means the local one is recomputed: 1 - 5 = -4 on x.
    a->SetParent(p, true);
    ExpectNear(a->position(), {1, 1, 1});
    ExpectNear(a->localPosition(), {-4, 1, 1});
    auto* b = GameObject::Create("b")->transform();
    b->SetPosition({1, 1, 1});
    // Here the local numbers (1, 1, 1) are kept and read from the new parent, so the object moves
    // to x = 5 + 1 = 6.
    b->SetParent(p, false);
    ExpectNear(b->position(), {6, 1, 1});
}

TEST_F(Transforms, SiblingOrderAndCycleRefusal) {
    auto* p = GameObject::Create("p")->transform();
    auto* a = GameObject::Create("a", p)->transform();
    auto* b = GameObject::Create("b", p)->transform();
    auto* c = GameObject::Create("c", p)->transform();
    EXPECT_EQ(c->GetSiblingIndex(), 2);
    // The order goes from a, b, c to c, a, b, and after a is sent last to c, b, a, which leaves b
    // at index 1.
    c->SetAsFirstSibling();
    EXPECT_EQ(p->GetChild(0), c);
    EXPECT_EQ(p->GetChild(1), a);
    a->SetAsLastSibling();
    EXPECT_EQ(p->GetChild(2), a);
    EXPECT_EQ(b->GetSiblingIndex(), 1);
    p->SetParent(a);  // would make a cycle: refused with an error line
    EXPECT_EQ(p->parent(), nullptr);
    EXPECT_EQ(Errors(), 1);
}

TEST_F(Transforms, WalkVisitsInactiveDescendantsInOrder) {
    auto* p = GameObject::Create("p")->transform();
    auto* a = GameObject::Create("a", p)->transform();
    GameObject::Create("a1", a);
    auto* b = GameObject::Create("b", p)->transform();
    // The walk is depth first and leaves out its root, so a1 comes between a and b. With the flag
    // false, the inactive b is skipped.
    b->gameObject()->SetActive(false);
    std::string all, active;
    p->WalkDescendants([&](Transform* t) { all += t->name() + " "; }, true);
    p->WalkDescendants([&](Transform* t) { active += t->name() + " "; }, false);
    EXPECT_EQ(all, "a a1 b ");
    EXPECT_EQ(active, "a a1 ");
}

TEST_F(Transforms, LookAtRotateAroundAndAngles) {
    auto* t = GameObject::Create("t")->transform();
    t->LookAt({0, 0, -5});
    ExpectNear(t->forward(), {0, 0, -1});
    t->SetPosition({1, 0, 0});
    t->SetRotation(Quaternion::identity());
    // Rotating about a point moves the position as well: (1, 0, 0) turned 90 degrees around the
    // origin lands on (0, 0, -1).
    t->RotateAround({0, 0, 0}, Vector3::up(), 90);
    ExpectNear(t->position(), {0, 0, -1});
    // Going from +x to +z runs against the positive turn, hence the minus sign.
    EXPECT_NEAR(Vector3::SignedAngle({1, 0, 0}, {0, 0, 1}, Vector3::up()), -90.0f, 1e-3f);
    // Angles survive the trip through a quaternion only to a coarser precision, so this check
    // passes its own tolerance.
    Vector3 e = Quaternion::Euler(30, 45, 10).EulerAngles();
    ExpectNear(e, {30, 45, 10}, 1e-2f);
    ExpectNear(Quaternion::AngleAxis(90, Vector3::up()) * Vector3::forward(), {1, 0, 0});
}
