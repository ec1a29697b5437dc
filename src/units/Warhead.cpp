/*
 * Turns a warhead row, a base damage and an efficiency into a final damage number, and carries out
 * the hit with its after-effects. CalculateDamage changes no unit: it runs the unit step, the side
 * and card step, the ratio step and the defence step in that order, each working on the rounded
 * result of the one before. DoDamage calls it, hands the number to the defender, and then chains
 * life drain, post effect and left feature through callbacks. The callbacks hold unit and cell
 * handles instead of raw unit and cell pointers, because the chain may end after those objects are
 * gone.
 */
#include "units/Warhead.h"

#include <algorithm>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "core/ExtendFunc.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/cells/CardOffenceProperties.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "data/cells/UnitDefenceProperties.h"
#include "data/cells/UnitOffenceProperties.h"
#include "data/cells/WarheadInfo.h"
#include "data/records/OneCard.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EffectManager.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

namespace {

// The handle outlives its unit, so three things are tested: the handle itself, a Target that is
// still set, and a unit that is not dead.
bool IsLiving(const Unit::UnitHandle& handle) { return handle && handle->Target && !handle->Target->IsDead(); }

// The card part of the side and card step: the attacking card's record with its attachments, or,
// when forced, that of the card instance that created the attacker.
std::shared_ptr<CardOffenceProperties> CardBonus(Card* attackerCard, Unit* attacker, bool isForce) {
    // An attacking card takes precedence: when one is given, the card that created the attacker is
    // not looked at, even if isForce is set.
    if (attackerCard) {
        if (attackerCard->ThisOneCard) return attackerCard->ThisOneCard->GetEnhanceOffenceProperties(*attackerCard);
        // A card without a record still contributes, through properties filled with defaults from
        // the card itself.
        auto plain = std::make_shared<CardOffenceProperties>();
        plain->SetDefault(attackerCard);
        return plain;
    }
    if (isForce && attacker && attacker->CreatedByOneCard)
        return attacker->CreatedByOneCard->GetEnhanceOffenceProperties();
    // Null means no card part; CalculateDamage then uses the side's values alone.
    return nullptr;
}

// Looks only at the attacker's first weapon. Weapon::LaunchChain creates the calculator and
// Weapon::Launch clears it, so this holds from a chain shot until that weapon's next launch.
bool HasChainCalculator(const Unit* attacker) {
    Weapon* weapon = attacker ? attacker->GetFirstWeapon() : nullptr;
    return weapon && weapon->DamageCalculator;
}
}  // namespace

std::shared_ptr<Warhead> Warhead::Get(const std::string& id, int dmg, float eff) {
    auto warhead = std::make_shared<Warhead>();
    warhead->ConfigLine = ConfigManager::Instance().GetConfig<ConfigWarhead>()->GetItem(id);
    warhead->Damage = dmg;
    warhead->Efficiency = eff;
    return warhead;
}

std::shared_ptr<Warhead> Warhead::Get(const std::string& id, float dmg, float eff) {
    // The damage becomes an integer here, before the efficiency is applied, so a fraction is
    // already gone when CalculateDamage multiplies.
    return Get(id, ExtendFunc::ToInt(dmg), eff);
}

std::shared_ptr<Warhead> Warhead::Get(const std::shared_ptr<WarheadInfo>& info, float value) {
    return Get(info, value, 1);
}

std::shared_ptr<Warhead> Warhead::Get(const std::shared_ptr<WarheadInfo>& info, float value, float efficiency) {
    if (!info) return nullptr;
    // The damage text is resolved against `value`, so the result depends on both. It is a float,
    // which selects the overload that rounds.
    float dmg = Util::GetDeltaNumber(MyString::ToText(info->Damage), value);
    return Get(MyString::ToText(info->WarheadID), dmg, efficiency);
}

Warhead* Warhead::GetOrdinary(float dmg, float eff) {
    // Created on first use and then reused. Later calls change only the damage and the efficiency,
    // so a pointer kept from an earlier call sees the new numbers.
    if (!OrdinaryWarhead) OrdinaryWarhead = Get(WarheadInfo::DefaultWarheadID, 0, 1);
    OrdinaryWarhead->Damage = ExtendFunc::ToInt(dmg);
    OrdinaryWarhead->Efficiency = eff;
    return OrdinaryWarhead.get();
}

int Warhead::CalculateDamage(Player* attackPlayer, Unit* attacker, Card* attackerCard, Player* defendPlayer,
                             Unit* defender, Card* defenderCard, std::optional<bool> isIgnoreCrit,
                             bool isIgnoreAttackerStrength, bool& isCritStrike, bool& isKill, int& lifeDrain,
                             bool& isIgnoreShield, bool& isIgnorePlayerCardDamageEnhance,
                             bool isForceEnhancedByPlayerOffenceProperty) const {
    return CalculateDamage(attackPlayer, attacker, attacker ? attacker->Cell : nullptr, attackerCard, defendPlayer,
                           defender, defender ? defender->Cell : nullptr, defenderCard, isIgnoreCrit,
                           isIgnoreAttackerStrength, isCritStrike, isKill, lifeDrain, isIgnoreShield,
                           isIgnorePlayerCardDamageEnhance, isForceEnhancedByPlayerOffenceProperty);
}

int Warhead::CalculateDamage(Player* attackPlayer, Unit* attacker, HexCell* attackerCell, Card* attackerCard,
                             Player* defendPlayer, Unit* defender, HexCell* defenderCell, Card*,
                             std::optional<bool> isIgnoreCrit, bool isIgnoreAttackerStrength, bool& isCritStrike,
                             bool& isKill, int& lifeDrain, bool& isIgnoreShield,
                             bool& isIgnorePlayerCardDamageEnhance, bool isForce) const {
    // The outputs are cleared before the first return, so a caller reads defined values even when
    // there is no defender.
    isCritStrike = false;
    isKill = false;
    lifeDrain = 0;
    isIgnoreShield = false;
    isIgnorePlayerCardDamageEnhance = false;
    if (!defender) return 0;
    const ItemConfigWarhead* row = ConfigLine.get();
    bool canCrit = row && MyBool::IsTrue(row->IsCanCriticalStrike);
    // A row that cannot strike critically, or a missing row, forces the setting to true, which
    // means never; the caller's choice counts only when the row allows it.
    std::optional<bool> critSetting = canCrit ? isIgnoreCrit : std::optional<bool>(true);

    // Unit step.
    int a = 0;
    bool isZeroMark = false;
    bool useStrength = attacker && !isIgnoreAttackerStrength && attacker->OffenceProperties;
    if (!useStrength) {
        // Without an attacker's strength the base is damage times efficiency: 10 at 1.5 gives 15.
        a = ExtendFunc::ToInt(static_cast<float>(Damage) * Efficiency);
    } else {
        // Without both cells there is no distance: the distance bonus of "0" does not apply either.
        bool hasDistance = attackerCell && defenderCell;
        int dist = hasDistance ? CellManager::GetDirectDistance(attackerCell, defenderCell) : -1;
        a = attacker->OffenceProperties->Calculate(Damage, critSetting, isCritStrike, !hasDistance, dist, Efficiency,
                                                   false);
        // Remembers that the attacker's own calculation came to exactly 0. The minimum at the end
        // needs this, since the later steps may change `a`.
        isZeroMark = a == 0;
    }

    // Side and card step.
    bool ignoresBonus = row && MyBool::IsTrue(row->IsIgnorePlayerCardDamageEnhance);
    // A unit striking for its own owner skips this step unless isForce is set. It applies to a hit
    // without a unit, such as one from a card, and to a unit whose owner is not the attacking
    // player.
    if (attackPlayer && !ignoresBonus && (!attacker || isForce || attacker->Owner != attackPlayer)) {
        auto card = CardBonus(attackerCard, attacker, isForce);
        static const PlayerOffenceProperties kNoSide;
        const PlayerOffenceProperties& side = attackPlayer->OffenceProperties ? *attackPlayer->OffenceProperties : kNoSide;
        MyIntPtr extra = card ? card->ExtraDamage : nullptr;
        MyFloatPtr multiplier = side.DamageMultiplier + (card ? card->DamageMultiplier : nullptr);
        MyFloatPtr chance = side.CriticalChance + (card ? card->CriticalChance : nullptr);
        // Flat bonuses are added before the multiplier. With a = 10, a side bonus of 2 and a card
        // bonus of 3, the sum is 15; a multiplier of 2 makes it 30, and a critical multiplier of
        // 0.5 then makes it 45, because 1 is added to it.
        float v = static_cast<float>(ValueOr(MyInt::From(a) + side.ExtraDamage + extra));
        v *= ValueOr(multiplier);
        isCritStrike = false;
        // With no setting, as in a prediction, only a chance of 1 or more counts, so the outcome
        // does not depend on luck.
        bool roll = critSetting.has_value() ? !*critSetting : ValueOr(chance) >= 1;
        if (roll && Util::Probability(ValueOr(chance))) {
            isCritStrike = true;
            v *= ValueOr(side.CriticalDamageMultiplier + (card ? card->CriticalDamageMultiplier : nullptr)) + 1;
        }
        a = ExtendFunc::ToInt(v);
    }

    // Ratio step.
    MyFloatPtr ratio;
    if (row) {
        // A missing defending player is treated like the neutral one. Friend means the very same
        // player object; a different non-neutral player counts as enemy.
        if (!defendPlayer || defendPlayer->PlayerOwnership == EPlayerOwnership::Neutral) ratio = row->RatioToNeutral;
        else ratio = attackPlayer == defendPlayer ? row->RatioToFriend : row->RatioToEnemy;
    }
    a = ExtendFunc::ToInt(static_cast<float>(a) * ValueOr(ratio));

    // Defence step and the minimum.
    const UnitDefenceProperties* defence = defender->DefenceProperties.get();
    bool isInvincible = defence && ValueOr(defence->Invincible) > 0;
    int r = a;
    if (defence) {
        // Armor, shield and reduction are subtracted before the multiplier. A hit of 10 against 3,
        // 2 and 1 leaves 4, and a multiplier of 0.5 makes it 2. Invincibility multiplies by 0.
        float left = static_cast<float>(a - ValueOr(defence->Armor) - ValueOr(defence->Shield) -
                                        ValueOr(defence->DamageReduction));
        r = ExtendFunc::ToInt(left * ValueOr(defence->Multiplier) * (isInvincible ? 0.0f : 1.0f));
    }
    int damage = 0;
    // The order of the cases matters. A hit that began at 0 from an attacker with a chain
    // calculator may stay 0, an invincible defender takes nothing, and otherwise a hit costs at
    // least 1, even when armor exceeds it.
    if (r <= 0 && isZeroMark && HasChainCalculator(attacker)) damage = 0;
    else if (isInvincible) damage = std::max(r, 0);
    else damage = r > 0 ? r : 1;

    // Compared with the health before the hit; a defender without Health is never reported as
    // killed.
    isKill = defender->Health && damage >= defender->Health->GetValue();
    if (damage > 0 && attacker && row && MyBool::IsTrue(row->IsCanDrainLife) && attacker->OffenceProperties) {
        const UnitOffenceProperties& drain = *attacker->OffenceProperties;
        // The drain is taken from the final damage: with a fixed 2 and a percentage of 0.5, a hit
        // of 10 heals 7.
        lifeDrain = ValueOr(drain.FixedValueOfLifeDrain) +
                    ExtendFunc::ToInt(static_cast<float>(damage) * ValueOr(drain.PercentageOfLifeDrain));
    }
    isIgnoreShield = row && MyBool::IsTrue(row->IsIgnoreShield);
    isIgnorePlayerCardDamageEnhance = ignoresBonus;
    return damage;
}

int Warhead::DoDamage(Player* attackPlayer, Unit* attacker, Card* attackerCard, Player* defendPlayer, Unit* defender,
                      bool isIgnoreAttackerStrength, std::function<void()> callback, bool isSilent,
                      bool isForce) const {
    if (!defender) {
        // The callback still runs, so a caller waiting for the hit to finish is not left hanging.
        if (callback) callback();
        return 0;
    }
    // The cell is read before the damage is dealt. The feature is therefore left where the
    // defender stood when hit, even if it dies or moves during the chain.
    HexCell* cell = defender->Cell;
    bool isCrit = false, isKill = false, isIgnoreShield = false, isIgnoreBonus = false;
    int lifeDrain = 0;
    // Passing false for isIgnoreCrit makes this a real roll, so an earlier prediction can differ
    // from the damage dealt.
    int damage = CalculateDamage(attackPlayer, attacker, attackerCard, defendPlayer, defender, nullptr, false,
                                 isIgnoreAttackerStrength, isCrit, isKill, lifeDrain, isIgnoreShield, isIgnoreBonus,
                                 isForce);
    // The chain outlives the caller's warhead (the ordinary one is overwritten by the next use).
    auto self = std::make_shared<Warhead>(*this);
    Unit::UnitHandle attackerHandle = attacker ? attacker->Pointer : nullptr;
    Unit::UnitHandle defenderHandle = defender->Pointer;
    auto cellHandle = cell ? cell->Pointer : nullptr;
    auto leave = [self, cellHandle, callback] {
        self->LeaveFeature(cellHandle ? cellHandle->Target : nullptr, callback);
    };
    // Units are looked up again when this runs. A unit that is gone arrives as null, and DoPostSFE
    // then skips the effect but still goes on to the feature.
    auto post = [self, attackPlayer, attackerHandle, attackerCard, defendPlayer, defenderHandle, leave] {
        Unit* target = defenderHandle ? defenderHandle->Target : nullptr;
        Unit* source = attackerHandle ? attackerHandle->Target : nullptr;
        self->DoPostSFE(target ? target->Cell : nullptr, attackPlayer, source, attackerCard, defendPlayer, target,
                        leave);
    };
    auto afterChain = [attackerHandle, lifeDrain, post] {
        // Healing takes `post` as its completion, so the post effect waits for the heal. Without a
        // drain or a living attacker it follows directly.
        if (lifeDrain > 0 && IsLiving(attackerHandle)) {
            attackerHandle->Target->Heal(lifeDrain, post, true, false);
            return;
        }
        post();
    };
    std::string id = ConfigLine ? ConfigLine->ID : std::string("-");
    defender->Damage(damage, isCrit, attacker, attackPlayer, true, afterChain, isSilent, false, id, isIgnoreShield,
                     true);
    return damage;
}

void Warhead::DoPostSFE(HexCell* targetCell, Player* attackPlayer, Unit* attacker, Card* attackerCard, Player*,
                        Unit* defender, std::function<void()> completion) const {
    // The conditional yields a temporary vector, which this reference keeps alive to the end of
    // the method; the lambda below must not outlive it.
    const auto& sfe = ConfigLine ? ConfigLine->PostSFE : std::vector<MyStringPtr>{};
    if (!defender || defender->IsDead() || sfe.empty()) {
        if (completion) completion();
        return;
    }
    // A row may list fewer than three texts; the missing ones are passed as empty strings.
    auto text = [&sfe](std::size_t i) { return i < sfe.size() ? MyString::ToText(sfe[i]) : std::string(); };
    EffectManager::Instance().CreateEffect(text(0), text(1), text(2), targetCell, attackPlayer, attackerCard,
                                           attacker, defender, nullptr, 1, nullptr, [completion](const auto&) {
                                               if (completion) completion();
                                           });
}

void Warhead::LeaveFeature(HexCell* cell, std::function<void()> completion) const {
    std::string unitID = ConfigLine ? MyString::ToText(ConfigLine->LeaveFeatureUnit) : std::string();
    // Most of the chain's end passes through here, so a row without a feature or a hit without a
    // cell must still complete.
    if (unitID.empty() || !cell) {
        if (completion) completion();
        return;
    }
    // The feature belongs to the neutral player, not to the attacker, and completion waits for its
    // creation.
    UnitManager::Instance().CreateUnitAtCell(unitID, cell, PlayerManager::Instance().GetNeutralPlayer(), nullptr,
                                             nullptr, true, [completion](Unit*) {
                                                 if (completion) completion();
                                             });
}
