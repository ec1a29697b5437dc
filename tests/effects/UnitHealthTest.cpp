// The on-unit health actions: amounts from the row's operator strings, the offence rule of the
// row's damage, a kill effect after a killing hit, and a bad warhead id.
#include <functional>
#include <gtest/gtest.h>

#include "data/ConfigManager.h"
#include "data/TernaryBool.h"
#include "data/cells/CardOffenceProperties.h"
#include "data/records/OneCard.h"
#include "effects/EffectFlowFixture.h"
#include "units/Unit.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;

// Runs a row on one unit with two efficiencies that can differ, so that a test can tell which of
// them an amount uses.
class UnitHealth : public EffectFlowFixture {
protected:
    // The row's step on the unit with a pass efficiency and the execution's original one.
    void Run(const std::string& id, Unit* unit, float efficiency, float original) {
        // The original efficiency belongs to the shared execution and is overwritten by each run,
        // while the pass efficiency goes into the Effect itself.
        exe->OriginalEfficiency = original;
        auto effect = std::make_shared<Effect>(id, efficiency);
        // The local effect pointer stays in scope while the next line steps the scene, so the
        // object lives for as long as the coroutine is being stepped here.
        scene->StartCoroutine(effect->Co_StartPlayEffectOnUnit(&human, unit->Pointer, exe, true));
        Seconds(1);
    }
};

TEST_F(UnitHealth, AmountsFollowTheBaseAndTheEfficiency) {
    struct Case {
        const char* name;
        std::function<void(ItemConfigEffect&)> fill;
        float efficiency, original;
        int health, shield, maxHealth;
    };
    // Every unit starts at 60 of 100 health with 3 shield; a hit takes the shield first.
    const Case cases[] = {
        {"damage on the maximum: 150 minus 100",
         [](ItemConfigEffect& r) {
             // The operator gives a new value, and the damage is its distance from the base: 100 x
             // 1.5 - 100 = 50. The shield takes 3 and health loses 47, so 60 becomes 13.
             Deals(r, "*1.5");
             r.IsDamageWithMaxHP = MyBool::From(true);
         },
         1, 1, 13, 0, 100},
        {"damage on the lost health: 60 minus 40", [](ItemConfigEffect& r) {
             // The base is the 40 health already lost: 40 x 1.5 - 40 = 20. After the 3 of shield,
             // 17 reach health and leave 43.
             Deals(r, "*1.5");
             r.IsDamageWithLostHP = MyBool::From(true);
         },
         1, 1, 43, 0, 100},
        {"damage plus the efficiency, at the original efficiency: (2 + 4) x 1.5",
         [](ItemConfigEffect& r) {
             // The sum is 9, of which the shield takes 3, so health goes from 60 to 54.
             Deals(r, "4");
             r.IsAddEffeciencyToDamageInsteadMultipleByEffeciency = MyBool::From(true);
         },
         2, 1.5f, 54, 0, 100},
        {"heal times the efficiency", [](ItemConfigEffect& r) { r.Heal = MyString::From("10"); }, 2, 2, 80, 3, 100},
        {"heal plus the efficiency, times the original one",
         [](ItemConfigEffect& r) {
             // (10 + 2) x 1.5 = 18, which lifts 60 to 78. Without the flag, as in the case before,
             // the heal is multiplied by the pass efficiency once: 10 x 2 = 20.
             r.Heal = MyString::From("10");
             r.IsAddEffeciencyToHealInsteadMultipleByEffeciency = MyBool::From(true);
         },
         2, 1.5f, 78, 3, 100},
        {"heal on the lost health", [](ItemConfigEffect& r) {
             // 40 lost health x 1.5 - 40 = 20, so 60 becomes 80.
             r.Heal = MyString::From("*1.5");
             r.IsHealWithLostHP = MyBool::From(true);
         },
         1, 1, 80, 3, 100},
        {"shield on the current shield, not on health", [](ItemConfigEffect& r) { r.Shield = MyString::From("+5"); },
         1, 1, 60, 8, 100},
        {"shield on the maximum health", [](ItemConfigEffect& r) {
             // 100 x 1.1 - 100 = 10 is added to the 3 there already and makes 13.
             r.Shield = MyString::From("*1.1");
             r.IsShieldWithMaxHP = MyBool::From(true);
         },
         1, 1, 60, 13, 100},
        {"the maximum is not scaled", [](ItemConfigEffect& r) { r.AddMaxHP = MyString::From("*2"); }, 3, 3, 160, 3, 200},
    };
    // Gives each case its own row id and unit name, so that no case reads a row or a unit of an
    // earlier one.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string id = "amount" + std::to_string(n);
        auto row = Row(id, "Unit");
        c.fill(*row);
        Unit* unit = MakeUnit("U" + std::to_string(n), &opponent, Cell(1, 0), 100, 3);
        unit->Health->SetValue(60);
        // Frees the cell for the next case's unit. The step still works on this one, since it is
        // reached through its pointer and not through the cell.
        Cell(1, 0)->RemoveUnit(unit);
        ++n;
        Run(id, unit, c.efficiency, c.original);
        EXPECT_EQ(unit->Health->GetValue(), c.health);
        EXPECT_EQ(unit->Shield->GetValue(), c.shield);
        // In the last case the maximum grows by 100 x 2 - 100 = 100, and current health rises by
        // the same 100, from 60 to 160. An efficiency of 3 would have made that 300 if it were
        // applied.
        EXPECT_EQ(unit->Health->MaxValue(), c.maxHealth);
    }
}

TEST_F(UnitHealth, TheNumberFlagStaysAsTheRowSetsIt) {
    Unit* unit = MakeUnit("U", &opponent, Cell(1, 0), 20);
    // The order matters: the row with true goes first, so the row with false has to clear a flag
    // that is really set.
    for (bool hide : {true, false}) {
        auto row = Row(hide ? "hide" : "show", "Unit");
        row->IsDoNotPopNumberWhenUnitDamagedOrHealed = TernaryBool::__Create(JsonStruct::Parse(hide ? "true" : "false"));
        Run(row->ID, unit, 1, 1);
        EXPECT_EQ(unit->IsHideDamageNumber, hide);
    }
    Row("unset", "Unit");
    Run("unset", unit, 1, 1);
    EXPECT_FALSE(unit->IsHideDamageNumber) << "an unset flag leaves the unit as it is";
}

TEST_F(UnitHealth, CasterAndCardOffenceSkipOnlyTheCastersOwnAttacker) {
    // The row deals 4, the caster's property adds 2, and the card below can add 5. The three
    // numbers differ so that the total shows which of them were counted.
    human.OffenceProperties->ExtraDamage = MyInt::From(2);
    // A card row whose instance created the attacker adds 5 when forced.
    auto cardRow = std::make_shared<ItemConfigCard>();
    cardRow->ID = "maker";
    cardRow->OffenceProperties = CardOffenceProperties::__Create(JsonStruct::Parse("[5, 0, 0, 0, 0, 0]"));
    ConfigManager::Instance().GetConfig<ConfigCard>()->AddItemConfig("maker", cardRow);
    // The instance is tied to its card row only by the shared id "maker".
    auto maker = std::make_shared<OneCard>();
    maker->ID = "maker";

    struct Case {
        const char* name;
        Player* attackerOwner;  // none: no attacker
        bool isForce, isMadeByCard, isIgnoringStrength;
        int damage;
    };
    const Case cases[] = {
        {"no attacker", nullptr, false, false, false, 6},
        {"a foreign attacker", &opponent, false, false, false, 6},
        {"the caster's own attacker", &human, false, false, false, 4},
        {"the caster's own attacker, plain damage", &human, false, false, true, 4},
        {"the caster's own attacker, forced", &human, true, false, false, 6},
        {"forced: the card that created the attacker", &human, true, true, false, 11},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string id = "offence" + std::to_string(n);
        auto row = Row(id, "Unit");
        Deals(*row, "4");
        row->IsForceDamageEnhancedByCardAndPlayerOffenceProperty = MyBool::From(c.isForce);
        row->IsDamageIgnoringAttackerUnitStrength = MyBool::From(c.isIgnoringStrength);
        Unit* target = MakeUnit("T" + std::to_string(n), &opponent, Cell(1, 0), 20);
        Cell(1, 0)->RemoveUnit(target);
        // The execution is shared by the cases, so the attacker of the previous one must not carry
        // over.
        exe->Attacker = nullptr;
        if (c.attackerOwner) {
            Unit* attacker = MakeUnit("A" + std::to_string(n), c.attackerOwner, Cell(0, 1), 20);
            Cell(0, 1)->RemoveUnit(attacker);
            if (c.isMadeByCard) attacker->CreatedByOneCard = maker;
            exe->Attacker = attacker->Pointer;
        }
        ++n;
        Run(id, target, 1, 1);
        // A target starts at 20, so the difference is the damage dealt. The extra 2 is left out
        // only when the caster owns the attacker and the row does not force it: 4 against 6.
        // Forced, with an attacker made by the card, it is 4 + 2 + 5 = 11.
        EXPECT_EQ(20 - target->Health->GetValue(), c.damage);
    }
}

TEST_F(UnitHealth, AHealWithTheAttackersStrengthAddsItsAttack) {
    Unit* attacker = MakeUnit("A", &human, Cell(0, 0), 20);
    attacker->OffenceProperties->SetDefault(attacker, 3);
    exe->Attacker = attacker->Pointer;
    Unit* unit = MakeUnit("U", &human, Cell(1, 0), 40);
    // Starting at 10 of 40 leaves room for the whole heal: 10 from the row plus the attack of 3
    // gives 23, well below the maximum.
    unit->Health->SetValue(10);
    auto row = Row("strong_heal", "Unit");
    row->Heal = MyString::From("10");
    row->IsHealWithAttackerUnitStrength = MyBool::From(true);
    Run("strong_heal", unit, 1, 1);
    EXPECT_EQ(unit->Health->GetValue(), 23);
}

TEST_F(UnitHealth, AfterAKillingHitTheKillEffectRunsAtTheLastCellAndTheRemovalsDoNothing) {
    auto boom = Row("boom", "Location");
    // Kept in a variable because the target is dead after the hit, and the position of the kill
    // effect is compared with this cell.
    HexCell* cell = Cell(1, 0);
    Unit* target = MakeUnit("T", &opponent, cell, 5);
    auto row = Row("finisher", "Unit");
    // The row shows nothing itself, so Played can contain only the kill effect.
    row->VFX = nullptr;
    Deals(*row, "9");
    row->ExecuteEffectIfKillWithDamage = MyString::From("boom");
    // The hit of 9 already kills a unit with 5 health, so these three steps meet a dead unit and
    // must pass without an error.
    row->KillUnit = MyBool::From(true);
    row->RemoveUnit = MyBool::From(true);
    row->ReclaimUnit = MyBool::From(true);
    log.clear();
    Run("finisher", target, 1, 1);
    // This has to be a fatal check, because the next line reads the first element.
    ASSERT_EQ(Played(), (Strings{"boom"}));
    EXPECT_EQ(VFXManager::Instance().PlayedOneShotVFXs[0].Position, cell->transform()->position());
    // The count is 1 although "boom" ran as well.
    EXPECT_EQ(exe->FinishedEffectsCount, 1);
    EXPECT_TRUE(errors.empty());

    // A hit that leaves the unit alive runs no kill effect.
    VFXManager::Instance().PlayedOneShotVFXs.clear();
    Unit* tough = MakeUnit("Tough", &opponent, Cell(0, 1), 50);
    // Turned off for the second half, since they would take away the unit whose remaining health,
    // 50 - 9 = 41, is checked below.
    row->KillUnit = MyBool::From(false);
    row->RemoveUnit = MyBool::From(false);
    row->ReclaimUnit = MyBool::From(false);
    Run("finisher", tough, 1, 1);
    EXPECT_EQ(tough->Health->GetValue(), 41);
    EXPECT_TRUE(Played().empty());
}

TEST_F(UnitHealth, AnUnknownWarheadIsReportedAndTheStepGoesOn) {
    Unit* target = MakeUnit("T", &opponent, Cell(1, 0), 20);
    auto row = Row("dud", "Unit");
    row->VFX = nullptr;
    // The amount of 4 could not kill a unit with 20 health even with a valid id, so the death
    // checked below has to come from KillUnit.
    row->Damage = WarheadInfo::__Create(JsonStruct::Parse(R"(["no_such_warhead", "4"])"));
    row->KillUnit = MyBool::From(true);
    Run("dud", target, 1, 1);
    ASSERT_EQ(errors.size(), 1u);
    // The one report must name both the row and the bad id, so that the faulty table entry can be
    // found from the log.
    EXPECT_NE(errors[0].find("dud"), std::string::npos);
    EXPECT_NE(errors[0].find("no_such_warhead"), std::string::npos);
    EXPECT_TRUE(target->IsDead()) << "the kill after the bad damage still acts";
    EXPECT_EQ(exe->FinishedEffectsCount, 1);
}

}  // namespace
}  // namespace effects_test
