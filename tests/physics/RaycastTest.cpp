/*
 * Checks ray casts against boxes, spheres and hexagonal prisms: distances, normals, ordering,
 * layer masks and limits. Small helpers build one collider each, and the tests cast rays at
 * positions whose expected distances can be worked out by hand. No frame is run between changing
 * an object and casting, so each change must be visible at once. The last test uses no hand-made
 * numbers: it compares the indexed casts with a loop over all colliders, before and after moving
 * and disabling some of them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "platform/engine/PrimitiveColliders.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HexPrismCollider.h"
#include "platform/engine/Physics.h"
#include "platform/engine/Random.h"
#include "support/CaseName.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
// The tolerance is absolute and applies to each component separately, so a failure names the axis
// that is off.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The size goes into the collider and leaves the transform's scale at one, which lets the tests
// change size and scale independently.
BoxCollider* Box(const char* name, Vector3 at, Vector3 size = Vector3::one(), int layer = 0) {
    auto* go = GameObject::Create(name);
    go->transform()->SetPosition(at);
    go->SetLayer(layer);
    auto* box = go->AddComponent<BoxCollider>();
    box->SetSize(size);
    return box;
}

// With the default height of 2 the caps lie one unit above and below the given position.
HexPrismCollider* Hex(Vector3 at, HexOrientation o, float radius = 1, float height = 2) {
    auto* go = GameObject::Create("hex");
    go->transform()->SetPosition(at);
    auto* hex = go->AddComponent<HexPrismCollider>();
    hex->SetOrientation(o);
    hex->SetCircumradius(radius);
    hex->SetHeight(height);
    return hex;
}

// The order of the hits is kept, so comparing the result also checks the sorting.
std::vector<float> Distances(const std::vector<RaycastHit>& hits) {
    std::vector<float> out;
    for (auto& h : hits) out.push_back(h.distance);
    return out;
}

using Raycasts = testing_support::WorldFixture;
// The ray starts at the origin with a direction of length 1, so a hit's distance equals its z
// coordinate.
const Ray AlongZ({0, 0, 0}, {0, 0, 1});
}  // namespace

TEST_F(Raycasts, NearestFirstWithinMaxDistanceAndLayerMask) {
    // The boxes are created farthest first, so returning them in creation order would fail the
    // checks below.
    Box("far", {0, 0, 15});
    Box("mid", {0, 0, 10}, Vector3::one(), 8);
    Box("near", {0, 0, 5}, Vector3::one(), 9);
    auto hit = Physics::Raycast(AlongZ);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->gameObject->name(), "near");
    // The box is centred at z = 5 with a depth of 1, so its front face lies at 5 - 0.5 = 4.5.
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    ExpectNear(hit->point, {0, 0, 4.5f});
    ExpectNear(hit->normal, {0, 0, -1});
    EXPECT_EQ(Distances(Physics::RaycastAll(AlongZ)), (std::vector<float>{4.5f, 9.5f, 14.5f}));

    // All bits but bit 9 are set, which skips "near" on layer 9 and leaves "mid" on layer 8 as the
    // closest.
    int notNine = ~(1 << 9);
    EXPECT_EQ(Physics::Raycast(AlongZ, Physics::Infinity, notNine)->gameObject->name(), "mid");
    // The shifts bind before the |, so the mask selects layers 0 and 9 and leaves out "mid" on
    // layer 8.
    EXPECT_EQ(Distances(Physics::RaycastAll(AlongZ, Physics::Infinity, 1 << 0 | 1 << 9)),
              (std::vector<float>{4.5f, 14.5f}));
    EXPECT_FALSE(Physics::Raycast(AlongZ, 4.4f));
    EXPECT_TRUE(Physics::Raycast(AlongZ, 4.5f));  // the limit is inclusive
    // A limit of 10 takes the hits at 4.5 and 9.5 and drops the one at 14.5.
    EXPECT_EQ(Physics::RaycastAll(AlongZ, 10).size(), 2u);
    // A mask without bits selects no layer, so nothing can be hit.
    EXPECT_FALSE(Physics::Raycast(AlongZ, Physics::Infinity, 0));
}

TEST_F(Raycasts, OnlyEnabledCollidersOnActiveObjectsAndNotFromInside) {
    BoxCollider* near = Box("near", {0, 0, 5});
    Box("far", {0, 0, 10});
    near->SetEnabled(false);
    EXPECT_EQ(Physics::Raycast(AlongZ)->gameObject->name(), "far");
    near->SetEnabled(true);
    // Switching off the component and switching off its object are separate states, and either one
    // must hide the collider.
    near->gameObject()->SetActive(false);
    EXPECT_EQ(Physics::Raycast(AlongZ)->gameObject->name(), "far");
    near->gameObject()->SetActive(true);
    EXPECT_EQ(Physics::Raycast(AlongZ)->gameObject->name(), "near");
    // A ray starting inside a shape passes out of it unseen.
    EXPECT_EQ(Physics::Raycast(Ray({0, 0, 5}, {0, 0, 1}))->gameObject->name(), "far");
    DestroyImmediate(near->gameObject());
    // Just "far" is left, and the count must drop without a frame in between.
    EXPECT_EQ(Physics::ColliderCount(), 1);
}

TEST_F(Raycasts, SeesMovesReparentingAndShapeChangesAtOnce) {
    BoxCollider* box = Box("box", {0, 0, 5});
    ASSERT_FLOAT_EQ(Physics::Raycast(AlongZ)->distance, 4.5f);
    box->transform()->SetPosition({0, 0, 8});
    EXPECT_FLOAT_EQ(Physics::Raycast(AlongZ)->distance, 7.5f);
    box->SetSize({1, 1, 3});
    // Half of the new depth of 3 is 1.5, so the front face moves to 8 - 1.5 = 6.5.
    EXPECT_FLOAT_EQ(Physics::Raycast(AlongZ)->distance, 6.5f);
    auto* parent = GameObject::Create("parent")->transform();
    // The parent still stands at the origin, so the box keeps an offset of 8. Moving the parent to
    // z = 2 then puts the centre at 10 and the front face at 8.5.
    box->transform()->SetParent(parent, true);
    parent->SetPosition({0, 0, 2});
    EXPECT_FLOAT_EQ(Physics::Raycast(AlongZ)->distance, 8.5f);
    parent->SetLocalScale({1, 1, 2});  // the child's offset of 8 and its depth of 3 both double
    // The centre lies at 2 + 8 * 2 = 18 and half the doubled depth is 3, which gives 15.
    EXPECT_FLOAT_EQ(Physics::Raycast(AlongZ)->distance, 2 + 16 - 3);
    parent->SetPosition({50, 0, 0});
    EXPECT_FALSE(Physics::Raycast(AlongZ));
}

TEST_F(Raycasts, RotatedAndScaledBox) {
    // A unit box stretched four times along x, then turned 45 degrees about y.
    BoxCollider* box = Box("box", {0, 0, 0});
    box->transform()->SetLocalScale({4, 1, 1});
    box->transform()->SetEulerAngles({0, 45, 0});
    Ray ray({-5, 0, 0}, {1, 0, 0});
    auto hit = Physics::Raycast(ray);
    ASSERT_TRUE(hit);
    // Along x through the centre the short half-width 0.5 limits: |x| / sqrt(2) <= 0.5.
    EXPECT_NEAR(hit->distance, 5 - 0.5f * std::sqrt(2.0f), 1e-4f);
    // s is about 0.707. The ray strikes the box's local -z face, whose normal the 45 degree turn
    // carries to (-s, 0, -s).
    float s = std::sqrt(0.5f);
    ExpectNear(hit->normal, {-s, 0, -s});
    // The long axis now runs along (1, 0, -1): 2 units out is (1.41, 0, -1.41).
    EXPECT_TRUE(Physics::Raycast(Ray({1.3f, 5, -1.3f}, {0, -1, 0})));
    // The point (1.5, -1.5) lies about 2.12 from the centre along the long axis, past its half
    // length of 2; the hit above at 1.3 is about 1.84 out.
    EXPECT_FALSE(Physics::Raycast(Ray({1.5f, 5, -1.5f}, {0, -1, 0})));
    // Normals stay square to the faces under non-uniform scale.
    auto top = Physics::Raycast(Ray({0.3f, 5, 0.1f}, {0, -1, 0}));
    ASSERT_TRUE(top);
    ExpectNear(top->normal, {0, 1, 0});
    // The height is not scaled, so the top face is at 0.5 and the ray from y = 5 travels 4.5.
    EXPECT_NEAR(top->distance, 4.5f, 1e-5f);
}

TEST_F(Raycasts, SphereKeepsItsShapeUnderScale) {
    auto* go = GameObject::Create("ball");
    go->transform()->SetPosition({0, 0, 10});
    go->transform()->SetLocalScale({1, 3, 1});
    auto* sphere = go->AddComponent<SphereCollider>();
    sphere->SetRadius(1);
    auto hit = Physics::Raycast(AlongZ);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 7, 1e-4f);  // radius 1 grown by the largest scale axis
    ExpectNear(hit->normal, {0, 0, -1});
    // The x scale is 1, yet a ray 2.9 to the side still hits: the sphere has radius 3 in all
    // directions and does not become an ellipsoid.
    EXPECT_TRUE(Physics::Raycast(Ray({2.9f, 0, 0}, {0, 0, 1})));
    EXPECT_FALSE(Physics::Raycast(Ray({3.1f, 0, 0}, {0, 0, 1})));
}

// A hexagon of circumradius 1 and height 2 at the origin.
struct HexCase {
    // Used twice: in the failure messages and, through CaseName, as the name of the test case.
    const char* what;
    HexOrientation orientation;
    Vector3 origin, direction;
    // Without a value the ray is expected to miss, and the normal is not looked at.
    std::optional<float> distance;
    Vector3 normal;
};
class HexPrismRays : public Raycasts, public ::testing::WithParamInterface<HexCase> {};

TEST_P(HexPrismRays, HitsTheExactPrism) {
    auto c = GetParam();
    Hex({0, 0, 0}, c.orientation);
    auto hit = Physics::Raycast(Ray(c.origin, c.direction));
    // This has to be an assertion: the lines below read both optionals, which is valid only when
    // they agree on a hit.
    ASSERT_EQ(hit.has_value(), c.distance.has_value()) << c.what;
    if (!hit) return;
    EXPECT_NEAR(hit->distance, *c.distance, 1e-4f) << c.what;
    ExpectNear(hit->normal, c.normal);
}

const float Ap = std::sqrt(3.0f) / 2;  // apothem of the unit hexagon
// For a pointy-top prism the slanted side satisfies 0.5|x| + Ap|z| = Ap, with Ap about 0.866. At x
// = 0.3 this gives |z| = (Ap - 0.15) / Ap, about 0.827, so a ray from z = -5 travels about 4.173.
// For the caps, (0.3, 0.9) gives 0.15 + 0.779 = 0.929, which is beyond the side, while (0.3, 0.8)
// gives 0.843 and hits. The flat-top cases swap x and z.
INSTANTIATE_TEST_SUITE_P(
    Raycasts, HexPrismRays,
    ::testing::Values(
        HexCase{"pointy side", HexOrientation::PointyTop, {5, 0, 0}, {-1, 0, 0}, 5 - Ap, {1, 0, 0}},
        HexCase{"pointy slanted side",
                HexOrientation::PointyTop,
                {0.3f, 0, -5},
                {0, 0, 1},
                5 - (Ap - 0.15f) / Ap,
                {0.5f, 0, -Ap}},
        HexCase{"pointy just inside the corner",
                HexOrientation::PointyTop,
                {5, 0, 0.99f},
                {-1, 0, 0},
                5 - (Ap - 0.99f * Ap) / 0.5f,
                {0.5f, 0, Ap}},
        HexCase{"pointy just outside the corner",
                HexOrientation::PointyTop,
                {5, 0, 1.01f},
                {-1, 0, 0},
                std::nullopt,
                {}},
        // Inside the circumcircle and the bounding box, yet past the slanted side.
        HexCase{"pointy cap beyond a side",
                HexOrientation::PointyTop,
                {0.3f, 5, 0.9f},
                {0, -1, 0},
                std::nullopt,
                {}},
        HexCase{"pointy cap inside", HexOrientation::PointyTop, {0.3f, 5, 0.8f}, {0, -1, 0}, 4, {0, 1, 0}},
        HexCase{"under the bottom cap", HexOrientation::PointyTop, {0, -5, 0}, {0, 1, 0}, 4, {0, -1, 0}},
        HexCase{"above the prism", HexOrientation::PointyTop, {5, 1.01f, 0}, {-1, 0, 0}, std::nullopt, {}},
        HexCase{"flat side", HexOrientation::FlatTop, {0, 0, 5}, {0, 0, -1}, 5 - Ap, {0, 0, 1}},
        HexCase{"flat just inside the corner",
                HexOrientation::FlatTop,
                {0.99f, 0, 5},
                {0, 0, -1},
                5 - (Ap - 0.99f * Ap) / 0.5f,
                {Ap, 0, 0.5f}},
        HexCase{"flat just outside the corner",
                HexOrientation::FlatTop,
                {1.01f, 0, 5},
                {0, 0, -1},
                std::nullopt,
                {}},
        HexCase{"flat cap beyond a side",
                HexOrientation::FlatTop,
                {0.9f, 5, 0.3f},
                {0, -1, 0},
                std::nullopt,
                {}}),
    [](const auto& info) { return testing_support::CaseName(info.param.what); });

TEST_F(Raycasts, HexPrismFollowsItsTransform) {
    // A pointy-top hexagon turned 30 degrees is a flat-top one; scaled by 2 it doubles.
    HexPrismCollider* hex = Hex({10, 0, 0}, HexOrientation::PointyTop);
    hex->transform()->SetEulerAngles({0, 30, 0});
    hex->transform()->SetLocalScale({2, 1, 2});
    Ray side({10, 0, 5}, {0, 0, -1});
    // Scaling by 2 doubles the apothem to about 1.732, so the side is met after about 3.268.
    EXPECT_NEAR(Physics::Raycast(side)->distance, 5 - 2 * Ap, 1e-4f);
    // The doubled corner lies at x = 12, so 11.98 is over the cap and 12.02 is past it.
    EXPECT_TRUE(Physics::Raycast(Ray({10 + 1.98f, 5, 0}, {0, -1, 0})));
    EXPECT_FALSE(Physics::Raycast(Ray({10 + 2.02f, 5, 0}, {0, -1, 0})));
    // Lying on its side: the prism's axis is now world x.
    hex->transform()->SetLocalScale({1, 1, 1});
    hex->transform()->SetEulerAngles({0, 0, 90});
    // With a height of 2 the prism reaches from x = 9 to x = 11, so the ray from x = 20 travels 9.
    EXPECT_NEAR(Physics::Raycast(Ray({20, 0, 0}, {-1, 0, 0}))->distance, 20 - 11, 1e-4f);
}

// The tree and the cached shapes must find exactly what testing every collider finds.
TEST_F(Raycasts, IndexedCastsMatchTestingEveryCollider) {
    // A fixed seed gives the same colliders and rays on each run, so a failing ray number can be
    // reproduced.
    Random::InitState(7);
    std::vector<Collider*> all;
    for (int i = 0; i < 120; ++i) {
        Vector3 at{Random::Range(-20.0f, 20.0f), Random::Range(-3.0f, 3.0f), Random::Range(-20.0f, 20.0f)};
        // Every third collider is a box, 40 in all; the others are hexagons whose orientation
        // alternates with the parity of i.
        Collider* c = i % 3 == 0 ? static_cast<Collider*>(Box("b", at, {1, 2, 0.5f}))
                                 : static_cast<Collider*>(
                                       Hex(at, i % 2 ? HexOrientation::FlatTop : HexOrientation::PointyTop));
        c->transform()->SetEulerAngles({Random::Range(0.0f, 90.0f), Random::Range(0.0f, 360.0f), 0});
        c->gameObject()->SetLayer(i % 4);
        all.push_back(c);
    }
    // The limit and the mask come in at different steps, 5 and 7, so rays are cast with neither,
    // with one, and at r = 0, 35, 70 and so on with both. The mask 0b0101 selects layers 0 and 2
    // of the four in use.
    auto check = [&](int round) {
        for (int r = 0; r < 300; ++r) {
            Ray ray(Random::insideUnitSphere() * 30.0f, Random::onUnitSphere());
            float maxDistance = r % 5 == 0 ? 15.0f : Physics::Infinity;
            int mask = r % 7 == 0 ? 0b0101 : Physics::AllLayers;
            std::vector<std::pair<float, Collider*>> expected;
            // The expected list applies the enabled state, the layer mask and the limit by hand,
            // then asks each collider directly.
            for (Collider* c : all)
                if (c->isActiveAndEnabled() && (mask >> c->gameObject()->layer() & 1))
                    if (auto h = c->Raycast(ray, maxDistance)) expected.emplace_back(h->distance, c);
            std::sort(expected.begin(), expected.end(), [](auto& a, auto& b) { return a.first < b.first; });
            auto hits = Physics::RaycastAll(ray, maxDistance, mask);
            ASSERT_EQ(hits.size(), expected.size()) << "round " << round << " ray " << r;
            // The distances must be exactly equal, with no tolerance. Colliders are not compared,
            // since two at the same distance could come in either order.
            for (size_t i = 0; i < hits.size(); ++i) EXPECT_EQ(hits[i].distance, expected[i].first);
            auto nearest = Physics::Raycast(ray, maxDistance, mask);
            ASSERT_EQ(nearest.has_value(), !expected.empty());
            if (nearest) {
                EXPECT_EQ(nearest->distance, expected.front().first);
            }
        }
    };
    check(0);
    // Indices 0, 3, ... 117 are the 40 boxes; they move by world z whatever their rotation. Ten
    // colliders are then disabled and the second round follows without a frame, so stale positions
    // or states would show up as differences.
    for (int i = 0; i < 40; ++i) all[i * 3]->transform()->Translate({0, 0, 3}, Space::World);
    for (int i = 0; i < 10; ++i) all[i * 7 + 1]->SetEnabled(false);
    check(1);
}
