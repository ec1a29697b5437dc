// Lasers and railgun streaks: when they hit, how long they stay, how they lay themselves out after
// their rows, and what a template missing its parts still does.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/HDRColor.h"
#include "data/MyInt.h"
#include "data/cells/ControlPoint.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Light.h"
#include "units/Laser.h"
#include "units/LaserFixture.h"
#include "units/Railgun.h"
#include "units/RailgunController.h"
#include "units/RailgunLight.h"
#include "units/RailgunLine.h"
#include "units/Weapon.h"

namespace units_test {
namespace {

using platform::Vector3;

// Fires lasers and railguns from rows made in code, steps time forward and checks hits, looks and
// removal. Timing tests stop a little before and after each expected moment, because time moves in
// frames and not exactly. Look tests edit the row before shooting and read the line, particles,
// lights and materials that come out. The remaining tests cover a hit weapon that cannot attack, a
// pooled streak that is reused and templates that lack their parts.
struct LaserLifeCase {
    BeamTiming Timing;
    const char* Name;
};

class LaserLife : public LaserFixture, public ::testing::WithParamInterface<LaserLifeCase> {};

// Duration counts from the shot and includes the fade-in. With 0.3, 0.6 and 0.2 seconds the hit
// comes at 0.3, full alpha lasts until 0.6 and the beam is gone after 0.8.
TEST_P(LaserLife, HitsWhenItsFadeInEndsAndLeavesOnceItHasFadedOut) {
    BeamTiming timing = GetParam().Timing;
    AddRow("laser_test", "Laser_1", "", timing);
    platform::GameObject* go = Shoot("laser_test");
    auto* laser = go->GetComponent<Laser>();
    ASSERT_NE(laser, nullptr);
    if (timing.FadeIn <= 0) {
        EXPECT_EQ(hits, 1) << "no fade-in: the hit comes at once";
        EXPECT_FLOAT_EQ(laser->Alpha(), 1);
    } else {
        EXPECT_EQ(hits, 0);
        EXPECT_FLOAT_EQ(laser->Alpha(), 0);
        RunFor(timing.FadeIn - 0.1f);
        EXPECT_EQ(hits, 0) << "still fading in";
        RunFor(0.15f);
        EXPECT_EQ(hits, 1);
    }
    // Stops 0.05 s short of the duration's end. For the 0.3 s fade-in, 0.35 s have already run, so
    // 0.6 - 0.05 - 0.35 leaves 0.2 and the clock stands at 0.55. Without a fade-in no time has
    // passed yet, and it stands at 0.4.
    RunFor(timing.Duration - 0.05f - std::max(timing.FadeIn + 0.05f, 0.0f));
    EXPECT_TRUE(IsListed(go));
    EXPECT_FLOAT_EQ(laser->Alpha(), 1) << "shown in full until its duration is over";
    // Lands in the middle of the fade-out: 0.55 + 0.15 is 0.7, halfway between 0.6 and 0.8.
    RunFor(timing.FadeOut / 2 + 0.05f);
    EXPECT_LT(laser->Alpha(), 1) << "fading out";
    EXPECT_TRUE(IsListed(go));
    RunFor(timing.FadeOut / 2 + 0.1f);
    EXPECT_FALSE(IsListed(go)) << "removed once faded out";
    EXPECT_EQ(hits, 1);
}

// The names become part of the test names, so they must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Laser, LaserLife,
                         ::testing::Values(LaserLifeCase{{0, 0.5f, 0.2f}, "AtOnce"},
                                           LaserLifeCase{{0.3f, 0.6f, 0.2f}, "AfterFadeIn"}),
                         [](const auto& info) { return std::string(info.param.Name); });

// Keys holds the expected curve points as time and value, with values relative to Multiplier.
struct WidthCase {
    std::vector<float> Widths;
    float Multiplier;
    std::vector<platform::Keyframe> Keys;
};

class LaserWidths : public LaserFixture, public ::testing::WithParamInterface<WidthCase> {};

// Each width is divided by the largest, which becomes the multiplier. Widths 0.1, 0.4 and 0.2 give
// a multiplier of 0.4 and values 0.25, 1 and 0.5 at times 0, 0.5 and 1.
TEST_P(LaserWidths, TheLargestWidthScalesACurveOfTheOthers) {
    AddRow("laser_test", "Laser_1", "", {});
    auto* laser = Shoot("laser_test")->GetComponent<Laser>();
    const WidthCase& c = GetParam();
    laser->SetWidths(c.Widths);
    EXPECT_FLOAT_EQ(laser->LaserLineRenderer->widthMultiplier(), c.Multiplier);
    const auto& keys = laser->LaserLineRenderer->widthCurve().keys();
    // The loop below indexes both lists together, so a difference in size has to end the test
    // here.
    ASSERT_EQ(keys.size(), c.Keys.size());
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_FLOAT_EQ(keys[i].time, c.Keys[i].time) << i;
        EXPECT_FLOAT_EQ(keys[i].value, c.Keys[i].value) << i;
    }
}

// The edge cases: no widths give an empty curve and a multiplier of 0, a single width puts its one
// key at time 1, and widths that are all zero keep values of 1 where dividing by the largest would
// mean 0 / 0.
INSTANTIATE_TEST_SUITE_P(
    Laser, LaserWidths,
    ::testing::Values(WidthCase{{0.2f, 0.4f}, 0.4f, {{0, 0.5f}, {1, 1}}},
                      WidthCase{{}, 0, {}},
                      WidthCase{{0.3f}, 0.3f, {{1, 1}}},
                      // Inner widths are spread along the beam instead of piling up at its start.
                      WidthCase{{0.1f, 0.4f, 0.2f}, 0.4f, {{0, 0.25f}, {0.5f, 1}, {1, 0.5f}}},
                      WidthCase{{0, 0}, 0, {{0, 1}, {1, 1}}}));

TEST_F(LaserFixture, LaserLineBendsThroughItsControlPointsInTheRowsLook) {
    auto row = AddRow("laser_test", "Laser_1", "", {0, 1, 0});
    // The point sits halfway along the beam, raised by 2. It adds one position between start and
    // end, hence the three positions checked below.
    row->ControlPoints = {std::make_shared<ControlPoint>(MyFloat::From(0.5f), Vector3{0, 2, 0}, MyFloat::From(0), MyFloat::From(0))};
    row->IsLoop = MyBool::From(true);
    row->CornerVertices = MyInt::From(3);
    row->EndCapVertices = MyInt::From(4);
    row->SortingOrder = MyInt::From(12);
    row->MainColor = {0.5f, 0.25f, 1, 1};
    row->EmissionColor = std::make_shared<HDRColor>();
    row->EmissionColor->Color = {1, 0.5f, 0, 1};
    row->EmissionColor->Intensity = MyFloat::From(2);
    Vector3 target = Cell(1, 0)->Position();
    auto* laser = Shoot("laser_test")->GetComponent<Laser>();
    platform::LineRenderer* line = laser->LaserLineRenderer;
    ASSERT_EQ(line->positionCount(), 3);
    EXPECT_EQ(line->GetPosition(0), Vector3::zero());
    Vector3 middle = line->GetPosition(1);
    EXPECT_NEAR(middle.x, target.x / 2, 1e-4f);
    EXPECT_NEAR(middle.y, 2, 1e-4f) << "two units above the middle of the beam";
    EXPECT_EQ(line->GetPosition(2), target);
    EXPECT_TRUE(line->loop());
    EXPECT_EQ(line->numCornerVertices(), 3);
    EXPECT_EQ(line->numCapVertices(), 4);
    EXPECT_EQ(line->sortingOrder(), 12);
    EXPECT_EQ(line->sharedMaterial()->color(), (platform::Color{0.5f, 0.25f, 1, 1}));
    // The intensity multiplies all four channels, alpha included: (1, 0.5, 0, 1) times 2 gives (2,
    // 1, 0, 2).
    EXPECT_EQ(line->sharedMaterial()->GetVector("_EmissionColor"), (platform::Vector4{2, 1, 0, 2}));

    const auto& played = VFXManager::Instance().PlayedOneShotVFXs;
    // The entries are read from the end of the list, so effects played earlier do not matter. No
    // frame has run since the shot, so both effects must have been played within it, the muzzle
    // first.
    ASSERT_GE(played.size(), 2u);
    EXPECT_EQ(played[played.size() - 2].ID, "vfx_muzzle");
    EXPECT_EQ(played[played.size() - 2].Position, Vector3::zero());
    EXPECT_EQ(played.back().ID, "vfx_impact");
    EXPECT_EQ(played.back().Position, target);
}

// The weapon row has nothing but an id. Both beam kinds are tried, and each must still complete
// once and leave the list.
TEST_F(LaserFixture, AHitWeaponThatCannotAttackStillLetsTheShotGoOn) {
    auto dud = std::make_shared<ItemConfigWeapon>();
    dud->ID = "weapon_dud";
    ConfigManager::Instance().GetConfig<ConfigWeapon>()->AddItemConfig("weapon_dud", dud);
    for (const char* type : {"", "Railgun"}) {
        SCOPED_TRACE(type);
        // Both kinds share this fixture's counter, so it starts over for each shot.
        hits = 0;
        auto row = AddRow(std::string("beam_dud_") + type, type[0] ? "Railgun_1" : "Laser_1", type, {0, 0.1f, 0});
        row->HitWeapon = MyString::From("weapon_dud");
        Shoot(row->ID);
        EXPECT_EQ(hits, 1);
        RunFor(0.5f);
        EXPECT_EQ(hits, 1) << "the continuation runs once";
        EXPECT_TRUE(UnitManager::Instance().AllLasers.empty());
    }
}

// The whole life is 0.2 + 1 + 0.2 = 1.4 s. The checks fall at 0.15, 0.25, 1.35 and 1.45 s, on
// either side of the hit and of the removal.
TEST_F(LaserFixture, RailgunHitsAfterItsFadeInAndLeavesAfterTwoFadeInsAndItsDuration) {
    AddRow("rail_test", "Railgun_1", "Railgun", {0.2f, 1, 0});
    platform::GameObject* go = Shoot("rail_test");
    ASSERT_NE(go->GetComponent<Railgun>(), nullptr);
    EXPECT_EQ(hits, 0);
    RunFor(0.15f);
    EXPECT_EQ(hits, 0);
    RunFor(0.1f);
    EXPECT_EQ(hits, 1) << "hit at 0.2 s";
    RunFor(1.1f);
    EXPECT_TRUE(IsListed(go)) << "still out at 1.35 s";
    RunFor(0.1f);
    EXPECT_FALSE(IsListed(go)) << "removed at 1.4 s";
    EXPECT_EQ(hits, 1);
}

TEST_F(LaserFixture, RailgunStreakLiesAlongItsShotInTheRowsLook) {
    auto row = AddRow("rail_test", "Railgun_1", "Railgun", {0, 1, 0});
    row->Widths = {MyFloat::From(0.5f), MyFloat::From(0.7f)};
    row->MainColor = {1, 0.5f, 0, 1};
    row->EmissionColor = std::make_shared<HDRColor>();
    row->EmissionColor->Intensity = MyFloat::From(3);
    row->SortingOrder = MyInt::From(9);
    auto* railgun = Shoot("rail_test")->GetComponent<Railgun>();
    Vector3 target = Cell(1, 0)->Position();
    EXPECT_EQ(railgun->transform()->position(), Vector3::zero());
    EXPECT_EQ(railgun->TargetPos, target);
    Vector3 facing = railgun->transform()->forward();
    // The shot starts at the origin, so the target's position is also its direction.
    Vector3 along = target.Normalized();
    EXPECT_NEAR(facing.x, along.x, 1e-4f);
    EXPECT_NEAR(facing.z, along.z, 1e-4f);
    ASSERT_NE(railgun->RailgunController, nullptr);
    float width = railgun->RailgunController->transform()->localScale().x;
    // One of the row's widths is picked for the streak, so either one is accepted.
    EXPECT_TRUE(width == 0.5f || width == 0.7f) << width;
    for (RailgunLine* line : railgun->RailgunController->RailgunLineList)
        EXPECT_FLOAT_EQ(line->maxLength, Vector3::Distance(Vector3::zero(), target));
    for (auto* r : railgun->gameObject()->GetComponentsInChildren<platform::ParticleSystemRenderer>(true)) {
        EXPECT_EQ(r->sharedMaterial()->GetColor("_FinalColor"), (platform::Color{1, 0.5f, 0, 1}));
        // Unlike a laser, whose emission colour is multiplied out, the railgun hands the intensity
        // to its material as a separate value and leaves the main colour as it is.
        EXPECT_FLOAT_EQ(r->sharedMaterial()->GetFloat("_FinalPower"), 3);
        EXPECT_EQ(r->sortingOrder(), 9);
    }
}

TEST_F(LaserFixture, RailgunLinesRunTheirProgressAndLayParticlesToTheTarget) {
    AddRow("rail_test", "Railgun_1", "Railgun", {0, 1, 0});
    auto* railgun = Shoot("rail_test")->GetComponent<Railgun>();
    // The particles are laid out in the frame step, so one frame has to run before they can be
    // counted.
    Frame();
    float length = Vector3::Distance(Vector3::zero(), Cell(1, 0)->Position());
    RailgunLine* line = railgun->RailgunController->RailgunLineList.front();
    float size = line->finalSize;
    int expected = platform::Mathf::RoundToInt(length / size);
    if (length > static_cast<float>(expected)) ++expected;
    ASSERT_EQ(line->ps->particleCount(), expected);
    ASSERT_GT(expected, 0);
    const auto& particles = line->ps->particles();
    // The first particle sits at 0, so the last of n lies at size times n - 1 along the line.
    EXPECT_FLOAT_EQ(particles.back().position.z, size * static_cast<float>(expected - 1));
    Vector3 end = line->GetEndPointPosition();
    EXPECT_NEAR(Vector3::Distance(end, Cell(1, 0)->Position()), 0, 1e-3f) << "the line ends at the target";

    RunFor(0.5f);
    // Half of the one-second duration has run, so progress should be near 0.5; the tolerance
    // allows for frame steps.
    EXPECT_NEAR(line->globalProgress, 0.5f, 0.06f);
    // The material is written in the frame step, before the progress moves on in that frame.
    EXPECT_NEAR(line->psr->sharedMaterial()->GetFloat("_Progress"),
                line->shaderProgressCurve.Evaluate(line->globalProgress), 0.07f);
    EXPECT_FLOAT_EQ(line->psr->sharedMaterial()->GetFloat("_MaxDist"), length);

    auto* lights = railgun->gameObject()->GetComponentInChildren<RailgunLight>(true);
    ASSERT_NE(lights, nullptr);
    int lit = 0;
    // Only some of the lights are switched on, and their number must match the count of positions
    // in use. Lights that are off may hold any values, so they are skipped.
    for (platform::Light* light : lights->lights)
        if (light->gameObject()->activeSelf()) {
            ++lit;
            EXPECT_FLOAT_EQ(light->intensity, lights->lightIntensity * lights->resultProgress);
            EXPECT_FLOAT_EQ(light->range, lights->finalSize * lights->lightRange);
        }
    EXPECT_EQ(lit, lights->positionArrayLenght);
}

// The first shot would be removed at 1 s but is cleared at 0.5 s, and its object goes straight
// into the second shot. At 1.1 s the first timer is past due and must leave the streak alone; the
// second shot runs out at 1.5 s and is gone by 1.6 s.
TEST_F(LaserFixture, ARailgunOutAgainIsNotRemovedByItsEarlierShotsTimer) {
    AddRow("rail_test", "Railgun_1", "Railgun", {0, 1, 0});
    platform::GameObject* first = Shoot("rail_test");
    RunFor(0.5f);
    UnitManager::Instance().ClearAll();
    platform::GameObject* second = Shoot("rail_test");
    ASSERT_EQ(second, first) << "the pool hands the same streak out again";
    RunFor(0.6f);
    EXPECT_TRUE(IsListed(second)) << "the first shot's removal time has passed";
    RunFor(0.5f);
    EXPECT_FALSE(IsListed(second));
}

// Both beams hit at 0.1 s. The laser should leave at 0.3 + 0.1 = 0.4 s and the railgun at 0.1 +
// 0.3 + 0.1 = 0.5 s, so by 0.6 s neither is listed.
TEST_F(LaserFixture, BeamsOnTemplatesWithoutTheirPartsDrawNothingButKeepTheirTime) {
    AddRow("laser_bare", "Beam", "", {0.1f, 0.3f, 0.1f});
    AddRow("rail_bare", "Beam", "Railgun", {0.1f, 0.3f, 0});
    int before = Errors();
    platform::GameObject* laser = Shoot("laser_bare");
    platform::GameObject* rail = Shoot("rail_bare");
    EXPECT_EQ(Errors() - before, 2) << "each beam says once what it lacks";
    RunFor(0.2f);
    EXPECT_EQ(hits, 2);
    RunFor(0.4f);
    EXPECT_FALSE(IsListed(laser));
    EXPECT_FALSE(IsListed(rail));
    EXPECT_EQ(hits, 2);
    // The count is taken again after the beams' whole life, so an error logged in every frame
    // would show up here.
    EXPECT_EQ(Errors() - before, 2);
}

}  // namespace
}  // namespace units_test
