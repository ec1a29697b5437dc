// What a weapon reaches and how many hits it makes.
#include <gtest/gtest.h>

#include "data/ConfigManager.h"
#include "data/StringFloatPair.h"
#include "platform/engine/Log.h"
#include "units/WeaponFixture.h"

namespace units_test {
namespace {

// Asks weapons about reach, efficiency, ammo and seat without firing a shot. Efficiency comes from
// a table indexed by distance, which the row supplies and its owner's ranges and overrides can
// change, and a distance can be attacked when its efficiency is above zero. Most weapons here are
// armed with rows built in the test. The last two tests load theirs by ID through Weapon::Get, so
// they depend on the data folder chosen in the fixture's SetUp.
class WeaponRangeTest : public WeaponFixture {};

struct EfficiencyCase {
    const char* name;
    std::vector<float> range;
    std::optional<float> factor;
    int distance;
    float expected;
};

TEST_F(WeaponRangeTest, EfficiencyFollowsTheRangeTableAndTheFactor) {
    // The result is the entry at the distance times the factor, so 0.5 with factor 2 gives 1.0.
    // Past the end or below zero there is no entry and the result is 0, but an empty table counts
    // as 1 at any distance.
    const EfficiencyCase cases[] = {
        {"own cell", {1, 0.5f}, 1.0f, 0, 1.0f},
        {"second entry", {1, 0.5f}, 1.0f, 1, 0.5f},
        {"past the table, no factor applied", {1, 0.5f}, 3.0f, 2, 0.0f},
        {"negative distance", {1, 0.5f}, 1.0f, -1, 0.0f},
        {"factor scales an entry", {1, 0.5f}, 2.0f, 1, 1.0f},
        {"empty table reaches everything", {}, 1.0f, 7, 1.0f},
        {"empty table times the factor", {}, 0.5f, 7, 0.5f},
        {"unset factor gives nothing", {1, 1}, std::nullopt, 0, 0.0f},
    };
    Unit* owner = Ship("owner", &human, Cell(0, 0));
    for (const auto& c : cases) {
        auto row = Row(c.range);
        // No factor becomes a null pointer in the row, which yields 0 and not a default of 1.
        row->AttackRangeEfficiencyFactor = c.factor ? MyFloat::From(*c.factor) : nullptr;
        // Arm appends to the owner's list, so without this the weapons of earlier cases would pile
        // up on the unit.
        owner->WeaponList.clear();
        auto weapon = Arm(owner, row);
        // The distance is passed in and the cells are null, so no unit on a target cell can affect
        // the result.
        EXPECT_FLOAT_EQ(weapon->GetEfficiencyAtDistance(nullptr, c.distance, nullptr), c.expected) << c.name;
        EXPECT_EQ(weapon->CanAttackThisDistance(nullptr, c.distance, nullptr), c.expected > 0) << c.name;
    }
}

TEST_F(WeaponRangeTest, MaxRangeCountsOwnerRangesUnlessTheRowForbidsThem) {
    Unit* owner = Ship("owner", &human, Cell(0, 0));
    auto row = Row({1, 0.5f});
    auto weapon = Arm(owner, row);
    // The range is the last index of the table: two entries reach 1. An empty table has no limit,
    // reported as -1, so callers must not read -1 as reaching nothing.
    EXPECT_EQ(weapon->GetMaxAttackRange(), 1);
    EXPECT_EQ(Arm(owner, Row({}))->GetMaxAttackRange(), -1);

    // Extra entries follow the row's own: {1, 0.5} becomes {1, 0.5, 0.3}, and distance 2 reads
    // 0.3.
    owner->ExtraAttackRange = {MyFloat::From(0.3f)};
    EXPECT_EQ(weapon->GetMaxAttackRange(), 2);
    EXPECT_FLOAT_EQ(weapon->GetEfficiencyAtDistance(nullptr, 2, nullptr), 0.3f);
    // The custom table takes the place of the row's two entries and the extra one still follows,
    // four in all, so the furthest distance is 3.
    owner->CustomAttackRange = {MyFloat::From(1), MyFloat::From(1), MyFloat::From(1)};
    EXPECT_EQ(weapon->GetMaxAttackRange(), 3);
    owner->IsUnlimitedAttackRange = true;
    EXPECT_EQ(weapon->GetMaxAttackRange(), -1);

    // The owner's custom, extra and unlimited ranges are all still set. The row's flag makes the
    // weapon ignore them and go back to its own two entries.
    row->IsCannotIncreaseAttackRange = MyBool::From(true);
    EXPECT_EQ(weapon->GetMaxAttackRange(), 1);
}

TEST_F(WeaponRangeTest, OwnerEfficiencyOverrideChangesOnlyReachedDistances) {
    Unit* owner = Ship("owner", &human, Cell(0, 0));
    // The zero in the middle is a gap that the override must not open: distances 0 and 2 become
    // 0.8 while distance 1 stays 0.
    auto weapon = Arm(owner, Row({1, 0, 0.5f}));
    auto pair = std::make_shared<StringFloatPair>();
    pair->Str = MyString::From("Set");
    pair->Float = MyFloat::From(0.8f);
    owner->CustomWeaponAttackRangeEff = pair;
    EXPECT_FLOAT_EQ(weapon->GetEfficiencyAtDistance(nullptr, 0, nullptr), 0.8f);
    EXPECT_FLOAT_EQ(weapon->GetEfficiencyAtDistance(nullptr, 1, nullptr), 0.0f);
    EXPECT_FLOAT_EQ(weapon->GetEfficiencyAtDistance(nullptr, 2, nullptr), 0.8f);
    // The unit holds the same pair object, so editing it here is enough to bring back the table's
    // 0.5.
    pair->Str = MyString::From("Restore");
    EXPECT_FLOAT_EQ(weapon->GetEfficiencyAtDistance(nullptr, 2, nullptr), 0.5f);
}

TEST_F(WeaponRangeTest, UnitAttackableAtAnyDistanceIsHitWithFullEfficiency) {
    Unit* owner = Ship("owner", &human, Cell(0, 0));
    Unit* sniper = Ship("far", &opponent, Cell(3, 0));
    auto weapon = Arm(owner, Row({1, 0.5f}));
    EXPECT_FALSE(weapon->CanAttackThisDistance(owner->Cell, sniper->Cell));
    sniper->AddProperty("IsCanBeAttackedAtAnyDistance", true);
    // The table ends at distance 1, so the full efficiency comes from the property of the unit
    // standing on the target cell, which is why the cell has to be passed.
    EXPECT_FLOAT_EQ(weapon->GetEfficiencyAtDistance(nullptr, 3, sniper->Cell), 1.0f);
    EXPECT_TRUE(weapon->CanAttackThisDistance(owner->Cell, sniper->Cell));
}

struct AmmoCase {
    const char* name;
    int ammo;
    std::vector<int> sfeAmmoIndex;
    float selfEfficiency;
    bool isMultiAmmo;
    int ammoCount;
    int damageTimes;
};

TEST_F(WeaponRangeTest, AmmoAndDamageTimes) {
    // Entries of the index list count once each if they lie between 1 and the ammo: from {3, 3, 5,
    // 0} with ammo 3 both threes count, 5 and 0 do not, which makes 2.
    const AmmoCase cases[] = {
        {"plain", 3, {}, 1, false, 3, 3},
        {"only the third shot starts the effect", 3, {3}, 1, false, 3, 1},
        {"repeats count, shots past the ammo do not", 3, {3, 3, 5, 0}, 1, false, 3, 2},
        {"multi-ammo doubles at 2.5", 3, {}, 2.5f, true, 6, 6},
        {"multi-ammo fires none at 0.5", 3, {}, 0.5f, true, 0, 0},
        {"efficiency alone changes no ammo", 3, {}, 2.5f, false, 3, 3},
    };
    for (const auto& c : cases) {
        auto row = Row({}, c.ammo);
        for (int i : c.sfeAmmoIndex) row->SFEAmmoIndex.push_back(MyInt::From(i));
        auto weapon = Arm(nullptr, row);
        weapon->SelfEfficiency = c.selfEfficiency;
        weapon->IsMultiAmmoWithEff = c.isMultiAmmo;
        EXPECT_EQ(weapon->GetAmmoCount(), c.ammoCount) << c.name;
        EXPECT_EQ(weapon->GetDamageTimes(), c.damageTimes) << c.name;
    }
}

TEST_F(WeaponRangeTest, TableRowWithoutFactorReachesNothing) {
    Unit* owner = Ship("owner", &human, Cell(0, 0));
    auto weapon = Weapon::Get("weapon_no_factor", owner, owner->Cell, {}, &human, nullptr, 1,
                              EWeaponBindType::BindToOwner, false);
    ASSERT_EQ(weapon->ConfigLine->ID, "weapon_no_factor");
    EXPECT_FLOAT_EQ(weapon->GetEfficiencyAtDistance(owner->Cell, 0, owner->Cell), 0.0f);
    EXPECT_FALSE(weapon->CanAttackThisDistance(owner->Cell, Cell(1, 0)));
}

TEST_F(WeaponRangeTest, WeaponSeatDependsOnTheBinding) {
    Unit* owner = Ship("owner", &human, Cell(0, 0));
    // The cell and side passed in differ from the owner's on purpose: a weapon bound to its owner
    // ignores both, while one bound to itself keeps them, along with its position.
    auto bound = Weapon::Get("weapon_no_factor", owner, Cell(2, 0), {}, &opponent, nullptr, 1,
                             EWeaponBindType::BindToOwner, false);
    EXPECT_EQ(bound->GetWeaponCell(), owner->Cell);
    EXPECT_EQ(bound->GetWeaponMaster(), &human);
    auto self = Weapon::Get("weapon_no_factor", owner, Cell(2, 0), {1, 2, 3}, &opponent, nullptr, 1,
                            EWeaponBindType::BindToWeaponSelf, false);
    EXPECT_EQ(self->GetWeaponCell(), Cell(2, 0));
    EXPECT_EQ(self->GetWeaponMaster(), &opponent);
    EXPECT_EQ(self->GetWeaponPos(), (platform::Vector3{1, 2, 3}));
    EXPECT_EQ(self->GetWeaponUpVector(), platform::Vector3::up());
    // Dispose cuts the links to owner and side, but the test's shared pointer keeps the object
    // alive, so it can still be asked.
    self->Dispose();
    EXPECT_EQ(self->Owner, nullptr);
    EXPECT_EQ(self->GetWeaponMaster(), nullptr);
}

}  // namespace
}  // namespace units_test
