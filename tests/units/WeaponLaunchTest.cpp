// The launch pipeline: shots, their effects and the one completion.
#include <gtest/gtest.h>

#include "platform/pool/PoolManager.h"
#include "presentation/BeamTemplates.h"
#include "units/UnitManager.h"
#include "units/WeaponFixture.h"

namespace units_test {
namespace {

// Fires hand-made weapon rows at a neighbouring enemy and checks which effects start, with what
// efficiency, and that a launch reports back once however many shots it has. Fire launches at the
// target's cell and records the completion count, the last record and the effects still running at
// that moment. The tests compare these with the manager's list of effects. Two tests enter through
// TryAttackTargetCell instead, which reports through separate callbacks for finished, refused and
// finally.
class WeaponLaunchTest : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        owner = Ship("owner", &human, Cell(0, 0));
        target = Ship("target", &opponent, Cell(1, 0));
    }

    // Launches at the target, counting completions and keeping the last record.
    void Fire(const std::shared_ptr<Weapon>& weapon) {
        // The counters are not reset between calls, so a test that fires twice expects two
        // completions, while the record is overwritten by the later launch, even with null.
        weapon->Launch(target->Cell, [this](Weapon::Record record) {
            ++completions;
            last = record;
            for (const auto& e : EffectManager::Instance().Effects)
                if (e->Result == EEffectExecuteResult::Unknown) ++completedBeforeShots;
        });
    }

    Unit* owner = nullptr;
    Unit* target = nullptr;
    int completions = 0;
    // Shots still running when the launch reported.
    int completedBeforeShots = 0;
    Weapon::Record last;
};

TEST_F(WeaponLaunchTest, EveryShotStartsTheEffectWithTheEfficiencyOfTheDistance) {
    // At distance 1 the table gives 0.5, and the weapon's own efficiency of 2 brings that to the
    // expected 1.0. Ammo 3 makes three effects.
    auto weapon = Arm(owner, Row({1, 0.5f}, 3));
    weapon->SelfEfficiency = 2;
    Fire(weapon);
    ASSERT_EQ(Hits(), (std::vector<std::string>{"target", "target", "target"}));
    for (const auto& e : EffectManager::Instance().Effects) {
        EXPECT_FLOAT_EQ(e->OriginalEfficiency, 1.0f);
        EXPECT_EQ(e->EffectID, "effect_hit");
        EXPECT_EQ(e->OriginalCaster, &human);
    }
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(completedBeforeShots, 0) << "the launch waits for its shots";
    EXPECT_EQ(last, EffectManager::Instance().Effects.back());
}

TEST_F(WeaponLaunchTest, ShotsNotListedShowButStartNothing) {
    auto row = Row({}, 3);
    // Shot numbers start at 1, so of the three shots only the last one starts its effect.
    row->SFEAmmoIndex = {MyInt::From(3)};
    Fire(Arm(owner, row));
    EXPECT_EQ(Hits().size(), 1u);
    EXPECT_EQ(completions, 1);
}

TEST_F(WeaponLaunchTest, MultiAmmoFiresByTheWholeEfficiency) {
    auto weapon = Arm(owner, Row({}, 3));
    // Only the whole part of the efficiency multiplies the ammo: 2.5 counts as 2, giving 3 * 2 = 6
    // shots, and 0.5 counts as 0.
    weapon->IsMultiAmmoWithEff = true;
    weapon->SelfEfficiency = 2.5f;
    Fire(weapon);
    EXPECT_EQ(Hits().size(), 6u);
    EXPECT_EQ(completions, 1);

    weapon->SelfEfficiency = 0.5f;
    Fire(weapon);
    // The six effects of the first launch are still listed as no frame has run, so an unchanged
    // count means that nothing new started. The launch without shots still completes, with a null
    // record.
    EXPECT_EQ(Hits().size(), 6u) << "no shot at 0.5";
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(last, nullptr);
}

TEST_F(WeaponLaunchTest, InstantWeaponCallsBackOnceBeforeItsShotsLand) {
    auto row = Row({}, 2);
    row->IsInstantWeapon = MyBool::From(true);
    bool finished = false, refused = false, finally = false;
    EXPECT_TRUE(Arm(owner, row)->TryAttackTargetCell(
        target->Cell,
        [&] { finished = true; },
        [&] { refused = true; }, [&] { finally = true; }));
    EXPECT_TRUE(finished);
    EXPECT_TRUE(finally);
    EXPECT_FALSE(refused);
    EXPECT_EQ(EffectManager::Instance().Effects.size(), 2u);

    // A direct launch of the same two-shot row also reports once, not once per shot.
    Fire(Arm(owner, row));
    EXPECT_EQ(completions, 1);
}

TEST_F(WeaponLaunchTest, TargetOutOfReachIsRefused) {
    bool refused = false, finally = false, finished = false;
    // The table has one entry, for distance 0, so the target one cell away is past its end.
    // Finally is called after a refusal as well as after success.
    EXPECT_FALSE(Arm(owner, Row({1}))->TryAttackTargetCell(
        target->Cell, [&] { finished = true; }, [&] { refused = true; }, [&] { finally = true; }));
    EXPECT_TRUE(refused);
    EXPECT_TRUE(finally);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(Hits().empty());
}

TEST_F(WeaponLaunchTest, WeaponWithoutSideOrSeatCompletesWithoutEffect) {
    // Without a unit, Arm leaves both owner and master null. Bound to itself, the weapon takes its
    // seat from the cell stored at creation, so this launch has a seat but no side.
    auto loose = Arm(nullptr, Row({}, 2));
    loose->WeaponBindType = EWeaponBindType::BindToWeaponSelf;
    loose->WeaponCellWhenCreated = Cell(0, 0);
    Fire(loose);
    EXPECT_TRUE(Hits().empty());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(last, nullptr);

    // Now the other way round: a side but no seat. The launch must still complete, or whoever
    // waits for it would never go on.
    loose->Master = &opponent;
    loose->WeaponCellWhenCreated = nullptr;
    Fire(loose);
    EXPECT_TRUE(Hits().empty());
    EXPECT_EQ(completions, 2);
}

TEST_F(WeaponLaunchTest, AllPossibleTargetsAreHitInOneLaunch) {
    Ship("near", &opponent, Cell(2, 0));
    Ship("far", &opponent, Cell(-3, 0));
    // The 0 at distance 0 keeps the owner's cell out, target and near are at distances 1 and 2,
    // and far at distance 3 is past the table.
    auto row = Row({0, 1, 1});
    row->IsAttackAllPossiblyAttackTargets = MyBool::From(true);
    Fire(Arm(owner, row));
    EXPECT_EQ(Hits(), (std::vector<std::string>{"target", "near"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(WeaponLaunchTest, CarrierShotsMoveTheLoopIndexOncePerShot) {
    auto row = Row({}, 2);
    row->ShootLaser = MyString::From("laser_ray");
    platform::PoolManager::Get().RegisterTemplate("Beam", [](platform::GameObject&) {});
    BeamTemplates::Register();
    auto weapon = Arm(owner, row);
    Fire(weapon);
    // Two laser shots move the index from 0 to 2, while the plain weapon below fires twice and
    // stays at 0.
    EXPECT_EQ(weapon->LoopPosIndex, 2);
    EXPECT_EQ(UnitManager::Instance().AllLasers.size(), 2u);
    EXPECT_EQ(Hits().size(), 2u) << "a ray without a fade-in hits at once";
    EXPECT_EQ(completions, 1);

    auto plain = Arm(owner, Row({}, 2));
    Fire(plain);
    EXPECT_EQ(plain->LoopPosIndex, 0);
}

TEST_F(WeaponLaunchTest, LoopedFireOffsetsFollowTheWeaponFrame) {
    auto row = Row({});
    // The loop index picks the entry. Index 0 goes one to the right, which is world back here, so
    // z drops from 5 to 4. Index 1 goes two forward along world x, so x rises from 5 to 7.
    row->FirePosOffset = {{1, 0, 0}, {0, 0, 2}};
    row->IsLoopFirePos = MyBool::From(true);
    auto weapon = Arm(owner, row);
    platform::Vector3 origin{5, 0, 5};
    // Facing world right, the weapon's right is world back.
    platform::Vector3 first = weapon->CalculateFirePos(origin, platform::Vector3::right(), platform::Vector3::up());
    EXPECT_NEAR(first.x, 5, 1e-4);
    EXPECT_NEAR(first.z, 4, 1e-4);
    weapon->LoopPosIndex = 1;
    platform::Vector3 second = weapon->CalculateFirePos(origin, platform::Vector3::right(), platform::Vector3::up());
    EXPECT_NEAR(second.x, 7, 1e-4);
    EXPECT_NEAR(second.z, 5, 1e-4);
}

}  // namespace
}  // namespace units_test
