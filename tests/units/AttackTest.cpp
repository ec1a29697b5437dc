// A unit attacking a cell with all its weapons.
#include <gtest/gtest.h>

#include "data/MyFloat.h"
#include "data/RandomFloat.h"
#include "support/HostRoot.h"
#include "units/AttackAction.h"
#include "units/WeaponFixture.h"

namespace units_test {
namespace {

// Lets a unit at (0, 0) attack its neighbour at (1, 0) and checks who is hit, which events are
// logged and when the callback comes. Weapons are built from a row and armed on the unit. A range
// of {1, 1} reaches the neighbour, {1} does not, and an empty range does. Both units are created
// anew for each test, so changes to their settings do not carry over. Hits and completions add up
// within a test, so later checks expect running totals.
class AttackTest : public WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        attacker = Ship("attacker", &human, Cell(0, 0));
        defender = Ship("defender", &opponent, Cell(1, 0));
    }

    Unit* attacker = nullptr;
    Unit* defender = nullptr;
};

TEST_F(AttackTest, OnlyWeaponsThatReachLaunchAndTheAttackWaitsForThem) {
    // One weapon reaches the neighbour and two do not, so exactly one hit is expected, and the
    // attack must not wait for the other two.
    Arm(attacker, Row({1, 1}));
    Arm(attacker, Row({1}));
    Arm(attacker, Row({1}));
    int completions = 0;
    bool isHitFinishedFirst = false;
    attacker->Attack(
        defender->Cell,
        [&] {
            ++completions;
            const auto& effects = EffectManager::Instance().Effects;
            // This is recorded inside the callback because the order is the point: the hit must
            // already have its result when the attack reports back.
            isHitFinishedFirst = effects.size() == 1 && effects[0]->Result != EEffectExecuteResult::Unknown;
        },
        false, false);
    EXPECT_EQ(Hits(), (std::vector<std::string>{"defender"}));
    EXPECT_TRUE(isHitFinishedFirst) << "the attack waits for its hit";
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(attacker->IsNowAttacking());
}

TEST_F(AttackTest, AttackRaisesTheStartEventOnTheSideBeforeFiring) {
    Arm(attacker, Row({}));
    // Drops whatever the setup logged, so that the exact comparison below sees only this attack.
    log.clear();
    int completions = 0;
    attacker->Attack(defender->Pointer, [&] { ++completions; }, false);
    EXPECT_EQ(log, (std::vector<std::string>{"human(attacker):OnUnitStartAttackUnit"}));
    EXPECT_EQ(Hits(), (std::vector<std::string>{"defender"}));
    EXPECT_EQ(completions, 1);

    log.clear();
    attacker->ShortcutAttack(defender->Cell, [&] { ++completions; }, false, false);
    EXPECT_TRUE(log.empty()) << "a shortcut attack raises no start event";
    // Both kinds of attack really fire: the hit and the callback of the shortcut attack add to
    // those of the first, giving two of each.
    EXPECT_EQ(Hits().size(), 2u);
    EXPECT_EQ(completions, 2);
}

TEST_F(AttackTest, RefusedAttackOnlyCallsBack) {
    Arm(attacker, Row({1}));
    log.clear();
    int completions = 0;
    attacker->Attack(defender->Cell, [&] { ++completions; }, false, false);
    // The callback comes even though nothing was fired, so a caller waiting for the attack is not
    // left hanging.
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(Hits().empty());
    EXPECT_FALSE(attacker->IsNowAttacking());
}

TEST_F(AttackTest, UnitThatMustFaceItsTargetTurnsBeforeFiring) {
    attacker->ConfigLine->IsMustFaceTargetWhenUseWeapon = MyBool::From(true);
    // Turning at a limited speed takes frames, so Attack returns before the shot and the hit list
    // is still empty.
    attacker->ConfigLine->AngleVelocity = MyFloat::From(90);
    Arm(attacker, Row({}));
    int completions = 0;
    attacker->Attack(defender->Cell, [&] { ++completions; }, false, false);
    EXPECT_TRUE(Hits().empty()) << "still turning";
    ASSERT_TRUE(RunUntil([&] { return completions > 0; }));
    EXPECT_EQ(Hits(), (std::vector<std::string>{"defender"}));
    platform::Vector3 toTarget = defender->Cell->Position() - attacker->transform()->position();
    // One degree of tolerance leaves room for the last step of the turn.
    EXPECT_NEAR(platform::Vector3::Angle(attacker->transform()->forward(), toTarget), 0, 1);
    EXPECT_EQ(completions, 1);
}

TEST_F(AttackTest, ComputerUnitFiresFromUnderTheFog) {
    Arm(defender, Row({}));
    Arm(attacker, Row({}));
    CoverWithFog({defender->Cell->Coordinates, attacker->Cell->Coordinates});
    attacker->Attack(defender->Cell, nullptr, false, false);
    // Fog is asked for the human side in both checks. The human unit's shot leaves its own cell
    // covered.
    EXPECT_TRUE(attacker->Cell->IsCoveredByFog(attacker->Owner)) << "the human side's own unit reveals nothing";
    int completions = 0;
    defender->Attack(attacker->Cell, [&] { ++completions; }, false, false);
    // The opponent's shot, in contrast, uncovers the cell it was fired from for the human side.
    EXPECT_FALSE(defender->Cell->IsCoveredByFog(attacker->Owner));
    EXPECT_EQ(Hits(), (std::vector<std::string>{"defender", "attacker"}));
    EXPECT_EQ(completions, 1);
}

TEST_F(AttackTest, QueuedAttackFinishesOnceUnlessStopped) {
    // The weapon's wait after its shots keeps the attack running for a second.
    testing_support::ScopedHostRoot root(scene);
    auto row = Row({});
    // With the same lower and upper bound the random wait is exactly one second.
    row->Wait = std::make_shared<RandomFloat>(MyFloat::From(1), MyFloat::From(1));
    Arm(attacker, row);
    int finished = 0, stopped = 0;
    // Each call builds a new action, but all of them share the two counters. The first callback
    // counts a finish, the second a stop.
    auto make = [&] {
        return std::make_shared<AttackAction111>(
            nullptr, [&](ActionBase*) { ++finished; }, [&](ActionBase*) { ++stopped; }, nullptr, attacker->Pointer,
            defender->Cell->Pointer);
    };
    auto action = make();
    action->Execute();
    EXPECT_EQ(finished, 0);
    ASSERT_TRUE(RunUntil([&] { return finished > 0; }));
    EXPECT_EQ(finished, 1);

    auto halted = make();
    halted->Execute();
    halted->Stop();
    // Frames go on after the stop so that a late finish would show. The expected 1 is the finish
    // of the first action.
    Frames(120);
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(finished, 1) << "a stopped attack does not finish afterwards";
}

// The three flags are easy to mix up when adding a case: the expected answer comes first, then
// whether command points are ignored, then whether disarming is ignored. The arrange function
// changes the units or the row before the weapon is armed.
struct CanAttackCase {
    const char* name;
    std::function<void(Unit* attacker, Unit* defender, ItemConfigWeapon& row)> arrange;
    bool expected;
    bool ignoringPoints;
    bool ignoringDisarm;
};

TEST_F(AttackTest, CanAttackAsksWeaponPointsDisarmAndStealth) {
    const CanAttackCase cases[] = {
        {"in reach", [](Unit*, Unit*, ItemConfigWeapon&) {}, true, false, false},
        {"no attack point", [](Unit* a, Unit*, ItemConfigWeapon&) { a->CommandPointList.clear(); }, false, false,
         false},
        {"no attack point, ignored", [](Unit* a, Unit*, ItemConfigWeapon&) { a->CommandPointList.clear(); }, true,
         true, false},
        {"disarmed", [](Unit* a, Unit*, ItemConfigWeapon&) { a->AddProperty("IsDisarmed", true); }, false, false,
         false},
        {"disarmed, ignored", [](Unit* a, Unit*, ItemConfigWeapon&) { a->AddProperty("IsDisarmed", true); }, true,
         false, true},
        {"stealthed enemy", [](Unit*, Unit* d, ItemConfigWeapon&) { d->IsStealthCount = 1; }, false, false, false},
        {"stealthed but exposed enemy",
         [](Unit*, Unit* d, ItemConfigWeapon&) {
             // One source of stealth alone hides the enemy; one source of exposure on top makes it
             // a valid target again.
             d->IsStealthCount = 1;
             d->IsExposedCount = 1;
         },
         true, false, false},
        {"hidden weapons", [](Unit* a, Unit*, ItemConfigWeapon&) { a->IsHideWeapon = 1; }, false, false, false},
        {"out of reach", [](Unit*, Unit*, ItemConfigWeapon& row) { row.AttackRange.pop_back(); }, false, false,
         false},
        {"no effect to start", [](Unit*, Unit*, ItemConfigWeapon& row) { row.Effect = nullptr; }, false, false,
         false},
        {"visual weapon needs no effect target",
         [](Unit*, Unit*, ItemConfigWeapon& row) {
             // A row without an effect normally cannot attack; marking the weapon as visual lifts
             // that condition.
             row.Effect = nullptr;
             row.IsVisualWeapon = MyBool::From(true);
         },
         true, false, false},
    };
    for (const auto& c : cases) {
        // The cases share both units, so everything an earlier case may have changed is put back
        // first. Without this, the case that clears the command points would make later ones fail
        // for the wrong reason.
        attacker->WeaponList.clear();
        attacker->CommandPointList = {std::make_shared<CommandPoint>("cp_attack")};
        attacker->RemoveAllSpecificProperties("IsDisarmed");
        attacker->IsHideWeapon = 0;
        defender->Owner = &opponent;
        defender->IsStealthCount = defender->IsExposedCount = 0;
        auto row = Row({1, 1});
        c.arrange(attacker, defender, *row);
        Arm(attacker, row);
        EXPECT_EQ(attacker->CanAttack(defender, c.ignoringPoints, c.ignoringDisarm), c.expected) << c.name;
    }
}

TEST_F(AttackTest, SameSideNeedsFriendlyFireButNotStealthCheck) {
    defender->Owner = &human;
    // The target stays stealthed throughout. An enemy in this state would be refused, but a unit
    // of the same side depends on the friendly-fire setting alone.
    defender->IsStealthCount = 1;
    auto row = Row({1, 1});
    Arm(attacker, row);
    EXPECT_FALSE(attacker->CanAttack(defender, false, false));
    // The weapon was armed with this same row, so the change takes effect without arming it again.
    row->IsCanTargetFriends = MyBool::From(true);
    EXPECT_TRUE(attacker->CanAttack(defender, false, false));
}

}  // namespace
}  // namespace units_test
