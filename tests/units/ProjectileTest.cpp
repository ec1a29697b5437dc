// A shot's flight from its weapon to a cell: how long it takes, the path it follows, the effects it
// plays on the way, the order in which it hands on and ends, and what bad rows do.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/tween/Tween.h"
#include "presentation/AudioManager.h"
#include "data/ConfigManager.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EffectManager.h"
#include "support/HostRoot.h"
#include "units/Projectile.h"
#include "units/Weapon.h"
#include "units/UnitManagerFixture.h"
#include "support/SoundRecord.h"

using platform::Vector3;

namespace units_test {
namespace {

class ProjectileFlight : public UnitManagerFixture {
protected:
    void SetUp() override {
        UnitManagerFixture::SetUp();
        SetDelta(0.25f);
    }

    Projectile* Fire(const std::string& id, Vector3 source, Vector3 target, HexCell* cell = nullptr) {
        return UnitManager::Instance().CreateProjectileAndMove(id, nullptr, source, target, cell ? cell : Cell(1, 0),
                                                               [this] { ++arrivals; });
    }

    // How many times the effect row has been played once so far.
    static int Played(const std::string& vfx) {
        int n = 0;
        for (const auto& e : VFXManager::Instance().PlayedOneShotVFXs) n += e.ID == vfx;
        return n;
    }

    static void ExpectNear(Vector3 a, Vector3 b, float tol = 1e-3f) {
        EXPECT_NEAR(a.x, b.x, tol);
        EXPECT_NEAR(a.y, b.y, tol);
        EXPECT_NEAR(a.z, b.z, tol);
    }

    int arrivals = 0;
};

TEST_F(ProjectileFlight, WithoutADeathWeaponTheContinuationComesBeforeTheEndEffects) {
    auto& units = UnitManager::Instance();
    auto& vfx = VFXManager::Instance();
    int deathsWhenHandedOn = -1;
    bool listedWhenHandedOn = false;
    Projectile* shot = units.CreateProjectileAndMove("proj_timed", nullptr, {0, 0, 0}, {4, 0, 0}, Cell(1, 0), [&] {
        ++arrivals;
        deathsWhenHandedOn = Played("vfx_death");
        listedWhenHandedOn = !units.AllProjectiles.empty();
    });
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(Played("vfx_create"), 1);
    EXPECT_EQ(Played("vfx_start"), 1);
    ASSERT_EQ(vfx.PlayingLoopVFXs.size(), 1u);
    EXPECT_EQ(vfx.PlayingLoopVFXs[0]->ID, "vfx_trail");
    EXPECT_EQ(vfx.PlayingLoopVFXs[0]->FollowTarget, shot->gameObject());

    Frame();
    EXPECT_EQ(arrivals, 0);
    Frame();
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(deathsWhenHandedOn, 0);
    EXPECT_TRUE(listedWhenHandedOn);
    EXPECT_EQ(Played("vfx_death"), 1);
    EXPECT_TRUE(units.AllProjectiles.empty());
    EXPECT_TRUE(vfx.PlayingLoopVFXs.empty());
    ASSERT_EQ(vfx.RemovedLoopVFXs.size(), 1u);
    EXPECT_FALSE(vfx.RemovedLoopVFXs[0].IsInstantly);  // the trail's particles fade on their own
    Frames(4);
    EXPECT_EQ(arrivals, 1);
}

// The death weapon's attack completes at once here (its launch reports it cannot attack a cell
// without an effect): the shot still hands on once and ends once.
TEST_F(ProjectileFlight, WithADeathWeaponItHandsOnFromTheWeaponAndEndsOnce) {
    Fire("proj_death", {0, 0, 0}, {4, 0, 0});
    EXPECT_TRUE(RunUntil([&] { return arrivals > 0; }, 10));
    Frames(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(Played("vfx_death"), 1);
    EXPECT_TRUE(UnitManager::Instance().AllProjectiles.empty());
    EXPECT_EQ(Errors(), 0);  // the death weapon's row was found
}

// A death weapon that reaches its cell holds the continuation until its attack has landed.
TEST_F(ProjectileFlight, WithADeathWeaponThatAttacksTheContinuationComesAfterItsAttack) {
    auto launcher = Weapon::Get("weapon_gun", nullptr, Cell(0, 0), {0, 0, 0}, &human, nullptr, 1.0f,
                                EWeaponBindType::BindToWeaponSelf, false);
    // The blast weapon waits a second after its shot, so its attack lands that much later.
    testing_support::ScopedHostRoot root(scene);
    auto blast = ConfigManager::Instance().GetConfig<ConfigWeapon>()->GetItem("weapon_blast");
    blast->Wait = std::make_shared<RandomFloat>(MyFloat::From(1), MyFloat::From(1));
    // Its effect acts on the cell it reaches.
    blast->Selector = MyString::From("sel_cell");
    auto& effects = EffectManager::Instance();
    const std::size_t before = effects.Effects.size();
    UnitManager::Instance().CreateProjectileAndMove("proj_blast", launcher.get(), {0, 0, 0}, {4, 0, 0}, Cell(1, 0),
                                                    [this] { ++arrivals; });
    ASSERT_TRUE(RunUntil([&] { return effects.Effects.size() > before; }, 10));
    EXPECT_EQ(effects.Effects.back()->EffectID, "effect_blast");
    Frames(3);
    EXPECT_EQ(arrivals, 0) << "the blast has not landed yet";
    EXPECT_TRUE(RunUntil([this] { return arrivals > 0; }));
    Frames(3);
    EXPECT_EQ(arrivals, 1);
    EXPECT_TRUE(UnitManager::Instance().AllProjectiles.empty());
}

struct TimingCase {
    const char* row;
    Vector3 target;
    int frames;  // of 0.25 s
};

TEST_F(ProjectileFlight, SpeedOrDurationSetsTheFlightTime) {
    const std::vector<TimingCase> cases = {
        {"proj_fast", {0, 0, 40}, 8},   // 20 units a second over 40 units: 2 s
        {"proj_fast", {0, 0, 5}, 1},    // over 5 units: a quarter of a second
        {"proj_timed", {0, 0, 40}, 2},  // half a second whatever the distance
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        arrivals = 0;
        Fire(c.row, {0, 0, 0}, c.target);
        Frames(c.frames - 1);
        EXPECT_EQ(arrivals, 0);
        Frame();
        EXPECT_EQ(arrivals, 1);
    }
}

TEST_F(ProjectileFlight, FliesAlongItsPathFacingAheadAndLandsOnTheTarget) {
    Projectile* shot = Fire("proj_timed", {0, 0, 0}, {4, 0, 0});
    ASSERT_NE(shot, nullptr);
    Frame();
    ExpectNear(shot->transform()->position(), {2, 0, 0});
    ExpectNear(shot->transform()->forward(), {1, 0, 0});

    Projectile* curved = Fire("proj_bezier", {0, 0, 0}, {0, 0, 8});
    ASSERT_NE(curved, nullptr);
    float highest = 0;
    for (int i = 0; i < 3; ++i) {
        Frame();
        highest = std::max(highest, curved->transform()->position().y);
        EXPECT_EQ(arrivals, 1);
    }
    EXPECT_GT(highest, 2.0f);  // both bend points are 4 up
    Frame();
    EXPECT_EQ(arrivals, 2);
    ExpectNear(curved->transform()->position(), {0, 0, 8});
    EXPECT_EQ(Errors(), 0);
}

TEST_F(ProjectileFlight, CustomEndsReplaceTheLauncherAndTargetPoints) {
    // The start sits one unit ahead of the launcher along the shot; the end is a fixed world point.
    Projectile* shot = Fire("proj_moved", {0, 0, 0}, {4, 0, 0});
    ASSERT_NE(shot, nullptr);
    ExpectNear(shot->transform()->position(), {1, 0, 0});
    Frames(2);
    EXPECT_EQ(arrivals, 1);
    ExpectNear(shot->transform()->position(), {6, 0, 2});
}

TEST_F(ProjectileFlight, StartEffectTurnsWorldForwardOntoTheShot) {
    const std::vector<Vector3> directions = {{0, 0, 1}, {0, 0, -1}, {1, 0, 0}, {0, 0.6f, 0.8f}};
    HexCell* cell = Cell(1, 0);
    for (Vector3 d : directions) {
        VFXManager::Instance().PlayedOneShotVFXs.clear();
        Fire("proj_timed", cell->Position() - d * 3, cell->Position());
        const LoopVFX* start = nullptr;
        for (const auto& e : VFXManager::Instance().PlayedOneShotVFXs)
            if (e.ID == "vfx_start") start = &e;
        ASSERT_NE(start, nullptr);
        ExpectNear(start->Rotation * Vector3::forward(), d);
        if (d.y == 0) ExpectNear(start->Rotation * Vector3::up(), Vector3::up());  // turned about the up axis
    }
}

TEST_F(ProjectileFlight, ReturnedEarlyItStopsAndNeverArrives) {
    Fire("proj_timed", {0, 0, 0}, {4, 0, 0});
    Frame();
    UnitManager::Instance().ClearAll();
    EXPECT_TRUE(UnitManager::Instance().AllProjectiles.empty());
    EXPECT_TRUE(VFXManager::Instance().PlayingLoopVFXs.empty());
    EXPECT_EQ(Played("vfx_death"), 1);
    Frames(4);
    EXPECT_EQ(arrivals, 0);
    EXPECT_EQ(platform::Tween::ActiveCount(), 0);
}

TEST_F(ProjectileFlight, ImpactSoundsOnTheUnitOfTheCellElseWhereTheShotIs) {
    Unit* ship = Create("unit_ship", Cell(1, 0), &human);
    ASSERT_NE(ship, nullptr);
    testing_support::ClearSoundRecords();
    Fire("proj_timed", {0, 0, 0}, Cell(1, 0)->Position(), Cell(1, 0));
    Frames(2);
    ASSERT_EQ(testing_support::SoundsOnObjects().size(), 1u);
    EXPECT_EQ(testing_support::SoundsOnObjects()[0].ID, "sfx_impact");
    EXPECT_EQ(testing_support::SoundsOnObjects()[0].Target, ship->gameObject());

    testing_support::ClearSoundRecords();
    AudioManager::Instance().LateUpdate();  // the root's end-of-frame step: this fixture has no root
    Fire("proj_timed", {0, 0, 0}, Cell(0, 1)->Position(), Cell(0, 1));
    Frames(2);
    EXPECT_TRUE(testing_support::SoundsOn(ship->gameObject()).empty()) << "no unit on the cell";
    const auto played = testing_support::PlayedSounds();
    EXPECT_NE(std::find(played.begin(), played.end(), "sfx_impact"), played.end());
}

TEST_F(ProjectileFlight, MainColourTintsItsRenderersAndParticles) {
    platform::PoolManager::Get().RegisterTemplate("TintedShell", [](platform::GameObject& go) {
        auto* body = platform::GameObject::Create("Body");
        body->transform()->SetParent(go.transform(), false);
        body->AddComponent<platform::MeshRenderer>();
        auto* sparks = platform::GameObject::Create("Sparks");
        sparks->transform()->SetParent(go.transform(), false);
        sparks->AddComponent<platform::ParticleSystem>();
        sparks->AddComponent<platform::ParticleSystemRenderer>();
    });
    Projectile* shot = UnitManager::Instance().CreateProjectile("proj_tinted", nullptr);
    ASSERT_NE(shot, nullptr);
    auto* body = shot->gameObject()->GetComponentInChildren<platform::MeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->material()->color(), platform::Color::red());
    platform::Vector4 emission = body->material()->GetVector("_EmissionColor");
    EXPECT_NEAR(emission.x, 0.53f, 1e-5f);
    EXPECT_NEAR(emission.y, 0, 1e-5f);
    auto* sparks = shot->gameObject()->GetComponentInChildren<platform::ParticleSystem>();
    ASSERT_NE(sparks, nullptr);
    EXPECT_EQ(sparks->startColor, platform::Color::red());
    auto* sparksRenderer = shot->gameObject()->GetComponentInChildren<platform::ParticleSystemRenderer>();
    ASSERT_NE(sparksRenderer, nullptr);
    EXPECT_FALSE(sparksRenderer->sharedMaterial() && sparksRenderer->sharedMaterial()->HasProperty("_EmissionColor"));
}

TEST_F(ProjectileFlight, RowsWithoutAPathOrWithAnUnknownPathTypeAreReportedAndStillLand) {
    std::vector<std::string> errors;
    platform::Log::AddHandler([&](const std::string& text, const std::string&, platform::LogType type) {
        if (type == platform::LogType::Error) errors.push_back(text);
    });
    Fire("proj_shell", {0, 0, 0}, {4, 0, 0});
    EXPECT_EQ(arrivals, 1);  // nothing to fly along: it lands at once instead of holding its weapon up
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("ConfigProjectile row \"proj_shell\" gives its path no point"), std::string::npos)
        << errors[0];
    EXPECT_TRUE(UnitManager::Instance().AllProjectiles.empty());

    Projectile* shot = Fire("proj_badpath", {0, 0, 0}, {4, 0, 0});
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_NE(errors[1].find("\"proj_badpath\": PathType \"Spiral\" is no path type"), std::string::npos)
        << errors[1];
    Frame();
    ExpectNear(shot->transform()->position(), {2, 0, 0});  // in a straight line
    Frame();
    EXPECT_EQ(arrivals, 2);
}

}  // namespace
}  // namespace units_test
