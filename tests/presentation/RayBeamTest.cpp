// Ray beams: the path rule laid out as a Bezier ray, the impact and removal timing of the laser
// table, the per-ray settings, rows without a ray layout, and a kill that ends what was to come.
#include <gtest/gtest.h>

#include <cmath>

#include "BeamsFixture.h"
#include "battlefield/HexCell.h"
#include "core/CommonValue.h"
#include "platform/engine/LineRenderer.h"
#include "platform/pool/PoolManager.h"

namespace presentation_test {
namespace {

using platform::Vector3;

::testing::AssertionResult Near(Vector3 got, Vector3 want) {
    // Gives back a result, not a plain bool, so that a failed check prints both points.
    if (Vector3::Distance(got, want) < 1e-4f) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << got.x << ", " << got.y << ", " << got.z << ") instead of (" << want.x
                                         << ", " << want.y << ", " << want.z << ")";
}

// Shoots beams through the unit manager and counts the impact callbacks in hits.
class RayBeam : public BeamsFixture {
protected:
    // The cell is fixed at (1, 0) whatever the target, so a test can place the path's ends freely.
    // The callback holds on to the fixture, whose count goes on rising across shots until a test
    // resets it.
    platform::GameObject* ShootFrom(const std::string& id, Vector3 source, Vector3 target) {
        return UnitManager::Instance().CreateLaser(id, nullptr, source, target, Cell(1, 0), [this] { ++hits; });
    }
};

// Shoots one beam for each shape of path and compares the four points of its curve, then the ends
// of every line drawn along it.
TEST_F(RayBeam, PathRuleGivesTheCurvesFourPoints) {
    const Vector3 source{0, 1, 0}, target{4, 1, 0};
    // Control points are placed along source-target taken at height 0.
    auto at = [&](const std::shared_ptr<ControlPoint>& p, Vector3 to) {
        return p->CalculatePos({source.x, 0, source.z}, {to.x, 0, to.z});
    };
    auto a = Point(0.25f, {0, 0, 0}), b = Point(0.5f, {1, 0, 0}), c = Point(0.75f, {-1, 0, 0});
    // The input path and the four curve points expected from it.
    struct Case {
        const char* Name;
        Vector3 Target;
        std::vector<std::shared_ptr<ControlPoint>> Points;
        Vector3 Start, Control1, Control2, End;
    };
    // With no control points the two middle points fall on the ends, which makes the curve
    // straight. When source and target coincide at height 1, the start and first control point
    // rise by 0.05 to 1.05. Two control points with the ends make exactly the four points needed.
    // Three make five points, of which the first four are used and the target is dropped.
    const Case cases[] = {
        {"straight", target, {}, source, source, target, target},
        {"ends meet: the start is lifted", source, {}, {0, 1.05f, 0}, {0, 1.05f, 0}, source, source},
        {"three control points: five points, the curve ends at the third", target, {a, b, c}, source, at(a, target),
         at(b, target), at(c, target)},
        {"two control points: a curve through them", target, {b, c}, source, at(b, target), at(c, target), target},
    };
    for (const Case& k : cases) {
        // Each case has a row of its own, with the case name in its ID.
        auto row = RayRow(std::string("ray_") + k.Name, {0.1f, 1, 0.1f});
        row->ControlPoints = k.Points;
        platform::GameObject* go = ShootFrom(row->ID, source, k.Target);
        auto* ray = RayOf(go);
        ASSERT_NE(ray, nullptr) << k.Name;
        EXPECT_TRUE(Near(ray->StartPoint()->position(), k.Start)) << k.Name;
        EXPECT_TRUE(Near(ray->FirstControlPoint()->position(), k.Control1)) << k.Name;
        EXPECT_TRUE(Near(ray->SecondControlPoint()->position(), k.Control2)) << k.Name;
        EXPECT_TRUE(Near(ray->EndPoint()->position(), k.End)) << k.Name;
        // Every ray is rebuilt along the curve, from its start to its end.
        for (const auto& r : ray->Rays) {
            // Needs at least two positions, since the first and the last are read next.
            ASSERT_GE(r.Renderer->positionCount(), 2) << k.Name;
            EXPECT_TRUE(Near(r.Renderer->GetPosition(0), k.Start)) << k.Name;
            EXPECT_TRUE(Near(r.Renderer->GetPosition(r.Renderer->positionCount() - 1), k.End)) << k.Name;
        }
    }
}

// The target is left out of the path, so the four points are the source and the three control
// points. The last has share 0 and no offset and so falls on the source, which closes the curve.
// The start and the first control point are lifted by 0.05, while the end stays where it is.
TEST_F(RayBeam, StartLiftsBothFirstPointsWhenTheCurveClosesOnItself) {
    auto row = RayRow("ray_closed", {0.1f, 1, 0.1f});
    auto side = Point(0.5f, {1, 0, 0}), back = Point(0, {0, 0, 0});
    row->ControlPoints = {side, Point(0.5f, {-1, 0, 0}), back};
    row->IsUseTargetPosToEnd = MyBool::From(false);
    auto* ray = RayOf(ShootFrom(row->ID, {0, 0, 0}, {4, 0, 0}));
    ASSERT_NE(ray, nullptr);
    Vector3 lift{0, 0.05f, 0};
    EXPECT_TRUE(Near(ray->StartPoint()->position(), lift));
    EXPECT_TRUE(Near(ray->FirstControlPoint()->position(), side->CalculatePos({0, 0, 0}, {4, 0, 0}) + lift));
    EXPECT_TRUE(Near(ray->EndPoint()->position(), {0, 0, 0}));
}

// Both times count from the shot, and the fade-in is not added to the life: 0.3, 1.0 and 0.5 give
// the impact at 0.3 s and the removal at 1.5 s, not 1.8 s. In the second case the duration is
// shorter than the fade-in, yet the impact still comes at 0.5 s, just before the removal at 0.6 s.
TEST_F(RayBeam, ImpactComesAtTheFadeInAndTheBeamLivesItsDurationAndFadeOut) {
    struct Case {
        units_test::BeamTiming Timing;
    };
    const Case cases[] = {{{0.3f, 1.0f, 0.5f}}, {{0.5f, 0.2f, 0.4f}}, {{0.2f, 0.0f, 0.3f}}, {{0.1f, 2.0f, 0.0f}}};
    for (const Case& k : cases) {
        // The case's index, taken from its place in the array, keeps the IDs apart.
        const std::string id = "ray_timing_" + std::to_string(&k - cases);
        RayRow(id, k.Timing);
        hits = 0;
        platform::GameObject* go = Shoot(id);
        MarkTime();
        float impact = -1, gone = -1;
        // Up to 200 frames, a little over 3 s, which covers the longest life of 2 s. A time that
        // is never reached stays at -1 and fails the checks below.
        for (int i = 0; i < 200 && gone < 0; ++i) {
            Frame();
            if (impact < 0 && hits > 0) impact = Elapsed();
            if (!IsListed(go)) gone = Elapsed();
        }
        // The state is looked at once a frame, so an event can be seen up to one frame late: 0.3 s
        // shows at 0.3125 s.
        EXPECT_NEAR(impact, k.Timing.FadeIn, Delta + 1e-3f) << id;
        EXPECT_NEAR(gone, k.Timing.Duration + k.Timing.FadeOut, Delta + 1e-3f) << id;
        EXPECT_EQ(hits, 1) << id;
    }
}

// The callback has already run when the shot returns, so a caller must have everything the
// callback uses ready before it shoots. The beam itself stays listed for its 0.7 s and does not
// call back again.
TEST_F(RayBeam, WithoutFadeInTheImpactComesInsideTheCreation) {
    RayRow("ray_instant", {0, 0.5f, 0.2f});
    platform::GameObject* go = Shoot("ray_instant");
    EXPECT_EQ(hits, 1);
    EXPECT_TRUE(IsListed(go));
    RunFor(1);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(IsListed(go));
}

// Black is expected before any frame has run, so the beam does not flash in full colour at first.
// Half the colour is due at 0.2 of 0.4 s, and the exact colour once the fade is over.
TEST_F(RayBeam, FadeInRunsFromBlackToTheRowsColour) {
    auto row = RayRow("ray_fade", {0.4f, 2, 0.2f});
    auto* ray = RayOf(Shoot("ray_fade"));
    ASSERT_NE(ray, nullptr);
    for (const auto& r : ray->Rays) EXPECT_EQ(Tint(r), (platform::Color{0, 0, 0, 1}));
    RunFor(0.2f);
    for (const auto& r : ray->Rays) EXPECT_NEAR(Tint(r).g, row->MainColor.g * 0.5f, 0.1f);
    RunFor(0.3f);
    for (const auto& r : ray->Rays) EXPECT_EQ(Tint(r), row->MainColor);
}

// Shoots the same row twice, first without an amplify range and then with one, so the row has to
// be read anew for each shot.
TEST_F(RayBeam, EveryRayDrawsItsOwnSettingsAndAnEmptyAmplifyGivesZero) {
    auto row = RayRow("ray_settings", {0.1f, 1, 0.1f});
    row->SortingOrder = MyInt::From(7);
    for (bool isAmplified : {false, true}) {
        row->RayAmplify = isAmplified ? Range(0.5f, 0.6f) : nullptr;
        auto* ray = RayOf(Shoot("ray_settings"));
        ASSERT_NE(ray, nullptr);
        ASSERT_GE(ray->Rays.size(), 2u);
        for (const auto& r : ray->Rays) {
            float amp = r.material()->GetFloat(platform::BezierRayMesh::AmplitudeProperty);
            if (isAmplified) {
                EXPECT_GE(amp, 0.5f);
                EXPECT_LE(amp, 0.6f);
            } else {
                EXPECT_EQ(amp, 0.0f);
            }
            // The width, scroll and distortion values are held to ranges, since they may differ
            // from ray to ray, while the sorting order must be the row's on each.
            EXPECT_GE(r.WidthAmplitude, 0.2f);
            EXPECT_LE(r.WidthAmplitude, 0.4f);
            EXPECT_GE(r.TextureScrollSpeed, 1.0f);
            EXPECT_LE(r.DistortionSpeed, 1.0f);
            EXPECT_EQ(r.Renderer->sortingOrder(), 7);
        }
        // The template's materials stay as they were: every beam tints copies.
        EXPECT_NE(ray->Rays[0].material(), ray->Rays[1].material());
    }
}

// The row names a weapon for the hit, but the target cell is empty. The callback must neither be
// lost because the weapon cannot attack nor come a second time.
TEST_F(RayBeam, CallbackComesOnceAfterAHitWeaponThatCannotAttack) {
    auto row = RayRow("ray_hit", {0.1f, 0.5f, 0.1f});
    row->HitWeapon = MyString::From("weapon_gun");
    Shoot("ray_hit");  // nothing stands on the target cell
    RunFor(1.5f);
    EXPECT_EQ(hits, 1);
}

// Paths of two, four and five points have a layout; the cases here give none, one and three. Such
// a shot must still report its impact, or whoever waits for the callback would wait for ever.
TEST_F(RayBeam, PathWithoutARayLayoutDrawsNothingSaysSoOnceAndStillCallsBack) {
    struct Case {
        const char* Name;
        bool IsStart, IsEnd;
        int ControlPoints;
        size_t Points;
    };
    const Case cases[] = {{"no point", false, false, 0, 0}, {"one point", true, false, 0, 1},
                          {"three points", true, true, 1, 3}};
    for (const Case& k : cases) {
        // The point count differs in each case, so it also keeps the row IDs apart.
        auto row = RayRow(std::string("ray_bad_") + std::to_string(k.Points), {0.1f, 1, 0.1f});
        row->IsUseLauncherPosToStart = MyBool::From(k.IsStart);
        row->IsUseTargetPosToEnd = MyBool::From(k.IsEnd);
        for (int i = 0; i < k.ControlPoints; ++i) row->ControlPoints.push_back(Point(0.5f, {0, 0, 1}));
        hits = 0;
        platform::GameObject* go = nullptr;
        auto errors = ErrorsOf([&] { go = Shoot(row->ID); });
        // Exactly one error for the shot, and it must name the row in quotes so that the faulty
        // entry can be found.
        ASSERT_EQ(errors.size(), 1u) << k.Name;
        EXPECT_NE(errors[0].find("\"" + row->ID + "\""), std::string::npos) << errors[0];
        EXPECT_NE(errors[0].find("nothing is drawn"), std::string::npos) << errors[0];
        EXPECT_EQ(hits, 1) << k.Name;
        EXPECT_FALSE(IsListed(go)) << k.Name;
        // The object taken for the shot must be back in the pool, not merely missing from the list
        // of beams.
        EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(go)) << k.Name;
        // Longer than the row's life of 1.1 s, so a callback still scheduled by the timings would
        // show up as a second hit.
        RunFor(1.5f);
        EXPECT_EQ(hits, 1) << k.Name;
    }
}

// Clears a beam 0.2 s into its 0.5 s fade-in and reuses its object at once. Whatever the first
// shot had scheduled must be cancelled, since it would now act on the second beam.
TEST_F(RayBeam, ClearingTheBattlefieldDuringTheFadeInEndsTheBeamOnce) {
    RayRow("ray_slow", {0.5f, 1, 0.5f});
    platform::GameObject* go = Shoot("ray_slow");
    RunFor(0.2f);
    UnitManager::Instance().ClearAllLasers();
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(go));
    // The pool hands the same object to the next shot; the first shot's fades must leave it alone.
    RayRow("ray_long", {0.1f, 3, 0.5f});
    int second = 0;
    // Calls the manager directly to count this beam's impact apart from hits, which belongs to the
    // cleared one.
    platform::GameObject* again = UnitManager::Instance().CreateLaser("ray_long", nullptr, {0, 0, 0},
                                                                      Cell(1, 0)->Position(), Cell(1, 0), [&] { ++second; });
    // The same object must come back, otherwise the checks below could not show any interference.
    EXPECT_EQ(again, go);
    // The cleared beam would have hit 0.3 s and ended 1.3 s after the clearing, so both moments
    // have passed by now. The new beam lives 3.5 s and must still be there.
    RunFor(2);
    EXPECT_EQ(hits, 0) << "the cleared beam's impact never comes";
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(IsListed(again)) << "the old fade-out must not remove the reused beam";
    for (const auto& r : RayOf(again)->Rays) EXPECT_NE(Tint(r), (platform::Color{0, 0, 0, 1}));
    // Four seconds after the second shot, past its 3.5 s, so its own removal still works.
    RunFor(2);
    EXPECT_FALSE(IsListed(again));
}

}  // namespace
}  // namespace presentation_test
