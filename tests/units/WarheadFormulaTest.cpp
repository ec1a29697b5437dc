// The damage formula of a warhead, and dealing it through the damage chain.
#include <gtest/gtest.h>

#include "data/cells/PlayerOffenceProperties.h"
#include "data/cells/WarheadInfo.h"
#include "data/JsonStruct.h"
#include "data/MyString.h"
#include "data/tables/ConfigEffect.h"
#include "effects/EffectManager.h"
#include "units/DamageFixture.h"
#include "units/Warhead.h"

namespace units_test {
namespace {

// Pins the numbers a warhead produces, first by calling CalculateDamage alone and then by dealing
// damage with DoDamage. The formula cases vary the defender's side, armor and health around one
// fixed attacker, and the prediction cases have no attacker and take the bonuses from the side.
// The dealing tests cover warheads made from a table cell and the order of damage, post effect and
// callback. CalculateDamage hands back the critical strike, kill, life drain and shield results
// through variables of the caller.
enum class Defender { Enemy, Friend, Neutral };

struct FormulaCase {
    const char* name;
    Defender side;
    int armor;
    int invincible;
    int defenderHealth, defenderShield;
    int expected;
    bool isKill;
    int lifeDrain;
};

class WarheadFormula : public DamageFixture, public ::testing::WithParamInterface<FormulaCase> {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        // The three sides get different factors, so a mix-up of sides changes the result. Critical
        // strikes are not enabled, which is why every case expects none.
        AddWarhead("w", {.Friend = 2, .Enemy = 1.5f, .Neutral = 0.5f, .CanDrainLife = true});
    }
};

// BaseAttack 6, warhead Damage 4, efficiency 1, multiplier 1, the attacker's own weapon (no side
// bonus); life drain 2 + half the damage.
TEST_P(WarheadFormula, ComputesInFixedOrder) {
    auto c = GetParam();
    Unit* attacker = MakeUnit("A", &human, Cell(0, 0), 10);
    attacker->OffenceProperties->SetDefault(attacker, 6);
    attacker->OffenceProperties->FixedValueOfLifeDrain = MyInt::From(2);
    attacker->OffenceProperties->PercentageOfLifeDrain = MyFloat::From(0.5f);
    Player* owner = c.side == Defender::Enemy ? &opponent : c.side == Defender::Friend ? &human : &neutral;
    Unit* defender = MakeUnit("D", owner, Cell(1, 0), c.defenderHealth, c.defenderShield);
    defender->DefenceProperties->Armor = MyInt::From(c.armor);
    defender->DefenceProperties->Invincible = MyInt::From(c.invincible);

    // Several of these start with the opposite of the expected result, so the test fails if the
    // calculation leaves them untouched. The life drain starts at -1, which no case expects.
    bool isCrit = true, isKill = false, isIgnoreShield = true, isIgnoreBonus = true;
    int lifeDrain = -1;
    int damage = Warhead::Get("w", 4, 1.0f)->CalculateDamage(&human, attacker, nullptr, owner, defender, nullptr,
                                                             false, false, isCrit, isKill, lifeDrain, isIgnoreShield,
                                                             isIgnoreBonus, false);
    // The side factor comes before the armor: for "enemy", (6 + 4) * 1.5 - 3 = 12, while taking
    // armor off first would give 10.5. Heavy armor would lead to 15 - 20 = -5, but a hit does at
    // least 1. Only an invincible defender takes 0.
    EXPECT_EQ(damage, c.expected);
    // A kill is judged by health alone: 15 - 10 = 5 damage meets 5 health, and the shield of 10
    // does not count.
    EXPECT_EQ(isKill, c.isKill);
    // Fractions are dropped: 7 damage drains 2 + 3.5 = 5.5, which becomes 5, and 1 damage drains
    // 2.5, which becomes 2. Without damage the fixed part is not drained either.
    EXPECT_EQ(lifeDrain, c.lifeDrain);
    EXPECT_FALSE(isCrit);
    EXPECT_FALSE(isIgnoreShield);
}
INSTANTIATE_TEST_SUITE_P(
    Units, WarheadFormula,
    ::testing::Values(FormulaCase{"enemy", Defender::Enemy, 3, 0, 20, 0, 12, false, 8},
                      FormulaCase{"invincible", Defender::Enemy, 3, 1, 20, 0, 0, false, 0},
                      FormulaCase{"heavyArmor", Defender::Enemy, 20, 0, 20, 0, 1, false, 2},
                      FormulaCase{"neutral", Defender::Neutral, 0, 0, 20, 0, 5, false, 4},
                      FormulaCase{"friend", Defender::Friend, 3, 0, 20, 0, 17, false, 10},
                      FormulaCase{"drainOfSeven", Defender::Enemy, 8, 0, 20, 0, 7, false, 5},
                      FormulaCase{"killIgnoresShield", Defender::Enemy, 10, 0, 5, 10, 5, true, 4}),
    [](const auto& info) { return std::string(info.param.name); });

struct PredictionCase {
    float sideChance;
    bool isCrit;
};
class WarheadPrediction : public DamageFixture, public ::testing::WithParamInterface<PredictionCase> {};

// A card's predicted damage with no attacking unit: only a sure critical strike is shown.
TEST_P(WarheadPrediction, ShowsACriticalStrikeOnlyWhenSure) {
    AddWarhead("crit", {.CanCrit = true});
    auto side = std::make_shared<PlayerOffenceProperties>();
    side->DamageMultiplier = MyFloat::From(1);
    side->CriticalChance = MyFloat::From(GetParam().sideChance);
    // The multiplier is the extra on top of the normal damage, so a critical strike does 5 + 5 * 1
    // = 10.
    side->CriticalDamageMultiplier = MyFloat::From(1);
    human.OffenceProperties = side;
    Unit* defender = MakeUnit("D", &opponent, Cell(1, 0), 20);

    bool isCrit = false, isKill = false, isIgnoreShield = false, isIgnoreBonus = false;
    int lifeDrain = 0;
    int damage = Warhead::Get("crit", 5, 1.0f)->CalculateDamage(&human, nullptr, nullptr, &opponent, defender, nullptr,
                                                                std::nullopt, false, isCrit, isKill, lifeDrain,
                                                                isIgnoreShield, isIgnoreBonus, false);
    EXPECT_EQ(isCrit, GetParam().isCrit);
    EXPECT_EQ(damage, GetParam().isCrit ? 10 : 5);
}
// A chance of 0.99 sits just below certainty and shows that nearly sure is not rounded up.
INSTANTIATE_TEST_SUITE_P(Units, WarheadPrediction,
                         ::testing::Values(PredictionCase{1.0f, true}, PredictionCase{0.99f, false}));

class WarheadDealing : public DamageFixture {};

TEST_F(WarheadDealing, AnInfoEvaluatesItsDamageTextOnTheValue) {
    AddWarhead("w", {});
    auto info = WarheadInfo::__Create(JsonStruct::Parse(R"(["w", "*1.5"])"));
    auto warhead = Warhead::Get(info, 10.0f);
    ASSERT_NE(warhead, nullptr);
    EXPECT_EQ(warhead->Damage, 5);
    EXPECT_EQ(warhead->ConfigLine->ID, "w");
    // No info gives no warhead, so callers have to test the result before using it.
    EXPECT_EQ(Warhead::Get(nullptr, 10.0f), nullptr);
}

TEST_F(WarheadDealing, DealsTheDamageThroughTheChainAndCallsBackOnceAfterThePostEffect) {
    AddWarhead("w", {.Enemy = 1});
    auto row = ConfigManager::Instance().GetConfig<ConfigWarhead>()->GetItem("w");
    // The three entries are a selector, a filter and the ID of the effect row, which has to match
    // the row registered below.
    row->PostSFE = {MyString::From("sel"), MyString::From("fil"), MyString::From("fx_after")};
    // The post effect hits the defender once more, through a warhead without a post effect.
    AddWarhead("w_after", {.Enemy = 1});
    auto after = std::make_shared<ItemConfigEffect>();
    after->ID = "fx_after";
    after->TargetType = MyString::From("Unit");
    after->Damage = WarheadInfo::__Create(JsonStruct::Parse(R"(["w_after", "1"])"));
    ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(after->ID, after);
    auto& effects = EffectManager::Instance();
    // The effect manager is shared between tests, and the check on its size further down must
    // count only the effect started here.
    effects.ClearAllEffects();
    Unit* defender = MakeUnit("D", &opponent, Cell(1, 0), 20);
    // No attacking unit: the side's bonuses apply, and its multiplier must be 1 to keep the damage.
    human.OffenceProperties = std::make_shared<PlayerOffenceProperties>();
    human.OffenceProperties->DamageMultiplier = MyFloat::From(1);
    int calls = 0;
    int healthWhenCalledBack = 0;

    int damage = Warhead::Get("w", 6, 1.0f)->DoDamage(&human, nullptr, nullptr, &opponent, defender, true, [&] {
        ++calls;
        healthWhenCalledBack = defender->Health->GetValue();
    }, false, false);

    // The return value is the damage of the first hit alone; the extra point from the post effect
    // comes later and is not included.
    EXPECT_EQ(damage, 6);
    // The post effect's step waits a frame for its damage.
    ASSERT_TRUE(RunUntil([&calls] { return calls > 0; }));
    // One effect shows that the second hit did not start another.
    ASSERT_EQ(effects.Effects.size(), 1u);
    EXPECT_EQ(effects.Effects[0]->EffectID, "fx_after");
    EXPECT_EQ(calls, 1);
    // 20 health less 6 from the hit and 1 from the post effect leaves 13; a callback that came too
    // early would read 14.
    EXPECT_EQ(healthWhenCalledBack, 13) << "the chain calls back after the post effect";
}

}  // namespace
}  // namespace units_test
