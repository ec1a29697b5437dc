// One unit attacking another: the events on both, a unit lost on the way, and the sides' states.
#include <gtest/gtest.h>

#include <functional>

#include "battle/BattleManager.h"
#include "core/Factory.h"
#include "data/MyFloat.h"
#include "data/RandomFloat.h"
#include "support/HostRoot.h"
#include "units/WeaponFixture.h"

namespace battle_test {
namespace {

using battlefield_test::RecordingPlayer;

// A side that can select its units and lets a test act on one of its events.
class SelectingPlayer : public RecordingPlayer {
public:
    // Runs inside the event, before the attack goes on, so a test can remove a unit or read the
    // states at that exact step.
    std::function<void(const std::string&)> OnEvent;
    std::vector<Unit*> Selections;

    void TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback,
                                 TriggerArgs args) override {
        // The base gets no callback, as this override runs it itself at the end. The order is thus
        // fixed: the event is logged, the test's hook acts, then the attack continues.
        RecordingPlayer::TriggerWorldEnhancement(eventName, nullptr, args);
        if (OnEvent) OnEvent(eventName);
        if (callback) callback();
    }
    // A null unit belongs to nobody, and the check on null comes before the owner is read.
    bool IsUnitBelongToMe(Unit* unit) override { return unit && unit->Owner == this; }
    void SelectUnit(Unit* unit) override {
        SelectedUnit = unit;
        Selections.push_back(unit);
    }
    void DeselectUnit(bool) override { SelectedUnit = nullptr; }
};

// Places one armed blue ship beside a red one and records the events of both sides. The tests
// start an attack between them, some through Sequence, and compare the log, the hits and the
// number of finished calls.
class AttackSequenceTest : public units_test::WeaponFixture {
protected:
    void SetUp() override {
        WeaponFixture::SetUp();
        // Both sides write to one log, so the order of events across the two sides can be checked,
        // not just within each.
        for (auto* side : {&blue, &red}) side->Log = &log;
        blue.Name = "blue";
        blue.PlayerOwnership = EPlayerOwnership::Player;
        red.Name = "red";
        red.PlayerOwnership = EPlayerOwnership::Opponent;
        attacker = Ship("A", &blue, Cell(0, 0));
        defender = Ship("D", &red, Cell(1, 0));
        Arm(attacker, Row({1, 1}));
        // Drops whatever placing and arming the ships logged, so a test sees only its own attack.
        log.clear();
    }

    // Counts the callback instead of setting a flag, so a test can tell one call from none or from
    // two.
    void Sequence(bool isIgnoreAttackPoint = false) {
        BattleManager::Instance().MakeUnitAttackUnit(attacker->Pointer, defender->Pointer, [this] { ++calls; },
                                                     isIgnoreAttackPoint);
    }

    // Destroys the unit's object while the attack may still be running. The fixture's raw pointer
    // is not reset, so a test must not use that unit afterwards.
    static void Remove(Unit* unit) { Factory::Instance().Destroy(unit->transform()); }

    SelectingPlayer blue, red;
    Unit* attacker = nullptr;
    Unit* defender = nullptr;
    int calls = 0;
};

// The attack point is spent before the first preparation event. From there the steps alternate
// between attacker and defender, with the attacker first in each pair.
TEST_F(AttackSequenceTest, BothUnitsRunTheirStepsInTurn) {
    Sequence();
    EXPECT_EQ(log, (std::vector<std::string>{
                       "blue(A):OnUnitLoseOneCommandPoint",
                       "blue(A):OnUnitPrepareAttackUnit",
                       "red(D):OnUnitPrepareDefendUnit",
                       "blue(A):OnUnitStartAttackUnit",
                       "red(D):OnUnitStartDefendUnit",
                       "blue(A):OnUnitFinishAttackUnit",
                       "red(D):OnUnitFinishDefendUnit",
                   }));
    EXPECT_EQ(Hits(), (std::vector<std::string>{"D"}));
    EXPECT_EQ(attacker->GetAttackPointCount(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(AttackSequenceTest, RefusedAttackSpendsNothing) {
    attacker->CommandPointList.clear();
    // The only point left is one for moving, so the attack is refused: no event is sent and the
    // point is kept. The callback still runs once, so a caller waiting for it is not left hanging.
    attacker->CommandPointList.push_back(std::make_shared<CommandPoint>("cp_move"));
    Sequence();
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(attacker->GetCommandPointsCount(), 1);
    EXPECT_EQ(calls, 1);
}

TEST_F(AttackSequenceTest, DefenderKilledByTheAttackLetsTheAttackerFinish) {
    // The weapon's wait after the hit keeps the attack running while the defender goes.
    testing_support::ScopedHostRoot root(scene);
    // Equal bounds make the random wait exactly 1, so the length of the pause does not vary
    // between runs.
    attacker->WeaponList[0]->ConfigLine->Wait = std::make_shared<RandomFloat>(MyFloat::From(1), MyFloat::From(1));
    Sequence();
    // One effect in the list shows the attack has begun before the defender is removed.
    ASSERT_EQ(EffectManager::Instance().Effects.size(), 1u);
    Remove(defender);
    log.clear();
    ASSERT_TRUE(RunUntil([this] { return calls > 0; }));
    // The attacker's closing event still comes, the lost defender's does not, and the callback
    // runs once.
    EXPECT_EQ(log, (std::vector<std::string>{"blue(A):OnUnitFinishAttackUnit"}));
    EXPECT_EQ(calls, 1);
}

TEST_F(AttackSequenceTest, AttackerLostDuringTheDefenceLetsTheDefenderFinish) {
    // The attacker goes while the defender's start event is being handled, before the attack's
    // next step.
    red.OnEvent = [this](const std::string& name) {
        if (name == "OnUnitStartDefendUnit") Remove(attacker);
    };
    Sequence();
    // Guards the index below: with fewer than two entries, size() - 2 would wrap around, as it is
    // unsigned.
    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "red(D):OnUnitStartDefendUnit");
    // The two defender events are adjacent at the end, so no closing event of the lost attacker
    // came between them.
    EXPECT_EQ(log.back(), "red(D):OnUnitFinishDefendUnit");
    EXPECT_EQ(calls, 1);
}

TEST_F(AttackSequenceTest, CommandedAttackGivesSidesTheirStatesAndMovesTheSelection) {
    Unit* other = Ship("other", &blue, Cell(-1, 0));
    // Blue starts out aiming with another ship selected and red starts out waiting, so a change, a
    // restored state and an untouched one can be told apart.
    blue.ChangePlayerState("state_aim");
    blue.SelectUnit(other);
    red.Wait();
    std::vector<std::string> statesDuring;
    red.OnEvent = [&](const std::string& name) {
        // The states are read in the middle of the fight, because blue's is put back by the time
        // StartCombat has finished.
        if (name == "OnUnitStartDefendUnit") statesDuring = {blue.PlayerStateID, red.PlayerStateID};
    };
    int finished = 0;
    BattleManager::Instance().StartCombat(attacker, defender, [&] { ++finished; });
    EXPECT_EQ(statesDuring, (std::vector<std::string>{"state_wait", "state_wait"}));
    EXPECT_EQ(blue.PlayerStateID, "state_aim");
    EXPECT_EQ(red.PlayerStateID, "state_wait") << "a side that was waiting keeps waiting";
    // The selection moves from the other ship to the attacker and stays there; the defending
    // side's selection is not touched.
    EXPECT_EQ(blue.SelectedUnit, attacker);
    EXPECT_TRUE(red.Selections.empty());
    EXPECT_EQ(finished, 1);
}

TEST_F(AttackSequenceTest, ShortcutAttackFiresAtOnceWithoutEvents) {
    // With no command points at all the shortcut still hits and calls back once, and neither side
    // gets an event.
    attacker->CommandPointList.clear();
    int finished = 0;
    BattleManager::Instance().ShortcutAttackUnit(attacker->Pointer, defender->Pointer, [&] { ++finished; }, true);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Hits(), (std::vector<std::string>{"D"}));
    EXPECT_EQ(finished, 1);
}

}  // namespace
}  // namespace battle_test
