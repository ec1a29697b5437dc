// The heal and shield chains and maximum health: amounts with their enhancements, the numbers the
// player sees, units bound to their side's health, events, and one completion on every path.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/CommonValue.h"
#include "data/cells/BuffAndStacks.h"
#include "platform/engine/GameObject.h"
#include "units/HealthBar.h"
#include "units/HealFixture.h"

namespace units_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Drives one unit at a time through healing, shielding and maximum-health changes, and compares
// its values, its popped numbers and the event log with worked figures. The helpers start a chain
// and return how often it completed, so nearly every call is expected to give 1. Table tests reuse
// the fixture across rows, which is why they clear the shared log and numbers and take the unit
// off its cell before the next row. Listeners are attached after the unit is made, so they hear
// the change under test.
class HealChain : public HealFixture {
protected:
    // The counter is a local captured by reference, so the chain has to complete before this
    // returns. A completion that came in a later frame would be missing from the count and would
    // write to a dead variable.
    int Heal(Unit* unit, int delta, bool isPop = true, bool isSilent = false) {
        int calls = 0;
        unit->Heal(delta, [&calls] { ++calls; }, isPop, isSilent);
        return calls;
    }
    int Shield(Unit* unit, int delta, bool isPop = true) {
        int calls = 0;
        unit->Shielding(delta, [&calls] { ++calls; }, isPop, false);
        return calls;
    }
    int AddMax(Unit* unit, int delta) {
        int calls = 0;
        unit->AddMaxHP(delta, [&calls] { ++calls; });
        return calls;
    }
    // Replaces the side's health outright, so a table row starts from the given value whatever an
    // earlier row added.
    void GiveSideHealth(Player& side, int value) {
        side.Health = std::make_unique<Durable>(100);
        side.Health->SetValue(value);
    }
    // Writes into the same log as the events, so one ordered comparison shows whether the value
    // changed before or after a given event.
    void NoteHealth(Unit* unit) {
        unit->Health->EventOnValueChanged.AddListener(
            {{}, [this](const int& now, const int&, const int&, const int&) { log.push_back("hp:" + std::to_string(now)); },
             {}, false});
    }
};

// Delta is the amount asked for, while WantNumbers holds the enhanced amount the player sees. The
// two health fields differ from it whenever the unit has too little room.
struct HealCase {
    const char* Name;
    int Health, Max, Delta, Fixed;
    float Percentage;
    int WantHealth;
    std::vector<std::string> WantNumbers;
    int WantSideHealth;  // from 50
};

// The popped number is the full enhanced heal, but the side receives only what the unit gained. At
// 28 of 30 a heal of 10 pops "10", adds 2 to the unit and moves the side from 50 to 52. With a
// percentage of 0.5 the 10 becomes 15, so the unit goes from 5 to 20 and the side to 65.
TEST_F(HealChain, HealIsEnhancedShownAndPassedToTheBoundSideByTheRoomLeft) {
    const HealCase cases[] = {
        {"full unit, fixed enhance", 10, 10, 10, 5, 0, 10, {"15"}, 50},
        {"bound unit short of full", 28, 30, 10, 0, 0, 30, {"10"}, 52},
        {"percentage enhance", 5, 30, 10, 0, 0.5f, 20, {"15"}, 65},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        numbers.clear();
        GiveSideHealth(human, 50);
        Unit* u = MakeUnit("U", &human, Cell(0, 0), c.Health);
        u->Health->MaxValue(c.Max);
        u->ConfigLine->IsBindToPlayerHealthBar = MyBool::From(true);
        u->DefenceProperties->FixedValueOfHealEnhance = MyInt::From(c.Fixed);
        u->DefenceProperties->PercentageOfHealEnhance = MyFloat::From(c.Percentage);

        EXPECT_EQ(Heal(u, c.Delta), 1);
        EXPECT_EQ(u->Health->GetValue(), c.WantHealth);
        EXPECT_EQ(Numbers(), c.WantNumbers);
        EXPECT_EQ(human.Health->GetValue(), c.WantSideHealth);
        // Every row places its unit on cell (0, 0), so this one has to leave first.
        u->ChangeCellInstantly(nullptr);
    }
}

// The waiting flag blocks only the share passed on from the unit, which itself still goes from 4
// to 7. Healing the side directly under the same flag works and gives 53.
TEST_F(HealChain, ABoundUnitsHealIsKeptFromItsSideWhileTheBattleIsBeingDecided) {
    GiveSideHealth(human, 50);
    human.IsWaitingWinLose = true;
    Unit* u = MakeUnit("U", &human, Cell(0, 0), 4);
    u->ConfigLine->IsBindToPlayerHealthBar = MyBool::From(true);
    EXPECT_EQ(Heal(u, 3), 1);
    EXPECT_EQ(u->Health->GetValue(), 7);
    EXPECT_EQ(human.Health->GetValue(), 50);
    human.Heal(3, true);
    EXPECT_EQ(human.Health->GetValue(), 53);
}

// The side hears each event before the unit's buffs do, and the new health falls between the two
// pairs. A silent heal swaps both event names for their silent forms but keeps that order.
TEST_F(HealChain, HealRaisesWillHealedAndHealedAroundTheChange) {
    Unit* u = MakeUnit("U", &human, Cell(0, 0), 4);
    HearEvents(u, {"OnUnitWillHealed", "OnUnitHealed", "OnUnitWillHealedSilently", "OnUnitHealedSilently"});
    NoteHealth(u);

    EXPECT_EQ(Heal(u, 3), 1);
    EXPECT_THAT(log, ElementsAre("human(U):OnUnitWillHealed", "buff(U):OnUnitWillHealed", "hp:7",
                                 "human(U):OnUnitHealed", "buff(U):OnUnitHealed"));
    log.clear();
    EXPECT_EQ(Heal(u, 1, false, true), 1);
    EXPECT_THAT(log, ElementsAre("human(U):OnUnitWillHealedSilently", "buff(U):OnUnitWillHealedSilently", "hp:8",
                                 "human(U):OnUnitHealedSilently", "buff(U):OnUnitHealedSilently"));
    // The second heal ran with isPop off, so just the first left a number.
    EXPECT_THAT(Numbers(), ElementsAre("3"));
}

// Zero, a negative amount and a unit already dying are each turned away, yet the caller still gets
// its completion; a caller waiting on it would otherwise stall.
TEST_F(HealChain, RefusedHealCallsBackOnceWithoutEvents) {
    Unit* u = MakeUnit("U", &human, Cell(0, 0), 4);
    EXPECT_EQ(Heal(u, 0), 1);
    EXPECT_EQ(Heal(u, -3), 1);
    u->IsProcessingDeath = true;
    EXPECT_EQ(Heal(u, 3), 1);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(u->Health->GetValue(), 4);
}

// The stacks are multiplied by the heal after enhancement: "+1" times (3 + 1) gives 4, not 3.
TEST_F(HealChain, HealedSurvivorTakesItsBuffsScaledByTheEnhancedHeal) {
    AddBuffRow("buff_regen");
    Unit* u = MakeUnit("U", &human, Cell(0, 0), 2);
    u->DefenceProperties->FixedValueOfHealEnhance = MyInt::From(1);
    auto entry = std::make_shared<BuffAndStacks>();
    entry->BuffID = MyString::From("buff_regen");
    entry->Stacks = MyString::From("+1");
    entry->IsMultipleByEfficiency = MyBool::From(true);
    u->ConfigLine->AddBuffsWhenUnitIsHealed = {entry};

    EXPECT_EQ(Heal(u, 3), 1);
    EXPECT_EQ(u->GetBuffStacks("buff_regen"), 4);
}

// Fixed is the flat shield enhancement. WantNumber is the signed amount shown, which can differ
// from the real change in the shield.
struct ShieldCase {
    const char* Name;
    int Shield, Delta, Fixed;
    int WantShield;
    const char* WantNumber;
    bool WantExhausted;
};

// Enhancement applies to zero and upwards, not to removal: 4 + 0 + 3 gives 7, while 6 - 2 gives 4
// despite a Fixed of 3. Removing 5 from 3 stops at 0, still shows "-5" and raises the exhausted
// event. Unlike a heal, a zero amount is not refused: it raises both events and pops a number.
TEST_F(HealChain, ShieldingAddsOrRemovesAndShowsTheResultWhateverItIs) {
    const ShieldCase cases[] = {
        {"removal past zero", 3, -5, 0, 0, "-5", true},
        {"zero without enhance", 4, 0, 0, 4, "0", false},
        {"zero with fixed enhance", 4, 0, 3, 7, "3", false},
        {"removal ignores enhance", 6, -2, 3, 4, "-2", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        numbers.clear();
        log.clear();
        Unit* u = MakeUnit("U", &human, Cell(0, 0), 10, c.Shield);
        u->DefenceProperties->FixedValueOfShieldEnhance = MyInt::From(c.Fixed);
        bool exhausted = false;
        u->Shield->EventOnValueExhausted.AddListener({{}, [&exhausted](const int&) { exhausted = true; }, {}, false});
        HearEvents(u, {"OnUnitWillShielded", "OnUnitShielded"});

        EXPECT_EQ(Shield(u, c.Delta), 1);
        EXPECT_EQ(u->Shield->GetValue(), c.WantShield);
        EXPECT_EQ(exhausted, c.WantExhausted);
        EXPECT_THAT(Numbers(), ElementsAre(c.WantNumber));
        EXPECT_THAT(log, ElementsAre("human(U):OnUnitWillShielded", "buff(U):OnUnitWillShielded",
                                     "human(U):OnUnitShielded", "buff(U):OnUnitShielded"));
        u->ChangeCellInstantly(nullptr);
    }
}

TEST_F(HealChain, ShieldIsClearedAtTurnStartUnlessRetained) {
    Unit* keeps = MakeUnit("K", &human, Cell(0, 0), 10, 5);
    Unit* loses = MakeUnit("L", &human, Cell(1, 0), 10, 5);
    keeps->AddProperty(CommonValue::IsRetainShield, true);
    keeps->ClearShieldAtStartOfTurn();
    loses->ClearShieldAtStartOfTurn();
    EXPECT_EQ(keeps->Shield->GetValue(), 5);
    EXPECT_EQ(loses->Shield->GetValue(), 0);
}

struct MaxHPCase {
    const char* Name;
    int Health, Max, Delta;
    int WantHealth, WantMax;
};

// Health and maximum move by the same delta: 30 of 40 lowered by 10 becomes 20 of 30. When the
// loss uses up the health, as with 8 of 10 lowered by 10, the unit ends at 0 and the maximum stays
// at 10.
TEST_F(HealChain, MaximumHealthMovesWithAMatchingSilentHealOrDamage) {
    const MaxHPCase cases[] = {
        {"lowered below the health kills and keeps the maximum", 8, 10, -10, 0, 10},
        {"lowered with room", 30, 40, -10, 20, 30},
        {"raised at full", 20, 20, 5, 25, 25},
        {"zero", 20, 20, 0, 20, 20},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        numbers.clear();
        log.clear();
        Unit* u = MakeUnit("U", &human, Cell(0, 0), c.Health, 5);
        u->Health->MaxValue(c.Max);
        // Invincibility is on in every row to show that it does not stop the loss that comes with
        // a lowered maximum.
        u->ConfigLine->IsInvincible = MyBool::From(true);

        EXPECT_EQ(AddMax(u, c.Delta), 1);
        EXPECT_EQ(u->Health->GetValue(), c.WantHealth);
        EXPECT_EQ(u->Health->MaxValue(), c.WantMax);
        EXPECT_THAT(Numbers(), IsEmpty());
        if (c.WantHealth > 0) {
            // Silent and the shield is left alone; a unit killed this way goes through its death.
            EXPECT_EQ(u->Shield->GetValue(), 5);
            for (const auto& line : log) EXPECT_THAT(line, ::testing::HasSubstr("Silently"));
        }
        u->ChangeCellInstantly(nullptr);
    }
}

// The preview adds the delta to the current health and stops at zero, so 6 - 10 reads "0". It
// changes nothing on the unit: after both previews a delta of 0 still reads 6. The bracketed
// shield disappears once the shield is 0.
TEST_F(HealChain, HealthBarPreviewShowsTheChangedHealthAndShield) {
    Unit* u = MakeUnit("U", &human, Cell(0, 0), 6, 2);
    auto* bar = platform::GameObject::Create("Bar")->AddComponent<HealthBar>();
    bar->Init(u);
    EXPECT_EQ(bar->GetHPText(-10), "0 [2]");
    EXPECT_EQ(bar->GetHPText(3), "9 [2]");
    u->Shield->SetValue(0);
    EXPECT_EQ(bar->GetHPText(0), "6");
}

}  // namespace
}  // namespace units_test
