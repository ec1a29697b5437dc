// Until the effect pipeline lands, an effect row's damage reaches the units on its target cell
// through the effect manager, with or without the attacker's strength.
#include <gtest/gtest.h>

#include "data/JsonStruct.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "data/cells/WarheadInfo.h"
#include "data/tables/ConfigEffect.h"
#include "effects/EffectManager.h"
#include "units/ChainDamageCalculator.h"
#include "units/DamageFixture.h"
#include "units/Weapon.h"

namespace units_test {
namespace {

// Runs one effect row through the effect manager and reads the damage off the defender's health.
// SetUp gives the row 4 damage under a warhead whose ratios are all 1 and the human side a
// multiplier of 1, so the expected numbers are plain sums. Start aims the row at the defender's
// cell, and the tests vary the acting unit, the side's bonus and the launcher.
class DamageFromEffectRow : public DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        AddWarhead("w", {});
        auto row = std::make_shared<ItemConfigEffect>();
        row->ID = "fx_hit";
        row->TargetType = MyString::From("Unit");
        row->Damage = WarheadInfo::__Create(JsonStruct::Parse(R"(["w", "4"])"));
        ConfigManager::Instance().GetConfig<ConfigEffect>()->AddItemConfig(row->ID, row);
        human.OffenceProperties = std::make_shared<PlayerOffenceProperties>();
        human.OffenceProperties->DamageMultiplier = MyFloat::From(1);
        attacker = MakeUnit("A", &human, Cell(0, 0), 10);
        attacker->OffenceProperties->SetDefault(attacker, 3);
        defender = MakeUnit("D", &opponent, Cell(1, 0), 20);
    }
    // Starts the row on the defender's cell; true when the execution finished.
    bool Start(Unit* by, Weapon* launcher = nullptr) {
        // Stays false unless the completion runs before CreateEffect returns, so a true result
        // also proves that the execution ended within the call.
        bool finished = false;
        EffectManager::Instance().CreateEffect("sel", "fil", "fx_hit", defender->Cell, &human, nullptr, by, nullptr,
                                               launcher, 1, nullptr, [&finished](const auto&) { finished = true; });
        return finished;
    }
    Unit* attacker = nullptr;
    Unit* defender = nullptr;
};

TEST_F(DamageFromEffectRow, AnAttackerAddsItsStrength) {
    EXPECT_TRUE(Start(attacker));
    // The row's 4 plus the attacker's 3 make 7, and 20 - 7 leaves 13.
    EXPECT_EQ(defender->Health->GetValue(), 13);
    EXPECT_EQ(attacker->Health->GetValue(), 10);
}

TEST_F(DamageFromEffectRow, WithoutAnAttackerTheSidesBonusesApply) {
    human.OffenceProperties->ExtraDamage = MyInt::From(1);
    EXPECT_TRUE(Start(nullptr));
    // No unit is passed, so the row's 4 gains only the side's 1: 20 - 5 leaves 15.
    EXPECT_EQ(defender->Health->GetValue(), 15);
}

TEST_F(DamageFromEffectRow, AChainHopBroughtToZeroDealsNothing) {
    Weapon launcher;
    launcher.DamageCalculator = std::make_shared<ChainDamageCalculator>();
    // A factor of 0 wipes out the row's 4, yet the execution must still report its end.
    launcher.DamageCalculator->ExtraFactor = 0;
    EXPECT_TRUE(Start(nullptr, &launcher));
    EXPECT_EQ(defender->Health->GetValue(), 20);
}

}  // namespace
}  // namespace units_test
