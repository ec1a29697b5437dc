// Lightning beams: the warm-up of a fresh object, the bursts and the removal time, the path that
// closes on itself, the shape parameters, and a kill that ends the pending timers.
#include <gtest/gtest.h>

#include "BeamsFixture.h"
#include "battlefield/HexCell.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"

namespace presentation_test {
namespace {

using platform::LightningBoltSettings;
using platform::Vector3;

class LightningBeam : public BeamsFixture {
protected:
    // Passes null on, so a failed shot can be handed in directly.
    platform::LightningBoltPath* BoltOf(platform::GameObject* go) {
        return go ? go->GetComponent<platform::LightningBoltPath>() : nullptr;
    }
    // Shoots once and waits until the beam has gone back, so that the next use is not the first.
    void WarmUp(const std::string& id) {
        // Pooled objects need their first-use frame only once, so after this the next shot of the
        // same id starts without it. Waiting ends after 400 frames even if the beam is stuck. The
        // hit of this shot is wiped, so tests count from zero.
        platform::GameObject* go = Shoot(id);
        for (int i = 0; i < 400 && IsListed(go); ++i) Frame();
        ASSERT_FALSE(IsListed(go));
        hits = 0;
    }
};

// The row hits with no delay, so the one frame before the first hit comes from the warm-up alone.
// The second shot gets the same object from the pool and hits inside the call.
TEST_F(LightningBeam, FreshObjectHitsOneFrameLaterThanAReusedOne) {
    BoltRow("bolt_now", 0, 0.2f);
    platform::GameObject* first = Shoot("bolt_now");
    EXPECT_EQ(hits, 0) << "the first use warms its bolts up for a frame";
    EXPECT_TRUE(BoltOf(first)->LiveBolts().empty()) << "warm-up bolts last no time";
    Frame();
    EXPECT_EQ(hits, 1);
    for (int i = 0; i < 400 && IsListed(first); ++i) Frame();
    hits = 0;
    platform::GameObject* again = Shoot("bolt_now");
    EXPECT_EQ(again, first);
    EXPECT_EQ(hits, 1) << "a reused object runs at once";
}

// The expected lives are 0.5 + 0.2 + 0.3 = 1 s, 0 + 0.1 + 0.4 = 0.5 s and 1 + 0.3 + 0.1 = 1.4 s.
// The delay of 0.1 s before the impact is not added to them.
TEST_F(LightningBeam, LeavesAfterItsDurationTheLargestIntervalAndTheLargestBoltDuration) {
    struct Case {
        float Seconds, IntervalMax, BoltMax;
    };
    const Case cases[] = {{0.5f, 0.2f, 0.3f}, {0, 0.1f, 0.4f}, {1, 0.3f, 0.1f}};
    for (const Case& k : cases) {
        // The pointer difference is the index of the case, which gives each case its own row id.
        const std::string id = "bolt_life_" + std::to_string(&k - cases);
        auto row = BoltRow(id, 0.1f, k.Seconds);
        row->LightningInterval = Range(0.05f, k.IntervalMax);
        row->LightningDuration = Range(0.05f, k.BoltMax);
        // A first use would start a frame late and use up the tolerance of one frame allowed
        // below.
        WarmUp(id);
        platform::GameObject* go = Shoot(id);
        MarkTime();
        // Minus one means the beam is still listed; it also fails the check below if the beam
        // never leaves.
        float gone = -1;
        for (int i = 0; i < 400 && gone < 0; ++i) {
            Frame();
            if (!IsListed(go)) gone = Elapsed();
        }
        EXPECT_NEAR(gone, k.Seconds + k.IntervalMax + k.BoltMax, Delta + 1e-3f) << id;
        EXPECT_EQ(hits, 1) << id;
    }
}

TEST_F(LightningBeam, ZeroDurationFiresOneBurstALongerOneKeepsFiring) {
    for (float seconds : {0.0f, 1.0f}) {
        const std::string id = seconds > 0 ? "bolt_keep" : "bolt_once";
        BoltRow(id, 0, seconds);
        WarmUp(id);
        platform::GameObject* go = Shoot(id);
        auto* bolt = BoltOf(go);
        size_t bursts = 0;
        for (int i = 0; i < 400 && IsListed(go); ++i) {
            // Read before the frame is stepped, so the last value kept was taken while the beam
            // was still listed and not after its object went back to the pool.
            bursts = bolt->Bursts().size();
            Frame();
        }
        if (seconds > 0) {
            // Intervals of 0.1 to 0.2 s over a second.
            EXPECT_GE(bursts, 5u);
            EXPECT_LE(bursts, 11u);
        } else {
            EXPECT_EQ(bursts, 1u);
        }
    }
}

TEST_F(LightningBeam, BurstsFireBetweenTheCountRangeOfBoltsAlongThePath) {
    BoltRow("bolt_count", 0, 1);
    WarmUp("bolt_count");
    auto* bolt = BoltOf(Shoot("bolt_count"));
    RunFor(0.5f);
    ASSERT_FALSE(bolt->Bursts().empty());
    for (const auto& b : bolt->Bursts()) {
        EXPECT_GE(b.BoltCount, 1);
        EXPECT_LE(b.BoltCount, 3);
    }
    ASSERT_FALSE(bolt->LiveBolts().empty());
    // The ends of a bolt are exact, the origin and the cell's position; only the points between
    // them are displaced.
    const auto& points = bolt->LiveBolts().front().Points;
    EXPECT_EQ(points.front(), (Vector3{0, 0, 0}));
    EXPECT_EQ(points.back(), Cell(1, 0)->Position());
    EXPECT_GT(points.size(), 2u) << "a bolt is jagged, not straight";
}

// Start and target alone would give two path points. A loop adds the start once more, which makes
// three, with first and last at the same place.
TEST_F(LightningBeam, LoopedPathEndsWhereItStarted) {
    auto row = BoltRow("bolt_loop", 0.2f, 0.5f);
    row->IsLoop = MyBool::From(true);
    platform::GameObject* go = Shoot("bolt_loop");
    Frame();
    auto* bolt = BoltOf(go);
    ASSERT_EQ(bolt->LightningPath.size(), 3u);
    EXPECT_EQ(bolt->LightningPath.back()->position(), (Vector3{0, 0, 0}));
    EXPECT_EQ(bolt->LightningPath.front()->position(), (Vector3{0, 0, 0}));
}

TEST_F(LightningBeam, ParamsSetOnlyThePositionsTheyHold) {
    auto row = BoltRow("bolt_params", 0, 0.5f);
    // Three values fill the first three positions; the ones from Intensity on must keep the
    // defaults of a fresh settings object.
    row->LightningParams = {MyFloat::From(2.9999999f), MyFloat::From(0.4f), MyFloat::From(0.35f)};
    platform::GameObject* go = Shoot("bolt_params");
    const auto& p = BoltOf(go)->Settings.Params;
    const LightningBoltSettings plain;
    EXPECT_EQ(p[LightningBoltSettings::Generations], 3) << "whole by the shared float-to-integer rule";
    EXPECT_FLOAT_EQ(p[LightningBoltSettings::ChaosFactor], 0.4f);
    EXPECT_FLOAT_EQ(p[LightningBoltSettings::ChaosFactorForks], 0.35f);
    for (int i = LightningBoltSettings::Intensity; i < LightningBoltSettings::ParamCount; ++i)
        EXPECT_EQ(p[static_cast<size_t>(i)], plain.Params[static_cast<size_t>(i)]) << "position " << i;
    // A later row without parameters gets the template's back.
    BoltRow("bolt_plain", 0, 0.5f);
    // The first beam has to be back in the pool before the next shot, so that the plain row gets
    // the object whose parameters were changed.
    for (int i = 0; i < 400 && IsListed(go); ++i) Frame();
    go = Shoot("bolt_plain");
    EXPECT_EQ(BoltOf(go)->Settings.Params, plain.Params);
}

TEST_F(LightningBeam, SettingsComeFromTheRow) {
    auto row = BoltRow("bolt_settings", 0, 0.5f);
    row->SortingOrder = MyInt::From(4);
    row->EmissionColor->Color = platform::Color{0.5f, 0.6f, 1, 1};
    // A reference into the component and not a copy, so the checks after the frame read the
    // current settings.
    const auto& s = BoltOf(Shoot("bolt_settings"))->Settings;
    Frame();  // past the warm-up, whose bolts last no time
    EXPECT_FLOAT_EQ(s.TrunkWidthMin, 0.1f);
    EXPECT_FLOAT_EQ(s.TrunkWidthMax, 0.2f);
    EXPECT_EQ(s.GlowTintColor, (platform::Color{0.5f, 0.6f, 1, 1}));
    EXPECT_FLOAT_EQ(s.JitterMultiplier, 0.1f);
    EXPECT_FLOAT_EQ(s.Turbulence, 0.2f);
    EXPECT_FLOAT_EQ(s.IntervalMax, 0.2f);
    EXPECT_EQ(s.CountMin, 1);
    EXPECT_EQ(s.CountMax, 3);
    EXPECT_FLOAT_EQ(s.DurationMax, 0.3f);
    EXPECT_EQ(s.SortOrder, 4);
}

// The beam is cleared 0.2 s after the shot, with its impact still due at 0.5 s and its removal at
// about 0.8 s. Both moments fall within the 1.5 s for which the second beam is then watched on the
// same object. That beam lasts 2 s, so if it is missing at the end, an old timer took it.
TEST_F(LightningBeam, ClearingTheBattlefieldBeforeTheImpactEndsItsTimers) {
    BoltRow("bolt_slow", 0.5f, 0.3f);
    WarmUp("bolt_slow");
    platform::GameObject* go = Shoot("bolt_slow");
    RunFor(0.2f);
    UnitManager::Instance().ClearAllLasers();
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(go));
    BoltRow("bolt_long", 0.1f, 2);
    // The second beam has its own counter, because hits belongs to the beam that was cleared.
    int second = 0;
    platform::GameObject* again = UnitManager::Instance().CreateLaser("bolt_long", nullptr, {0, 0, 0},
                                                                      Cell(1, 0)->Position(), Cell(1, 0), [&] { ++second; });
    EXPECT_EQ(again, go);
    RunFor(1.5f);
    EXPECT_EQ(hits, 0) << "the cleared beam's impact never comes";
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(IsListed(again)) << "the cleared beam's removal must not take the reused object";
}

}  // namespace
}  // namespace presentation_test
