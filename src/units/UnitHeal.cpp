// The heal and shield chains, maximum health, and the sharing of heals and shields along links.
#include <algorithm>
#include <memory>
#include <string>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/SFXPlayer.h"
#include "data/cells/UnitDefenceProperties.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EBuffEventsName.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "platform/widgets/Label.h"
#include "presentation/AudioManager.h"
#include "presentation/VFXManager.h"
#include "units/Durable.h"
#include "units/HealthBar.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {
using Step = std::function<void()>;

void Run(const Step& call) {
    if (call) call();
}

// The side's world enhancements, then the unit's buffs. The side is the one captured when the chain
// began, so a unit changing sides meanwhile still reports to it.
void EventPair(Unit* unit, Player* side, EBuffEventsName name, Step next) {
    std::string event = ToString(name);
    Unit::UnitHandle handle = unit->Pointer;
    auto buffs = [handle, event, next] {
        if (!handle || !handle->Target) return Run(next);
        handle->Target->TriggerBuff(event, next);
    };
    if (!side) return buffs();
    side->TriggerWorldEnhancement(event, buffs, {handle, std::any()});
}

bool IsSeenByHuman(Unit* unit) {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    return human && unit->IsPlayerSeeMe(human) && !unit->IsCoveredByFog(human);
}

bool IsBarShownOnChange(const ItemConfigUnit& row) {
    std::string rule = MyString::ToText(row.HowToShowUnitUIBar);
    return rule == "WhenSelectedOrDamaged" || rule == "WhenDamaged";
}

void PopNumber(Unit* unit, int value, const std::shared_ptr<ImagePath>& icon) {
    const platform::Sprite* sprite = icon ? icon->Sprite() : nullptr;
    UnitManager::Instance().CreateDamageNumberBarAndStartMove(
        fmt::format("{}", value), sprite ? *sprite : platform::Sprite{}, unit->transform()->position(),
        unit->ConfigLine->HealthBarUIOffset, false, true);
}

// Both bonuses are taken from the plain delta, so the percentage does not grow with the fixed
// part: delta 10, fixed 2 and percentage 0.5 give 10 + 2 + 5 = 17.
int Enhanced(int delta, const MyIntPtr& fixed, const MyFloatPtr& percentage) {
    return delta + ValueOr(fixed) + ExtendFunc::ToInt(static_cast<float>(delta) * ValueOr(percentage));
}

// The buffs a healed unit takes; the callback runs once all of them are added.
void BuffsWhenHealed(Unit* unit, Player* owner, int heal, Step callback) {
    const auto& entries = unit->ConfigLine->AddBuffsWhenUnitIsHealed;
    // Checked after the events, which may have exhausted or killed the unit since the heal.
    if (unit->Health->IsExhausted() || unit->IsDead() || unit->IsProcessingDeath || entries.empty())
        return Run(callback);
    // The count starts at the full size before any buff is added, so buffs that complete at once
    // cannot finish it early. An empty entry must count too, or the callback would not run.
    auto left = std::make_shared<std::size_t>(entries.size());
    auto counted = [left, callback] {
        if (--*left == 0) Run(callback);
    };
    for (const auto& entry : entries) {
        if (!entry) {
            counted();
            continue;
        }
        std::string id = MyString::ToText(entry->BuffID);
        unit->AddBuff(owner, id, entry->CalculateIncreasedStacks(unit->GetBuffStacks(id), static_cast<float>(heal)),
                      counted);
    }
}

void ShowHPTextIn(HealthBar* bar, platform::Color color, int offset) {
    if (!bar || !bar->Number) return;
    bar->Number->SetColor(color);
    bar->Number->SetText(bar->GetHPText(offset));
}

// Takes the colour by member pointer, so one lookup serves red and green; without settings the
// text is white.
platform::Color SettingColor(platform::Color ItemConfigGlobalSetting::*field) {
    auto settings = ConfigGlobalSetting::GetConfig();
    return settings ? (*settings).*field : platform::Color::white();
}
}  // namespace

// ---- heal ----

void Unit::Heal(int delta, std::function<void()> callback, bool isPopHealNumber, bool isSilent) {
    HealChain(delta, std::move(callback), isPopHealNumber, isSilent, nullptr);
}

// The steps run in a fixed order: the event before the heal, the enhancement, the health itself,
// the event after it, sharing, and at last the buffs for being healed. A unit that cannot be
// healed, or a delta of 0 or less, goes straight to the callback.
void Unit::HealChain(int delta, std::function<void()> callback, bool isPopHealNumber, bool isSilent,
                     SharingReach reach) {
    if (IsDead() || IsProcessingDeath || delta <= 0 || !ConfigLine || !Health) return Run(callback);
    if (!reach) reach = std::make_shared<std::vector<const Unit*>>(1, this);
    // Captured once, so both events, the player's health and the buffs use the same side even if
    // the unit changes hands on the way.
    Player* owner = Owner;
    EventPair(this, owner, isSilent ? EBuffEventsName::OnUnitWillHealedSilently : EBuffEventsName::OnUnitWillHealed,
              [this, delta, callback, isPopHealNumber, isSilent, reach, owner] {
                  const ItemConfigUnit& row = *ConfigLine;
                  int heal = delta;
                  if (DefenceProperties)
                      heal = Enhanced(delta, DefenceProperties->FixedValueOfHealEnhance,
                                      DefenceProperties->PercentageOfHealEnhance);
                  if (MyBool::IsTrue(row.IsBindToPlayerHealthBar) && owner) {
                      // The player is healed by what the unit can really take, so this must be
                      // worked out before AddValue: health 18 of 20 and a heal of 5 give 2, while
                      // 10 of 20 gives the full 5.
                      int room = Health->GetValue() + heal > Health->MaxValue()
                                     ? Health->MaxValue() - Health->GetValue()
                                     : heal;
                      owner->Heal(room, false);
                  }
                  Health->AddValue(heal);
                  bool isSeen = IsSeenByHuman(this);
                  // Number and bar appear where the main player sees the unit; elsewhere it heals
                  // without them.
                  if (isSeen && heal > 0 && isPopHealNumber && !IsHideDamageNumber) {
                      auto settings = ConfigGlobalSetting::GetConfig();
                      PopNumber(this, heal, settings ? settings->HealNumberBarIcon : nullptr);
                  }
                  if (isSeen && heal > 0 && IsBarShownOnChange(row)) ShowBars(-1);
                  // The plain delta is shared, not the enhanced heal, so each linked unit adds its
                  // own enhancement to the same base. The buffs get the enhanced heal.
                  EventPair(this, owner,
                            isSilent ? EBuffEventsName::OnUnitHealedSilently : EBuffEventsName::OnUnitHealed,
                            [this, delta, heal, callback, isSilent, reach, owner] {
                                ShareHeal(delta, isSilent, reach,
                                          [this, heal, callback, owner] { BuffsWhenHealed(this, owner, heal, callback); });
                            });
              });
}

// Fathers come first; the children start from their callback, or directly when nothing is shared
// with fathers. ShareShield works the same way with its own two settings.
void Unit::ShareHeal(int shared, bool isSilent, SharingReach reach, std::function<void()> next) {
    auto children = [this, shared, isSilent, reach, next] {
        if (!MyBool::IsTrue(ConfigLine->IsShareHealWithAllChildUnits)) return Run(next);
        ShareAlong(ChildUnitList, false, shared, isSilent, reach, next);
    };
    if (!MyBool::IsTrue(ConfigLine->IsShareHealWithAllFatherUnits)) return children();
    ShareAlong(FatherUnitList, false, shared, isSilent, reach, children);
}

// ---- shield ----

void Unit::Shielding(int delta, std::function<void()> callback, bool isPopShieldNumber, bool isSilent) {
    ShieldChain(delta, std::move(callback), isPopShieldNumber, isSilent, nullptr);
}

// Built like HealChain, except that delta may be 0 or negative: a negative one takes shield away,
// with the same events and sharing. The owner's health and the buffs for being healed have no part
// in it.
void Unit::ShieldChain(int delta, std::function<void()> callback, bool isPopShieldNumber, bool isSilent,
                       SharingReach reach) {
    if (IsDead() || IsProcessingDeath || !ConfigLine || !Shield) return Run(callback);
    if (!reach) reach = std::make_shared<std::vector<const Unit*>>(1, this);
    Player* owner = Owner;
    EventPair(
        this, owner, isSilent ? EBuffEventsName::OnUnitWillShieldedSilently : EBuffEventsName::OnUnitWillShielded,
        [this, delta, callback, isPopShieldNumber, isSilent, reach, owner] {
            const ItemConfigUnit& row = *ConfigLine;
            int shield = delta;
            // A loss skips the enhancements, so -4 stays -4, while a delta of 0 can still grow by
            // the fixed bonus: 0 with fixed 2 gives 2.
            if (delta >= 0 && DefenceProperties)
                shield = Enhanced(delta, DefenceProperties->FixedValueOfShieldEnhance,
                                  DefenceProperties->PercentageOfShieldEnhance);
            if (shield >= 1)
                Shield->AddValue(shield);
            else if (shield < 0)
                Shield->SubtractValue(-shield);
            if (Shield->GetValue() > 0) {
                std::string vfx = MyString::ToText(row.ShieldFadeInVFX);
                if (!vfx.empty() && vfx != "-")
                    VFXManager::Instance().PlayVFXAtPosOneShot(vfx, transform()->position());
                if (row.ShieldFadeInSFX) row.ShieldFadeInSFX->Play(gameObject());
            }
            bool isSeen = IsSeenByHuman(this);
            if (isSeen && isPopShieldNumber && !IsHideDamageNumber) {
                auto settings = ConfigGlobalSetting::GetConfig();
                PopNumber(this, shield, settings ? settings->ShieldNumberBarIcon : nullptr);
            }
            if (isSeen && IsBarShownOnChange(row)) ShowBars(-1);
            EventPair(this, owner,
                      isSilent ? EBuffEventsName::OnUnitShieldedSilently : EBuffEventsName::OnUnitShielded,
                      [this, delta, callback, isSilent, reach] { ShareShield(delta, isSilent, reach, callback); });
        });
}

void Unit::ShareShield(int shared, bool isSilent, SharingReach reach, std::function<void()> next) {
    auto children = [this, shared, isSilent, reach, next] {
        if (!MyBool::IsTrue(ConfigLine->IsShareShieldWithAllChildUnits)) return Run(next);
        ShareAlong(ChildUnitList, true, shared, isSilent, reach, next);
    };
    if (!MyBool::IsTrue(ConfigLine->IsShareShieldWithAllFatherUnits)) return children();
    ShareAlong(FatherUnitList, true, shared, isSilent, reach, children);
}

// ---- sharing along links ----

// Started on a copy, so links that change meanwhile disturb neither the walk nor the count. A unit
// the same sharing already reached counts at once: two units sharing with each other would
// otherwise pass one heal back and forth for ever.
void Unit::ShareAlong(const std::vector<UnitHandle>& links, bool isShield, int amount, bool isSilent,
                      SharingReach reach, std::function<void()> call) {
    if (links.empty()) return Run(call);
    std::vector<UnitHandle> copy = links;
    // The full count stands before the first chain starts, so chains that complete at once cannot
    // run call early. With 3 links, one of them null, the null one counts at once and call runs
    // after the other two.
    auto left = std::make_shared<std::size_t>(copy.size());
    auto counted = [left, call] {
        if (--*left == 0) Run(call);
    };
    for (const auto& handle : copy) {
        Unit* unit = handle ? handle->Target : nullptr;
        if (!unit || std::find(reach->begin(), reach->end(), unit) != reach->end()) {
            counted();
            continue;
        }
        // Entered before the chain starts, since that chain shares further with the same list.
        // With A and B linked to each other, reach goes from {A} to {A, B}, and B then finds A
        // already in it. A unit that appears twice among the links is served once for the same
        // reason.
        reach->push_back(unit);
        if (isShield)
            unit->ShieldChain(amount, counted, true, isSilent, reach);
        else
            unit->HealChain(amount, counted, true, isSilent, reach);
    }
}

// Heals the linked units but not this one, whatever the sharing settings in its row say. The list
// starts with this unit, so the heal cannot come back to it through their links. HealChildren and
// the two shield methods work alike.
void Unit::HealFathers(int heal, std::function<void()> call, bool isSilent) {
    ShareAlong(FatherUnitList, false, heal, isSilent, std::make_shared<std::vector<const Unit*>>(1, this),
               std::move(call));
}

void Unit::HealChildren(int heal, std::function<void()> call, bool isSilent) {
    ShareAlong(ChildUnitList, false, heal, isSilent, std::make_shared<std::vector<const Unit*>>(1, this),
               std::move(call));
}

void Unit::ShieldFathers(int shield, std::function<void()> call, bool isSilent) {
    ShareAlong(FatherUnitList, true, shield, isSilent, std::make_shared<std::vector<const Unit*>>(1, this),
               std::move(call));
}

void Unit::ShieldChildren(int shield, std::function<void()> call, bool isSilent) {
    ShareAlong(ChildUnitList, true, shield, isSilent, std::make_shared<std::vector<const Unit*>>(1, this),
               std::move(call));
}

// ---- maximum health ----

void Unit::AddMaxHP(int delta, std::function<void()> callback) {
    // Changes the maximum and passes the same amount to Heal or Damage, running the callback after
    // the health bar is refreshed. A unit that is dead, dying or exhausted keeps its maximum.
    if (IsDead() || IsProcessingDeath || !Health || Health->IsExhausted() || delta == 0) return Run(callback);
    UnitHandle me = Pointer;
    auto refresh = [me, callback] {
        if (me && me->Target)
            if (auto* bar = dynamic_cast<HealthBar*>(me->Target->UIHealthBar)) bar->RefreshHealth(true);
        Run(callback);
    };
    if (delta > 0) {
        // The maximum goes up first, or a full unit would have no room for the heal: 20 of 20 with
        // delta 5 becomes 20 of 25 and is then healed by 5.
        Health->MaxValue(Health->MaxValue() + delta);
        return Heal(delta, refresh, false, true);
    }
    // Here the damage comes first and the maximum follows if the unit lives: delta -5 deals 5 and
    // then takes a maximum of 20 to 15. The unit is looked up again by handle, as the damage may
    // have taken it away.
    Damage(-delta, false, nullptr, Owner, false,
           [me, delta, refresh] {
               Unit* unit = me ? me->Target : nullptr;
               // A death that has not taken the unit away yet still keeps its maximum.
               if (unit && !unit->IsDead() && !unit->IsProcessingDeath && !unit->Health->IsExhausted())
                   unit->Health->MaxValue(unit->Health->MaxValue() + delta);
               refresh();
           },
           true, true, "-", true, true);
}

// ---- shield over turns and direct setters ----

void Unit::ClearShieldAtStartOfTurn() {
    // A unit with the retain property keeps its shield; ExhaustShield asks no such question.
    if (Shield && !IsPropertyExist(CommonValue::IsRetainShield)) Shield->Exhaust();
}

void Unit::ExhaustShield() {
    if (Shield) Shield->Exhaust();
}

void Unit::Recover() {
    if (Health) Health->Recover();
}

void Unit::ShowDamageText(int dmgNum) {
    // The offset is negative for damage and positive for a heal, so 6 damage reaches GetHPText as
    // -6; RestoreHealHPText passes 0 and white to undo either.
    ShowHPTextIn(dynamic_cast<HealthBar*>(UIHealthBar), SettingColor(&ItemConfigGlobalSetting::ColorRed), -dmgNum);
}

void Unit::ShowHealHPText(int healNum) {
    ShowHPTextIn(dynamic_cast<HealthBar*>(UIHealthBar), SettingColor(&ItemConfigGlobalSetting::ColorGreen), healNum);
}

void Unit::RestoreHealHPText() {
    ShowHPTextIn(dynamic_cast<HealthBar*>(UIHealthBar), platform::Color::white(), 0);
}
