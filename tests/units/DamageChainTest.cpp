// The damage chain: the order of its events around the hit, shield and health, units bound to their
// side's health, statistics, and one completion on every path.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/BattleManager.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/cells/BuffAndStacks.h"
#include "effects/EffectManager.h"
#include "platform/engine/GameObject.h"
#include "presentation/CameraController.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "units/DamageFixture.h"

namespace units_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DamageChain : public DamageFixture {
protected:
    // Deals the damage and counts the completions.
    int Hit(Unit* target, int delta, Unit* attacker, Player* caster, const std::string& warhead = "w",
            bool isSilent = false, bool isIgnoreShield = false) {
        int calls = 0;
        target->Damage(delta, false, attacker, caster, true, [&calls] { ++calls; }, isSilent, false, warhead,
                       isIgnoreShield, true);
        return calls;
    }
};

TEST_F(DamageChain, RaisesAttackerWillDamagedAndDamagedEventsAroundTheHitInOrder) {
    Unit* a = MakeUnit("A", &human, Cell(0, 0), 10);
    Unit* d = MakeUnit("D", &opponent, Cell(1, 0), 10);
    HearEvents(a, {"OnUnitDoDamageToAnother", "OnUnitDoDamageToAnother|w", "OnUnitDoDamageToAnother|0"});
    HearEvents(d, {"OnUnitWillDamaged", "OnUnitDamagedByAnother", "OnUnitDamagedByAnother|w",
                   "OnUnitDamagedByAnother|0", "OnUnitDamaged", "OnUnitDamaged|w", "OnUnitDamaged|0"});
    d->Health->EventOnValueChanged.AddListener({{}, [this](const int& now, const int&, const int&, const int&) {
                                                    log.push_back("hit:" + std::to_string(now));
                                                },
                                                {},
                                                false});

    EXPECT_EQ(Hit(d, 3, a, &human), 1);

    EXPECT_THAT(log, ElementsAre("human(A):OnUnitDoDamageToAnother", "buff(A):OnUnitDoDamageToAnother",
                                 "human(A):OnUnitDoDamageToAnother|w", "buff(A):OnUnitDoDamageToAnother|w",
                                 "human(A):OnUnitDoDamageToAnother|0", "buff(A):OnUnitDoDamageToAnother|0",
                                 "opponent(D):OnUnitWillDamaged", "buff(D):OnUnitWillDamaged", "hit:7",
                                 "opponent(D):OnUnitDamagedByAnother", "buff(D):OnUnitDamagedByAnother",
                                 "opponent(D):OnUnitDamagedByAnother|w", "buff(D):OnUnitDamagedByAnother|w",
                                 "opponent(D):OnUnitDamagedByAnother|0", "buff(D):OnUnitDamagedByAnother|0",
                                 "opponent(D):OnUnitDamaged", "buff(D):OnUnitDamaged", "opponent(D):OnUnitDamaged|w",
                                 "buff(D):OnUnitDamaged|w", "opponent(D):OnUnitDamaged|0",
                                 "buff(D):OnUnitDamaged|0"));
}

TEST_F(DamageChain, SilentSelfHitRaisesSilentEventsAndNoDamagedByAnother) {
    Unit* a = MakeUnit("A", &human, Cell(0, 0), 10);
    int calls = 0;
    a->Damage(2, true, a, &human, false, [&calls] { ++calls; }, true, false, "-", false, true);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(log, ElementsAre("human(A):OnUnitDoDamageToSelfSilently", "human(A):OnUnitDoDamageToSelfSilently|-",
                                 "human(A):OnUnitDoDamageToSelfSilently|1", "human(A):OnUnitWillDamagedSilently",
                                 "human(A):OnUnitDamagedSilently", "human(A):OnUnitDamagedSilently|-",
                                 "human(A):OnUnitDamagedSilently|1"));
}

TEST_F(DamageChain, RefusedDamageRaisesNothingAndCallsBackOnce) {
    Unit* d = MakeUnit("D", &opponent, Cell(1, 0), 10);
    EXPECT_EQ(Hit(d, 0, nullptr, &human), 1);
    d->ConfigLine->IsInvincible = MyBool::From(true);
    EXPECT_EQ(Hit(d, 4, nullptr, &human), 1);
    d->ConfigLine->IsInvincible = MyBool::From(false);
    d->IsProcessingDeath = true;
    EXPECT_EQ(Hit(d, 4, nullptr, &human), 1);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(d->Health->GetValue(), 10);
}

struct ShieldCase {
    int health, shield, delta;
    bool isIgnoreShield;
    int healthAfter, shieldAfter;
};
class DamageShield : public DamageChain, public ::testing::WithParamInterface<ShieldCase> {};

TEST_P(DamageShield, TakesTheShieldFirstUnlessIgnored) {
    auto c = GetParam();
    Unit* d = MakeUnit("D", &opponent, Cell(1, 0), c.health, c.shield);
    EXPECT_EQ(Hit(d, c.delta, nullptr, &human, "-", false, c.isIgnoreShield), 1);
    EXPECT_EQ(d->Health->GetValue(), c.healthAfter);
    EXPECT_EQ(d->Shield->GetValue(), c.shieldAfter);
}
INSTANTIATE_TEST_SUITE_P(Units, DamageShield,
                         ::testing::Values(ShieldCase{10, 5, 5, false, 10, 0}, ShieldCase{10, 3, 5, false, 8, 0},
                                           ShieldCase{10, 8, 5, false, 10, 3}, ShieldCase{10, 8, 5, true, 5, 8},
                                           ShieldCase{10, 0, 4, false, 6, 0}));

TEST_F(DamageChain, AShieldEmptiedByTheHitRemovesItsLoopingEffect) {
    Unit* d = MakeUnit("D", &opponent, Cell(1, 0), 10, 5);
    d->Shield->EventOnValueExhausted.AddListener({{}, [d](const int& now) { d->OnShieldExhausted(now); }, {}, false});
    d->ShieldLoopVFX = VFXManager::Instance().PlayVFXAtPosLoop("vfx_shield", {});
    d->ShieldLoopVFXID = "vfx_shield";
    d->ConfigLine->ShieldFadeOutVFX = MyString::From("vfx_shield_out");

    Hit(d, 5, nullptr, &human);

    EXPECT_EQ(d->Health->GetValue(), 10);
    EXPECT_EQ(d->ShieldLoopVFX, nullptr);
    EXPECT_EQ(d->ShieldLoopVFXID, "");
    ASSERT_EQ(VFXManager::Instance().RemovedLoopVFXs.size(), 1u);
    EXPECT_EQ(VFXManager::Instance().RemovedLoopVFXs[0].ID, "vfx_shield");
    ASSERT_EQ(VFXManager::Instance().PlayedOneShotVFXs.size(), 1u);
    EXPECT_EQ(VFXManager::Instance().PlayedOneShotVFXs[0].ID, "vfx_shield_out");
}

struct BoundCase {
    int unitHealth, sideHealth, delta;
    int sideAfter;
    bool focuses;
};
class DamageBoundToSide : public DamageChain, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(DamageBoundToSide, PassesTheLostHealthToTheSideAndFocusesOnBigOrLateLosses) {
    auto c = GetParam();
    auto* camera = platform::GameObject::Create("Camera")->AddComponent<CameraController>();
    human.Health = std::make_unique<Durable>(100);
    human.Health->SetValue(c.sideHealth);
    Unit* u = MakeUnit("U", &human, Cell(1, 0), c.unitHealth);
    u->ConfigLine->IsBindToPlayerHealthBar = MyBool::From(true);

    Hit(u, c.delta, nullptr, &opponent);

    EXPECT_EQ(human.Health->GetValue(), c.sideAfter);
    EXPECT_EQ(camera->FocusedPositions.size(), c.focuses ? 1u : 0u);
}
INSTANTIATE_TEST_SUITE_P(Units, DamageBoundToSide,
                         ::testing::Values(BoundCase{5, 100, 9, 95, false}, BoundCase{5, 20, 9, 15, true},
                                           BoundCase{20, 100, 13, 87, true}, BoundCase{20, 100, 12, 88, false},
                                           BoundCase{20, 24, 12, 12, true}));

struct StatisticsCase {
    const char* name;
    bool defenderIsOpponent;
    bool isHumanTurn;
    bool isSilent;
    int singleAfter;
};
class DamageStatistics : public DamageChain, public ::testing::WithParamInterface<StatisticsCase> {};

TEST_P(DamageStatistics, CountOnlyLoudHitsOnOpponentUnitsInTheHumanTurn) {
    auto c = GetParam();
    SaveData::Data = std::make_unique<SaveDataStruct>();
    UserData::Data = std::make_unique<UserDataStruct>();
    BattleManager::Instance().TempOneTurnDamages = 0;
    battleRound.CurrentParticipantIndex = c.isHumanTurn ? 0 : 1;
    Unit* d = MakeUnit("D", c.defenderIsOpponent ? &opponent : &neutral, Cell(1, 0), 10);

    Hit(d, 4, nullptr, &human, "-", c.isSilent);

    EXPECT_EQ(SaveData::Data->MAXSingleDamage, c.singleAfter);
    EXPECT_EQ(SaveData::Data->MAXOneTurnDamage, c.singleAfter);
    EXPECT_EQ(UserData::Data->MAXSingleDamageInHistory, c.singleAfter);
    EXPECT_EQ(SaveData::Data->IsMAXSingleDamageNewRecord, c.singleAfter > 0);
    EXPECT_EQ(BattleManager::Instance().TempOneTurnDamages, c.singleAfter);
}
INSTANTIATE_TEST_SUITE_P(Units, DamageStatistics,
                         ::testing::Values(StatisticsCase{"counted", true, true, false, 4},
                                           StatisticsCase{"neutral", false, true, false, 0},
                                           StatisticsCase{"opponentTurn", true, false, false, 0},
                                           StatisticsCase{"silent", true, true, true, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamageChain, ASurvivorTakesItsWhenDamagedBuffsScaledByTheDamage) {
    AddBuffRow("buff_rage");
    Unit* d = MakeUnit("D", &opponent, Cell(1, 0), 10);
    auto entry = std::make_shared<BuffAndStacks>();
    entry->BuffID = MyString::From("buff_rage");
    entry->Stacks = MyString::From("+1");
    entry->IsMultipleByEfficiency = MyBool::From(true);
    d->ConfigLine->AddBuffsWhenUnitIsDamaged = {entry};

    EXPECT_EQ(Hit(d, 3, nullptr, &human), 1);
    EXPECT_EQ(d->GetBuffStacks("buff_rage"), 3);

    // A killing blow takes none; the death has cleared the ones it had.
    EXPECT_EQ(Hit(d, 7, nullptr, &human), 1);
    EXPECT_TRUE(d->Health->IsExhausted());
    EXPECT_EQ(d->GetBuffStacks("buff_rage"), 0);
}

TEST_F(DamageChain, HealthThresholdEffectsRunOncePerUnitLife) {
    Unit* d = MakeUnit("D", &opponent, Cell(1, 0), 10);
    auto entry = std::make_shared<StringStringArray>();
    entry->Str = MyString::From("50");
    entry->Array = {MyString::From("sel"), MyString::From("fil"), MyString::From("fx_low")};
    d->ConfigLine->CreateSFEWhenHPBelowPercentageFirstOnly = {entry};
    auto& effects = EffectManager::Instance();
    effects.ClearAllEffects();

    Hit(d, 4, nullptr, &human);
    EXPECT_THAT(effects.Effects, IsEmpty());
    Hit(d, 2, nullptr, &human);
    ASSERT_EQ(effects.Effects.size(), 1u);
    EXPECT_EQ(effects.Effects[0]->EffectID, "fx_low");
    EXPECT_EQ(effects.Effects[0]->OriginalCaster, &opponent);
    d->Health->SetValue(10);
    Hit(d, 6, nullptr, &human);
    EXPECT_EQ(effects.Effects.size(), 1u);
}

}  // namespace
}  // namespace units_test

namespace units_test {
namespace {

std::shared_ptr<StringIntPair> Threshold(const std::string& id, int percent) {
    auto pair = std::make_shared<StringIntPair>();
    pair->Str = MyString::From(id);
    pair->Int = MyInt::From(percent);
    return pair;
}

class HealthHooks : public DamageFixture {};

TEST_F(HealthHooks, AFallThroughTwoThresholdsPlaysTheLastMatchingEffectOnly) {
    Unit* u = MakeUnit("U", &human, Cell(0, 0), 10);
    u->ConfigLine->PlayVFXWhenHPBelowPercentage = {Threshold("vfx_70", 70), Threshold("vfx_30", 30)};
    auto& played = VFXManager::Instance().PlayedOneShotVFXs;
    played.clear();

    u->OnHealthChanged(2, 8, 10, -6);
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].ID, "vfx_30");
    // Staying below both thresholds plays nothing more.
    u->OnHealthChanged(1, 2, 10, -1);
    EXPECT_EQ(played.size(), 1u);
}

TEST_F(HealthHooks, TheModelOfTheLastMatchingThresholdIsShown) {
    Unit* u = MakeUnit("U", &human, Cell(0, 0), 10);
    for (const char* name : {"Intact", "Damaged", "Wreck"})
        platform::GameObject::Create(name)->transform()->SetParent(u->transform());
    u->ConfigLine->SwitchModelWhenHPBelowPercentage = {Threshold("Intact", 100), Threshold("Damaged", 60),
                                                       Threshold("Wreck", 20)};
    auto active = [u](const char* name) { return u->transform()->Find(name)->gameObject()->activeSelf(); };

    u->SetModelWhenHPBelow(0.5f);
    EXPECT_EQ(u->NowModelName, "Damaged");
    EXPECT_TRUE(active("Damaged"));
    EXPECT_FALSE(active("Intact"));
    EXPECT_FALSE(active("Wreck"));
    u->SetModelWhenHPBelow(0.9f);
    EXPECT_EQ(u->NowModelName, "Intact");
    EXPECT_TRUE(active("Intact"));
    EXPECT_FALSE(active("Damaged"));
}

}  // namespace
}  // namespace units_test
