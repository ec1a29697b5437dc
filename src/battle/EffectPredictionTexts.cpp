// What one predicted-effect billboard says: the predicted number (or a fixed phrase) as its title,
// the critical-strike odds, the buffs that move the result, a weapon-efficiency warning and a
// terrain note as its description, and an icon. Numbers come from the same formulas the effect
// itself uses, without rolling dice or using up a chain shot's one-time values.
#include <optional>

#include "battle/EffectPredictionRows.h"
#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/Util.h"
#include "data/ImagePath.h"
#include "data/queries/QueryText.h"
#include "data/TernaryBool.h"
#include "data/TranslatedString.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/CardOffenceProperties.h"
#include "data/cells/EventTriggerEffects.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "data/cells/UnitDefenceProperties.h"
#include "data/cells/UnitOffenceProperties.h"
#include "data/cells/WarheadInfo.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigEffect.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "effects/EBuffEventsName.h"
#include "platform/text/Format.h"
#include "ui/UIManager.h"
#include "units/ChainDamageCalculator.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/Warhead.h"
#include "units/Weapon.h"

using namespace effect_prediction;

namespace {

std::string SpritePath(const std::shared_ptr<ImagePath>& path) {
    // A null path or sprite gives an empty string, which ShowBillboard counts as no icon.
    const platform::Sprite* sprite = path ? path->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}

bool IsSet(const TranslatedStringPtr& text) { return text && text->IsValid(); }
std::string TextOf(const TranslatedStringPtr& text) { return IsSet(text) ? text->ToString() : std::string(); }

using Builder = query_text::SharedBuilder;

// Chance is a fraction, 1 being certain. Multiplier is the whole factor once the functions below
// have added 1 to the bonus: a bonus of 0.5 ends as 1.5. With the default chance of 0,
// CriticalLines prints nothing.
struct Critical {
    float Chance = 0;
    float Multiplier = 0;
};

enum class Tone { Raise, Lower, Plain };

// Raise takes the settings' green and Lower their red. Plain text, or text in any tone while there
// are no settings, is returned as it is.
std::string Colored(Tone tone, const std::string& text) {
    auto global = ConfigGlobalSetting::GetConfig();
    if (tone == Tone::Plain || !global) return text;
    return Util::ColoredString(tone == Tone::Raise ? global->ColorGreen : global->ColorRed, text);
}

void CriticalLines(Builder& sb, const Critical& crit) {
    // A chance of 0.25 with a multiplier of 1.5 prints 25% and 150%. The chance line turns white
    // from 1 up, the same threshold at which IgnoreCrit stops leaving the critical out of the
    // number.
    if (!(crit.Chance > 0)) return;
    const bool sure = crit.Chance >= 1;
    if (sure) sb << "<color=white>";
    sb << query_text::Key("Battle|Critical_Chance_Is") << fmt::format("{}", ExtendFunc::ToInt(crit.Chance * 100)) << "%\n";
    if (sure) sb << "</color>";
    sb << query_text::Key("Battle|Critical_Damage_Multiplier_Is")
       << fmt::format("{}", ExtendFunc::ToInt(crit.Multiplier * 100)) << "%\n"
       << "\n";
}

// One line per buff of `unit` carrying the tag, toward `toward` when that is given.
void BuffLines(Builder& sb, Unit* unit, const std::string& tag, Unit* toward, Tone tone) {
    if (!unit) return;
    for (const auto& buff : unit->GetBuffsContainAllTags({tag}, toward))
        if (buff && buff->ConfigLine) sb << Colored(tone, TextOf(buff->ConfigLine->Name)) << "\n";
}

// The target's buffs that react to one of the two events, one line each at most.
void ReactionLines(Builder& sb, Unit* unit, EBuffEventsName will, EBuffEventsName did, Tone tone) {
    if (!unit || !unit->BuffContainer) return;
    const std::string first = ToString(will), second = ToString(did);
    for (const auto& buff : unit->BuffContainer->BuffList) {
        const auto& row = buff ? buff->ConfigLine : nullptr;
        if (!row || !IsSet(row->Name) || !IsSet(row->Desc) || row->EventTriggerEffects.empty()) continue;
        for (const auto& entry : row->EventTriggerEffects) {
            const std::string name = entry ? Text(entry->EventName) : std::string();
            // The names are searched for as substrings, so an entry that holds more text than the
            // bare event still matches. The break keeps a buff with several matching entries to
            // one line.
            if (name.find(first) != std::string::npos || name.find(second) != std::string::npos) {
                sb << Colored(tone, TextOf(row->Name)) << "\n";
                break;
            }
        }
    }
}

// How often the number lands: the weapon's damage times multiplied by the card's loops plus one. A
// weapon with 2 damage times and EffectsLoopTimes 2 gives 2 * 3 = 6. A positive PredictTimes
// replaces the result outright, so 4 there gives 4.
int RepeatCount(const ItemConfigEffect& row, Unit* attacker, Card* source, Weapon* launcher) {
    int count = launcher ? launcher->GetDamageTimes() : attacker ? attacker->GetFirstWeaponDamageTimes() : 1;
    if (source && source->ConfigLine) count *= IntOr(source->ConfigLine->EffectsLoopTimes, 0) + 1;
    if (int fixed = IntOr(row.PredictTimes, 0); fixed > 0) count = fixed;
    return count;
}

std::string NumberTitle(int number, int count) {
    Builder sb;
    sb << fmt::format("<size=1.5em>{}</size>", number);
    if (count >= 2) sb << fmt::format(" x {}", count);
    return sb.Take();
}

float ChanceOf(const MyFloatPtr& v) { return FloatOr(v, 0); }

// The attacker's odds, with the caster side's added when the row forces it.
Critical AttackerCritical(const ItemConfigEffect& row, Unit* attacker, Player* caster) {
    // Bonuses are summed before the 1 is added: 0.5 from the attacker and 0.25 from the caster
    // give 1.75.
    Critical crit;
    if (attacker && attacker->OffenceProperties) {
        crit.Chance = ChanceOf(attacker->OffenceProperties->CriticalChance);
        crit.Multiplier = ChanceOf(attacker->OffenceProperties->CriticalDamageMultiplier);
    }
    if (MyBool::IsTrue(row.IsForceDamageEnhancedByCardAndPlayerOffenceProperty) && caster && caster->OffenceProperties) {
        crit.Chance += ChanceOf(caster->OffenceProperties->CriticalChance);
        crit.Multiplier += ChanceOf(caster->OffenceProperties->CriticalDamageMultiplier);
    }
    crit.Multiplier += 1;
    return crit;
}

// A card takes its odds from the caster and its own enhancement, even when an attacker is given
// too; the attacker's odds count for shots without a card. With neither, both values are 0.
Critical DamageCritical(const ItemConfigEffect& row, Unit* attacker, Player* caster, Card* source) {
    if (source) {
        Critical crit;
        if (caster && caster->OffenceProperties) {
            crit.Chance = ChanceOf(caster->OffenceProperties->CriticalChance);
            crit.Multiplier = ChanceOf(caster->OffenceProperties->CriticalDamageMultiplier);
        }
        if (source->ThisOneCard)
            if (auto card = source->ThisOneCard->GetEnhanceOffenceProperties(*source)) {
                crit.Chance += ChanceOf(card->CriticalChance);
                crit.Multiplier += ChanceOf(card->CriticalDamageMultiplier);
            }
        crit.Multiplier += 1;
        return crit;
    }
    if (attacker) return AttackerCritical(row, attacker, caster);
    return {};
}

// Tells the formulas whether to leave the critical out, so that no dice are needed: a chance of
// 0.99 gives true, while 1 or more gives no value.
std::optional<bool> IgnoreCrit(const Critical& crit) {
    // A prediction shows a critical result only when it is sure.
    return crit.Chance < 1 ? std::optional<bool>(true) : std::nullopt;
}

// Picks the number that a row's amount is resolved against. The maximum wins if both flags are
// set, and a target without health falls back to otherwise.
int BaseOf(const Durable* health, bool withMax, bool withLost, int otherwise) {
    if (!health) return otherwise;
    return withMax ? health->MaxValue() : withLost ? health->MaxSubVal() : otherwise;
}

// Predicted damage on one unit. The amount is resolved against the target's health, adjusted by a
// chain calculator where that applies, and run through a warhead together with caster, attacker
// and target. The title gets the number and its repeat count; the returned text lists what shapes
// it.
std::string DamageDesc(const ItemConfigEffect& row, Player* caster, Unit* attacker, Card* source, Weapon* launcher,
                       HexCell* targetCell, Unit* target, float efficiency, std::string& icon, std::string& name,
                       float originalEffi) {
    // A bare cell gets no damage number, but the icon and name the caller took from the row stay
    // and may still be shown.
    if (!target) return {};
    const auto& info = row.PredictDamage ? row.PredictDamage : row.Damage;
    const Durable* health = target->Health.get();
    int base = BaseOf(health, MyBool::IsTrue(row.IsDamageWithMaxHP), MyBool::IsTrue(row.IsDamageWithLostHP), health ? health->GetValue() : 0);
    int damage = Util::GetDeltaNumber(Text(info->Damage), base);
    const bool ignoreStrength = MyBool::IsTrue(row.IsDamageIgnoringAttackerUnitStrength);
    // The chain calculator is consulted here when the attacker's strength plays no part, because
    // there is no attacker or the row ignores it. A peeked 0 leaves no number to show.
    if ((!attacker || ignoreStrength) && launcher && launcher->DamageCalculator) {
        damage = launcher->DamageCalculator->PeekDamageOnce(damage);
        if (damage == 0) return {};
    }
    const std::string warheadID = info->WarheadID ? Text(info->WarheadID) : WarheadInfo::DefaultWarheadID;
    // With damage 10 and efficiency 2, the add flag makes a warhead of 12 that carries the
    // original efficiency; without the flag the warhead gets 10 and an efficiency of 2.
    auto warhead = MyBool::IsTrue(row.IsAddEffeciencyToDamageInsteadMultipleByEffeciency)
                       ? Warhead::Get(warheadID, static_cast<float>(damage) + efficiency, originalEffi)
                       : Warhead::Get(warheadID, damage, efficiency);
    if (!warhead) return {};
    // The warhead's icon replaces the row's PredictIcon, even when its own path is empty.
    if (warhead->ConfigLine) icon = SpritePath(warhead->ConfigLine->Icon);
    const Critical crit = DamageCritical(row, attacker, caster, source);
    // CalculateDamage needs these as outputs; the prediction uses just the returned number.
    bool isCrit = false, isKill = false, ignoreShield = false, ignoreCardEnhance = false;
    int lifeDrain = 0;
    const bool force = MyBool::IsTrue(row.IsForceDamageEnhancedByCardAndPlayerOffenceProperty);
    int number = warhead->CalculateDamage(caster, attacker, source, target->Owner, target, nullptr, IgnoreCrit(crit),
                                          ignoreStrength, isCrit, isKill, lifeDrain, ignoreShield,
                                          ignoreCardEnhance, force);
    name = NumberTitle(number, RepeatCount(row, attacker, source, launcher));

    Builder sb;
    CriticalLines(sb, crit);
    // Tones follow the number, not the side: what makes the damage larger is raised, what makes it
    // smaller is lowered. The attacker's buffs are looked up toward this target.
    BuffLines(sb, target, "PlusDamage", nullptr, Tone::Raise);
    if (attacker) BuffLines(sb, attacker, "PlusAttack", target, Tone::Raise);
    BuffLines(sb, target, "MinusDamage", nullptr, Tone::Lower);
    if (attacker) BuffLines(sb, attacker, "MinusAttack", target, Tone::Lower);
    ReactionLines(sb, target, EBuffEventsName::OnUnitWillDamaged, EBuffEventsName::OnUnitDamaged, Tone::Lower);
    // originalEffi comes down the walk unchanged, so the warning points to a weapon at less than
    // full efficiency, say 0.5, and not to an effect that scales itself down.
    if (originalEffi < 1) sb << "\n" << query_text::Key("Menu|Not_Full_Weapon");
    if (warhead->ConfigLine && targetCell) {
        const std::string featureID = Text(warhead->ConfigLine->LeaveFeatureUnit);
        if (!featureID.empty()) {
            auto unitRow = RowOrDefault<ConfigUnit>(featureID, "ConfigUnit");
            if (unitRow && MyBool::IsTrue(unitRow->IsFeature)) {
                std::string feature = targetCell->GetFeatureDesc(Text(unitRow->Feature));
                if (!feature.empty()) sb << "\n" << feature;
            }
        }
    }
    return sb.Take();
}

// The shield and heal kinds differ only in their columns.
struct SupportKind {
    // The reference members point into the effect row, the target's defence properties and the
    // settings, so a SupportKind must be used while those are alive, as in the call that builds it
    // and passes it straight on.
    const MyStringPtr& Amount;
    bool WithMax, WithLost, WithStrength, IsAdd;
    int OtherwiseBase;
    const MyIntPtr& Fixed;
    const MyFloatPtr& Percentage;
    const std::shared_ptr<ImagePath>& Icon;
    const char* PlusTag;
    const char* MinusTag;
    EBuffEventsName Will, Did;
};

// The columns, base, enhancements, icon, tags and events of the shield or the heal kind.
SupportKind KindOf(const ItemConfigEffect& row, bool isShield, const Unit& target) {
    // Static empties give the reference members something lasting to bind to when a column's owner
    // is missing; a local would be gone after the return.
    static const std::shared_ptr<ImagePath> noIcon;
    static const MyIntPtr noInt;
    static const MyFloatPtr noFloat;
    auto global = ConfigGlobalSetting::GetConfig();
    const UnitDefenceProperties* defence = target.DefenceProperties.get();
    // Without the max or lost flag, a shield amount is resolved against the present shield and a
    // heal amount against present health, or against 0 where the unit lacks that counter.
    const Durable* counter = isShield ? target.Shield.get() : target.Health.get();
    if (isShield)
        return {row.PredictShield ? row.PredictShield : row.Shield,
                MyBool::IsTrue(row.IsShieldWithMaxHP),
                MyBool::IsTrue(row.IsShieldWithLostHP),
                MyBool::IsTrue(row.IsShieldWithAttackerUnitStrength),
                MyBool::IsTrue(row.IsAddEffeciencyToShieldInsteadMultipleByEffeciency),
                counter ? counter->GetValue() : 0,
                defence ? defence->FixedValueOfShieldEnhance : noInt,
                defence ? defence->PercentageOfShieldEnhance : noFloat,
                global ? global->ShieldNumberBarIcon : noIcon,
                "PlusShield",
                "MinusShield",
                EBuffEventsName::OnUnitWillShielded,
                EBuffEventsName::OnUnitShielded};
    return {row.PredictHeal ? row.PredictHeal : row.Heal,
            MyBool::IsTrue(row.IsHealWithMaxHP),
            MyBool::IsTrue(row.IsHealWithLostHP),
            MyBool::IsTrue(row.IsHealWithAttackerUnitStrength),
            MyBool::IsTrue(row.IsAddEffeciencyToHealInsteadMultipleByEffeciency),
            counter ? counter->GetValue() : 0,
            defence ? defence->FixedValueOfHealEnhance : noInt,
            defence ? defence->PercentageOfHealEnhance : noFloat,
            global ? global->HealNumberBarIcon : noIcon,
            "PlusHeal",
            "MinusHeal",
            EBuffEventsName::OnUnitWillHealed,
            EBuffEventsName::OnUnitHealed};
}

// Works out a shield or heal number from the columns in kind. With the max or lost flag set,
// shields too are resolved against health. If strength counts and the attacker is alive, the
// attacker's formula does the scaling and criticals can apply; otherwise the efficiency is applied
// directly and crit stays zero.
std::string SupportDesc(const ItemConfigEffect& row, const SupportKind& kind, Player* caster, Unit* attacker,
                        Card* source, Weapon* launcher, Unit* target, float efficiency, std::string& icon,
                        std::string& name) {
    const Durable* health = target->Health.get();
    int base = Util::GetDeltaNumber(Text(kind.Amount), BaseOf(health, kind.WithMax, kind.WithLost, kind.OtherwiseBase));
    Critical crit;
    int number = 0;
    if (kind.WithStrength && attacker && !attacker->IsDead() && attacker->OffenceProperties) {
        crit = AttackerCritical(row, attacker, caster);
        bool isCrit = false;
        const int dist = CellManager::GetDirectDistance(attacker->Cell, target->Cell);
        number = kind.IsAdd ? attacker->OffenceProperties->Calculate(base + ExtendFunc::ToInt(efficiency),
                                                                     IgnoreCrit(crit), isCrit, false, dist, 1, false)
                            : attacker->OffenceProperties->Calculate(base, IgnoreCrit(crit), isCrit, false, dist,
                                                                     efficiency, false);
    } else {
        // Base 10 with efficiency 2 gives 12 when adding and 20 when multiplying.
        number = ExtendFunc::ToInt(kind.IsAdd ? static_cast<float>(base) + efficiency
                                              : static_cast<float>(base) * efficiency);
    }
    // The percentage is taken from the number before the fixed part is added: 20 with fixed 3 and
    // percentage 0.5 becomes 20 + 3 + 10 = 33. A negative result gets no enhancement.
    if (number >= 0)
        number += IntOr(kind.Fixed, 0) + ExtendFunc::ToInt(static_cast<float>(number) * FloatOr(kind.Percentage, 0));
    icon = SpritePath(kind.Icon);
    name = NumberTitle(number, RepeatCount(row, attacker, source, launcher));

    Builder sb;
    CriticalLines(sb, crit);
    BuffLines(sb, target, kind.PlusTag, nullptr, Tone::Raise);
    BuffLines(sb, target, kind.MinusTag, nullptr, Tone::Lower);
    ReactionLines(sb, target, kind.Will, kind.Did, Tone::Plain);
    return sb.Take();
}

std::string CreatedUnitDesc(const ItemConfigEffect& row, Card* source, HexCell* targetCell, std::string& icon,
                            std::string& name) {
    if (!targetCell) return {};
    auto unitRow = RowOrDefault<ConfigUnit>(Text(row.CreateUnit), "ConfigUnit");
    if (!unitRow || MyBool::IsTrue(unitRow->IsFeature)) return {};
    name = query_text::Key("Battle|Will_Create_Unit");
    // Without a card the icon remains the row's PredictIcon.
    if (source && source->TypeConfigLine) icon = SpritePath(source->TypeConfigLine->Icon);
    return TextOf(unitRow->Name);
}

// The buff names go into the title, one per line, and the description is left empty.
std::string AttachedBuffsDesc(const ItemConfigEffect& row, std::string& icon, std::string& name) {
    auto* buffs = ConfigManager::Instance().GetConfig<ConfigBuff>();
    bool first = true;
    std::string lines;
    for (const auto& entry : row.AttachBuffs) {
        auto buffRow = entry ? buffs->GetItem(Text(entry->BuffID)) : nullptr;
        // The icon comes from the first entry alone, even if that buff is then left out of the
        // list for lacking a name or description.
        if (first) {
            first = false;
            if (buffRow) icon = SpritePath(buffRow->Icon);
        }
        if (!buffRow || !IsSet(buffRow->Name) || !IsSet(buffRow->Desc)) continue;
        std::string line = TextOf(buffRow->Name);
        // A flag that is unset or has no definite value leaves the name uncoloured.
        if (auto debuff = buffRow->IsDebuff ? buffRow->IsDebuff->TBool() : std::nullopt)
            line = Colored(*debuff ? Tone::Lower : Tone::Raise, line);
        if (!lines.empty()) lines += "\n";
        lines += line;
    }
    Builder sb;
    sb << lines;
    name = sb.Take();
    return {};
}

}  // namespace

// Chooses what a billboard says for one effect. The row's fixed text wins, then the first matching
// kind in the order damage, shield, heal, created unit, attached buffs, so a row with both damage
// and buffs shows its damage alone. Title and icon go back through the two references.
std::string UIManager::GetPredictEffectBillboardDesc(const std::string& effect, Player* caster, Unit* attacker,
                                                     Card* source, Weapon* launcher, HexCell* targetCell,
                                                     Unit* targetUnit, float efficiency, std::string& icon,
                                                     std::string& name, float originalEffi) {
    // Cleared first, so that an early return gives the walk an empty prediction with no leftovers
    // in title or icon.
    icon.clear();
    name.clear();
    auto rowPtr = EffectRow(effect);
    if (!rowPtr) return {};
    const ItemConfigEffect& row = *rowPtr;
    // Such a row shows nothing itself, but the walk still goes on to its sub-effects.
    if (Text(row.TargetType).find("Player") != std::string::npos || MyBool::IsTrue(row.IsSkipPredict)) return {};
    icon = SpritePath(row.PredictIcon);
    if (IsSet(row.PredictName)) name = TextOf(row.PredictName);
    if (IsSet(row.PredictText)) return TextOf(row.PredictText);

    if (row.Damage || row.PredictDamage)
        return DamageDesc(row, caster, attacker, source, launcher, targetCell, targetUnit, efficiency, icon, name,
                          originalEffi);
    const bool isShield = row.Shield || row.PredictShield;
    if (isShield || row.Heal || row.PredictHeal) {
        // KindOf takes the unit by reference, so a bare cell has to be turned away before the
        // call.
        if (!targetUnit) return {};
        return SupportDesc(row, KindOf(row, isShield, *targetUnit), caster, attacker, source, launcher, targetUnit,
                           efficiency, icon, name);
    }
    if (!Text(row.CreateUnit).empty()) return CreatedUnitDesc(row, source, targetCell, icon, name);
    if (!row.AttachBuffs.empty() && targetUnit) return AttachedBuffsDesc(row, icon, name);
    return {};
}
