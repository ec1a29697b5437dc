// What a predicted-effect billboard says: the predicted number as its title and the odds and
// warnings below it.
#include <gtest/gtest.h>

#include "battle/EffectPredictionFixture.h"
#include "data/TernaryBool.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/UnitOffenceProperties.h"
#include "effects/BuffContainer.h"
#include "units/DeathFixture.h"
#include "units/ChainDamageCalculator.h"

namespace battle_test {
namespace {

// Gives every test a damage row of 4 and an enemy unit D to aim it at. Tests change buffs,
// properties or row fields and then read the wording through Describe, so no billboard is needed.
class PredictedTexts : public EffectPredictionFixture {
protected:
    // A named buff on the unit carrying the tags and hearing one event (none for an empty name).
    static void GiveBuff(Unit* unit, const std::string& name, const std::vector<std::string>& tags,
                         const std::string& event = "") {
        // Adds a buff that listens to the event and does nothing when it comes. The new buff is
        // the last in the unit's list, which is why the next line takes back(); adding another in
        // between would rename the wrong one.
        units_test::OnEvent(unit, event, [] {});
        auto& row = *unit->BuffContainer->BuffList.back()->ConfigLine;
        row.ID = name;
        AddTexts("Buff", {{name, name}, {name + "_Desc", "about " + name}});
        row.Name = TranslatedString::Get("Buff|" + name);
        row.Desc = TranslatedString::Get("Buff|" + name + "_Desc");
        row.Tags = Ids(tags);
    }
    void SetUp() override {
        EffectPredictionFixture::SetUp();
        // Must follow the base SetUp, which registers the warhead this row refers to.
        DamageRow("fx_hit", "4");
        target = MakeUnit("D", &opponent, Cell(1, 0), 10);
    }
    Unit* target = nullptr;
};

// At 50% the odds are listed but the number stays 4. At 120% the strike is certain, so the number
// becomes 4 * (1 + 1) = 8 and the chance line turns white. At 0 the critical lines are left out
// altogether.
TEST_F(PredictedTexts, CriticalOddsAreListedAndOnlyASureCriticalStrikeRaisesTheNumber) {
    struct Case {
        float chance;
        const char* title;
        const char* desc;
    };
    const Case cases[] = {
        {0, "<size=1.5em>4</size>", ""},
        {0.5f, "<size=1.5em>4</size>", "Crit 50%\nCrit dmg 200%\n\n"},
        {1.2f, "<size=1.5em>8</size>", "<color=white>Crit 120%\n</color>Crit dmg 200%\n\n"},
    };
    Unit* attacker = MakeUnit("A", &human, Cell(0, 0), 10);
    // This is the extra share on top of normal damage: 1 is displayed as 200%.
    attacker->OffenceProperties->CriticalDamageMultiplier = MyFloat::From(1);
    for (const Case& c : cases) {
        attacker->OffenceProperties->CriticalChance = MyFloat::From(c.chance);
        const Text text = Describe("fx_hit", target, attacker);
        EXPECT_EQ(text.Title, c.title) << c.chance;
        EXPECT_EQ(text.Desc, c.desc) << c.chance;
    }
}

// Buffs that raise the damage come first and those that lower it second, and within each tag pair
// the target's buff stands before the attacker's. Thorns has no tag and is listed because it hears
// the damage event; Mender hears healing and is left out. The last argument of 0.5 adds the weapon
// warning at the very end.
TEST_F(PredictedTexts, TheDamageLinesNameTheBuffsThatMoveItInOrder) {
    Unit* attacker = MakeUnit("A", &human, Cell(0, 0), 10);
    attacker->OffenceProperties->CriticalChance = MyFloat::From(0.25f);
    attacker->OffenceProperties->CriticalDamageMultiplier = MyFloat::From(0.5f);
    GiveBuff(target, "Exposed", {"PlusDamage"});
    GiveBuff(target, "Plated", {"MinusDamage"});
    GiveBuff(target, "Thorns", {}, "OnUnitWillDamaged");
    GiveBuff(target, "Mender", {}, "OnUnitHealed");
    GiveBuff(attacker, "Focused", {"PlusAttack"});
    GiveBuff(attacker, "Shaken", {"MinusAttack"});
    EXPECT_EQ(Describe("fx_hit", target, attacker, nullptr, 1, 0.5f).Desc,
              "Crit 25%\nCrit dmg 150%\n\n"
              "<color=#5CE65CFF>Exposed</color>\n<color=#5CE65CFF>Focused</color>\n"
              "<color=#FF4D4DFF>Plated</color>\n<color=#FF4D4DFF>Shaken</color>\n"
              "<color=#FF4D4DFF>Thorns</color>\n"
              "\nWeak weapon");
}

// The number beside each id picks the kind: 0 is not a debuff and turns green, 1 is a debuff and
// turns red, -1 leaves the field unset and gets no colour. Hidden is attached as well but has no
// name or description, so it gets no line.
TEST_F(PredictedTexts, AttachedBuffsAreListedAsTheTitleColouredByKind) {
    auto row = AddRow<ItemConfigEffect, ConfigEffect>("fx_attach");
    for (auto [id, debuff] : {std::pair<const char*, int>{"Haste", 0}, {"Slow", 1}, {"Mark", -1}, {"Hidden", 0}}) {
        auto buff = AddRow<ItemConfigBuff, ConfigBuff>(id);
        if (std::string(id) != "Hidden") {
            AddTexts("Buff", {{id, id}, {std::string(id) + "_Desc", "about"}});
            buff->Name = TranslatedString::Get(std::string("Buff|") + id);
            buff->Desc = TranslatedString::Get(std::string("Buff|") + id + "_Desc");
        }
        if (debuff >= 0) {
            buff->IsDebuff = std::make_shared<TernaryBool>();
            buff->IsDebuff->SubValue = MyBool::From(debuff == 1);
        }
        auto entry = std::make_shared<BuffAndStacks>();
        entry->BuffID = MyString::From(id);
        row->AttachBuffs.push_back(entry);
    }
    const Text text = Describe("fx_attach", target);
    EXPECT_EQ(text.Title, "<color=#5CE65CFF>Haste</color>\n<color=#FF4D4DFF>Slow</color>\nMark");
    EXPECT_EQ(text.Desc, "");
}

// The count is appended and not multiplied in: three repeats of 4 read "4 x 3", not 12. The row
// taken from the table is the one Describe uses, so changing it here is enough.
TEST_F(PredictedTexts, TheRepeatCountFollowsTheNumberOnlyFromTwoOn) {
    auto row = ConfigManager::Instance().GetConfig<ConfigEffect>()->GetItem("fx_hit");
    const std::pair<int, const char*> cases[] = {{1, "<size=1.5em>4</size>"}, {3, "<size=1.5em>4</size> x 3"}};
    for (auto [times, title] : cases) {
        row->PredictTimes = MyInt::From(times);
        EXPECT_EQ(Describe("fx_hit", target).Title, title) << times;
    }
}

// The efficiency that scales the damage is 1 in both calls. The warning follows the last argument
// alone, and exactly 1 does not trigger it.
TEST_F(PredictedTexts, AWeaponBelowFullEfficiencyAddsAWarningLine) {
    EXPECT_EQ(Describe("fx_hit", target, nullptr, nullptr, 1, 0.8f).Desc, "\nWeak weapon");
    EXPECT_EQ(Describe("fx_hit", target, nullptr, nullptr, 1, 1).Desc, "");
}

// The extra damage is added before the factor: (4 + 5) * 2 = 18. Describing the hit twice gives
// the same number, because a prediction reads the bonus without spending it.
TEST_F(PredictedTexts, AChainHopIsPredictedWithoutUsingUpItsOneTimeBonus) {
    Weapon launcher;
    launcher.DamageCalculator = std::make_shared<ChainDamageCalculator>();
    ChainDamageCalculator& calc = *launcher.DamageCalculator;
    calc.OnceExtraDamage = 5;
    calc.OnceExtraFactor = 2;
    EXPECT_EQ(Describe("fx_hit", target, nullptr, &launcher).Title, "<size=1.5em>18</size>");
    EXPECT_EQ(Describe("fx_hit", target, nullptr, &launcher).Title, "<size=1.5em>18</size>");
    EXPECT_EQ(calc.OnceExtraDamage, 5);
    EXPECT_EQ(calc.OnceExtraFactor, 2);
    // The hop that really comes deals what was shown.
    EXPECT_EQ(calc.TriggerDamageOnce(4), 18);
}

// The row does carry a damage of 4, yet neither the title nor the description shows it: a set text
// takes the place of the computed lines.
TEST_F(PredictedTexts, AFixedTextIsShownAsItStandsWithoutComputingADamage) {
    auto row = DamageRow("fx_fixed", "4");
    row->PredictText = TranslatedString::Get("Test|Note");
    row->PredictName = TranslatedString::Get("Test|Title");
    const Text text = Describe("fx_fixed", target);
    EXPECT_EQ(text.Title, "Heads up");
    EXPECT_EQ(text.Desc, "Noted");
}

// "*2" names the new total, and the title shows the gain. With 6 health and a shield of 3, the
// shield gains 3 * 2 - 3 = 3 and the health gains 6 * 2 - 6 = 6. A plain 2 with a fixed
// enhancement of 1 gives 3.
TEST_F(PredictedTexts, ShieldsGrowFromTheCurrentShieldAndHealsFromTheCurrentHealth) {
    struct Case {
        const char* id;
        bool isShield;
        const char* amount;
        int fixedEnhance;
        const char* title;
    };
    const Case cases[] = {
        {"fx_shield_double", true, "*2", 0, "<size=1.5em>3</size>"},
        {"fx_heal_double", false, "*2", 0, "<size=1.5em>6</size>"},
        {"fx_shield_enhanced", true, "2", 1, "<size=1.5em>3</size>"},
        {"fx_heal_enhanced", false, "2", 1, "<size=1.5em>3</size>"},
        // A negative amount is shown as it is, without the target's enhancements.
        {"fx_shield_negative", true, "-5", 1, "<size=1.5em>-5</size>"},
    };
    Unit* unit = MakeUnit("H", &opponent, Cell(0, 1), 6, 3);
    for (const Case& c : cases) {
        auto row = AddRow<ItemConfigEffect, ConfigEffect>(c.id);
        (c.isShield ? row->Shield : row->Heal) = MyString::From(c.amount);
        // Both enhancements are written in each case, including the zeros, so a value from an
        // earlier case cannot carry over on the shared unit.
        unit->DefenceProperties->FixedValueOfShieldEnhance = MyInt::From(c.fixedEnhance);
        unit->DefenceProperties->FixedValueOfHealEnhance = MyInt::From(c.fixedEnhance);
        EXPECT_EQ(Describe(c.id, unit).Title, c.title) << c.id;
    }
}

// Describe still passes the cell (0,0) here, so the empty result shows that a cell alone is not
// enough for a damage or shield number.
TEST_F(PredictedTexts, NumbersNeedATargetUnit) {
    auto shield = AddRow<ItemConfigEffect, ConfigEffect>("fx_shield");
    shield->Shield = MyString::From("3");
    for (const char* id : {"fx_hit", "fx_shield"}) {
        const Text text = Describe(id, nullptr);
        EXPECT_EQ(text.Title, "") << id;
        EXPECT_EQ(text.Desc, "") << id;
    }
}

// Both rows carry a damage of 4 that would show on D; the side as target and the skip flag each
// suppress it on their own.
TEST_F(PredictedTexts, RowsAimedAtASideOrSkippedPredictNothing) {
    auto toSide = DamageRow("fx_side", "4");
    toSide->TargetType = MyString::From("PlayerSelf");
    auto skipped = DamageRow("fx_skip", "4");
    skipped->IsSkipPredict = MyBool::From(true);
    for (const char* id : {"fx_side", "fx_skip"}) EXPECT_EQ(Describe(id, target).Title, "") << id;
}

}  // namespace
}  // namespace battle_test
