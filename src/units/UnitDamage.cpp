// The damage chain and the hooks on the unit's health and shield.
#include <algorithm>
#include <memory>
#include <string>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "battlefield/HexCell.h"
#include "core/ExtendFunc.h"
#include "core/StepsInOrder.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/SFXPlayer.h"
#include "data/cells/SFXPlayerIntPair.h"
#include "data/cells/UnitDefenceProperties.h"
#include "data/records/OneCard.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EBuffEventsName.h"
#include "effects/EffectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/text/Format.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraController.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "units/Durable.h"
#include "units/HealthBar.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

namespace {
using Step = std::function<void()>;

// Steps may be empty, so the chain's functions can end with a call to this and need no check of
// their own.
void Run(const Step& call) {
    if (call) call();
}

// Stricter than DamageRun::Me, which still returns a dead unit as long as its handle has a target.
bool IsGone(const Unit::UnitHandle& handle) { return !handle || !handle->Target || handle->Target->IsDead(); }

bool IsNoWarhead(const std::string& id) { return id.empty() || id == "-"; }

void PlayOn(const std::shared_ptr<SFXPlayer>& sfx, Unit* unit) {
    if (sfx) sfx->Play(unit->gameObject());
}

// A threshold written as the text of a pair; one that is no number counts as 0.
int Threshold(const MyStringPtr& text) {
    float value = 0;
    return CellConvert::TryReadFloat(MyString::ToText(text), value) ? ExtendFunc::ToInt(value) : 0;
}

// An event pair of `name` for the unit: its side's world enhancements, then its buffs. `stop` is
// asked before each half; once it says so the rest of the events are skipped and `skipped` runs.
struct EventRun {
    // The unit whose events are raised. Other, when set, is handed along as the second party.
    Unit::UnitHandle Subject;
    Player* Side = nullptr;
    Unit::UnitHandle Other;
    // Must be set for every run, since EventPair calls it without a check.
    std::function<bool()> Stop;
    Step Skipped;
};

// The chain is written as continuations: next is handed to the buff trigger as its callback, so
// the following step waits for the buffs' effects. When Stop says so, Skipped takes the place of
// next, and exactly one of them carries the chain on.
void EventPair(std::shared_ptr<EventRun> run, const std::string& name, Step next) {
    if (run->Stop()) return Run(run->Skipped);
    auto buffs = [run, name, next] {
        // Asked again because the world enhancements may have killed the subject, whose Target is
        // used just below.
        if (run->Stop()) return Run(run->Skipped);
        Buff::TriggerArgs args;
        if (run->Other) args = {run->Other, std::any()};
        run->Subject->Target->TriggerBuff(name, next, args);
    };
    // A subject without a side skips the enhancements but still gets its buff events.
    if (!run->Side) return buffs();
    Player::TriggerArgs args{run->Subject, std::any()};
    if (run->Other) args = {run->Subject, std::any(), run->Other, std::any()};
    run->Side->TriggerWorldEnhancement(name, buffs, args);
}

// The event, then the event with the warhead id, then with 1 or 0 for a critical hit.
void EventTriple(std::shared_ptr<EventRun> run, const std::string& name, const std::string& warheadID, bool isCrit,
                 Step next) {
    // For an event X, warhead "-" and a critical hit, the names raised in turn are X, X|- and X|1.
    std::string byWarhead = fmt::format("{0}|{1}", name, warheadID);
    std::string byCrit = fmt::format("{0}|{1}", name, isCrit ? 1 : 0);
    EventPair(run, name, [run, byWarhead, byCrit, next] {
        EventPair(run, byWarhead, [run, byCrit, next] { EventPair(run, byCrit, next); });
    });
}

// One running damage chain: its parameters and what it captured at the start.
struct DamageRun {
    // Above 0 throughout the chain, as Damage turns smaller values away before a run is made. It
    // stays the full hit, including what the shield absorbs.
    int Delta = 0;
    bool IsCrit = false;
    // Units are held through handles because effects between the steps can take them out of the
    // battle; a step has to ask Me or By again instead of keeping a pointer across a callback.
    Unit::UnitHandle Self;
    Unit::UnitHandle Attacker;
    Player* Caster = nullptr;
    bool IsPopDamageNumber = false;
    Step Callback;
    bool IsSilent = false;
    bool IsIgnoreInvincible = false;
    // Holds "-" when no warhead was given, so event names never end in a bare separator.
    std::string WarheadID;
    bool IsIgnoreShield = false;
    bool IsGeneralDamage = false;
    // Owner and Cell are taken at the start, so that later steps can still use them when the unit
    // has left the field.
    Player* Owner = nullptr;
    HexCell* Cell = nullptr;
    // A death takes the unit off the field before the chain ends; the pooled object and what it
    // carried into its death are what the rest of the chain works with then.
    Unit* Object = nullptr;
    // Shares ownership of the config row, so the experience rule can be read after the unit is
    // gone.
    std::shared_ptr<ItemConfigUnit> Row;
    // Tells a unit removed by this chain's own death step from one that left in another way;
    // experience and pylon feedback follow only the former.
    bool IsRemovedByDeath = false;
    std::vector<std::shared_ptr<TemporaryWeapon>> FeedbackAtDeath;

    // None once the unit has left the battle.
    Unit* Me() const { return Self->Target; }
    // Evaluated anew at each use, so an attacker that dies midway counts as none from then on and
    // earns no experience.
    Unit* By() const { return IsGone(Attacker) ? nullptr : Attacker->Target; }
    std::string Event(EBuffEventsName loud, EBuffEventsName silent) const { return ToString(IsSilent ? silent : loud); }
};
using RunPtr = std::shared_ptr<DamageRun>;

// The last step. Whichever way it goes, it must end in the callback exactly once, as the caller
// may be waiting for it.
void BuffsWhenDamaged(const RunPtr& run) {
    Unit* me = run->Me();
    if (!me) return Run(run->Callback);
    const auto& entries = me->ConfigLine->AddBuffsWhenUnitIsDamaged;
    if (me->Health->IsExhausted() || me->IsDead() || me->IsProcessingDeath || entries.empty())
        return Run(run->Callback);
    // The count includes null entries, which report at once in the loop below. Skipping them
    // silently would leave the count above 0 and the chain hanging.
    auto left = std::make_shared<std::size_t>(entries.size());
    auto counted = [left, run] {
        if (--*left == 0) Run(run->Callback);
    };
    for (const auto& entry : entries) {
        if (!entry) {
            counted();
            continue;
        }
        std::string id = MyString::ToText(entry->BuffID);
        int stacks = entry->CalculateIncreasedStacks(me->GetBuffStacks(id), static_cast<float>(run->Delta));
        me->AddBuff(run->Owner, id, stacks, counted);
    }
}

// Shares the damage with the fathers first, then the children, then goes on to the buffs. What is
// passed on is the full Delta, not just the part that got past the shield.
void Sharing(const RunPtr& run) {
    Unit* me = run->Me();
    // A unit that left the battle dissolved its links on the way.
    if (!me) return BuffsWhenDamaged(run);
    const auto& row = *me->ConfigLine;
    // The unit and its row are looked up again because the damage to the fathers may have removed
    // it meanwhile.
    auto children = [run] {
        Unit* unit = run->Me();
        if (!unit || !MyBool::IsTrue(unit->ConfigLine->IsShareDamageWithAllChildUnits)) return BuffsWhenDamaged(run);
        unit->DamageChildren(run->Delta, run->IsCrit, run->By(), run->Caster, [run] { BuffsWhenDamaged(run); },
                             run->IsSilent, run->IsIgnoreInvincible, run->WarheadID, run->IsIgnoreShield,
                             run->IsGeneralDamage);
    };
    if (!MyBool::IsTrue(row.IsShareDamageWithAllFatherUnits)) return children();
    me->DamageFathers(run->Delta, run->IsCrit, run->By(), run->Caster, children, run->IsSilent,
                      run->IsIgnoreInvincible, run->WarheadID, run->IsIgnoreShield, run->IsGeneralDamage);
}

void KillExperienceAndPylonFeedback(const RunPtr& run) {
    Unit* me = run->Me();
    // A unit still in battle must have exhausted health to go on here; one that has left must have
    // been removed by this chain's death step. Otherwise there was no kill to reward and the chain
    // moves on to sharing.
    if (me ? !me->Health->IsExhausted() : !run->IsRemovedByDeath) return Sharing(run);
    auto feedback = [run] {
        Unit* unit = run->Object;
        // Puts back the weapons copied before the death, so that the trigger works with what the
        // unit carried when it died.
        if (!run->Me()) unit->PylonFeedbackWeapons = run->FeedbackAtDeath;
        if (!unit->PylonFeedbackWeapons.empty()) {
            unit->TriggerPylonFeedbackWeapon(run->Owner, run->Cell, nullptr);
            unit->ClearPylonFeedbackWeapon();
        }
        Sharing(run);
    };
    Unit* killer = run->By();
    // Experience needs general damage, a row that grants it and a killer still alive. If one is
    // missing, the pylon feedback still takes place.
    if (!run->IsGeneralDamage || MyBool::IsTrue(run->Row->IsNotProvideEXP) || !killer) return feedback();
    auto settings = ConfigGlobalSetting::GetConfig();
    killer->AddBattleEXP(settings ? ValueOr(settings->GainBattleEXPAfterKill) : 0, feedback);
}

void DamagedEvents(const RunPtr& run) {
    auto events = std::make_shared<EventRun>();
    events->Subject = run->Self;
    events->Side = run->Owner;
    events->Stop = [run] { return IsGone(run->Self); };
    // A unit that dies during its own events skips the rest of them and the death check, but not
    // the steps that follow a kill.
    events->Skipped = [run] { KillExperienceAndPylonFeedback(run); };
    // Health is checked after the events have run, so what their effects did to it decides whether
    // the unit dies.
    auto deathCheck = [run] {
        Unit* me = run->Me();
        if (!me || !me->Health->IsExhausted()) return KillExperienceAndPylonFeedback(run);
        // Copied before ProcessDeath, because the unit may be off the field when that calls back.
        run->FeedbackAtDeath = me->PylonFeedbackWeapons;
        me->ProcessDeath(run->By(), run->Caster, [run] {
            run->IsRemovedByDeath = !run->Me();
            KillExperienceAndPylonFeedback(run);
        }, run->IsGeneralDamage);
    };
    EventTriple(events, run->Event(EBuffEventsName::OnUnitDamaged, EBuffEventsName::OnUnitDamagedSilently),
                run->WarheadID, run->IsCrit, deathCheck);
}

void DamagedByAnotherEvents(const RunPtr& run) {
    // Tests the handle rather than By, so an attacker that has died since still counts as the
    // other party. Silent damage has no variant of this event and skips it.
    if (!run->Attacker || run->IsSilent) return DamagedEvents(run);
    auto events = std::make_shared<EventRun>();
    events->Subject = run->Self;
    events->Side = run->Owner;
    events->Other = run->Attacker;
    events->Stop = [run] { return IsGone(run->Self); };
    // Stopping early leads to the same next step as finishing, which tests the unit again by its
    // own Stop.
    events->Skipped = [run] { DamagedEvents(run); };
    EventTriple(events, ToString(EBuffEventsName::OnUnitDamagedByAnother), run->WarheadID, run->IsCrit,
                [run] { DamagedEvents(run); });
}

// May return null, in which case the caller shows the number with an empty sprite.
std::shared_ptr<ImagePath> NumberIcon(const RunPtr& run) {
    if (IsNoWarhead(run->WarheadID)) {
        auto settings = ConfigGlobalSetting::GetConfig();
        if (!settings) return nullptr;
        return run->IsCrit ? settings->CriticalStrikeDamageNumberBarIcon : settings->DamageNumberBarIcon;
    }
    auto row = ConfigManager::Instance().GetConfig<ConfigWarhead>()->GetItem(run->WarheadID);
    if (!row) return nullptr;
    return run->IsCrit ? row->CriticalIcon : row->Icon;
}

void Hit(const RunPtr& run) {
    Unit* me = run->Me();
    const ItemConfigUnit& row = *me->ConfigLine;
    // Kept from before the subtraction to cap what is passed on to the player's health below.
    int healthBefore = me->Health->GetValue();
    int shield = me->Shield ? me->Shield->GetValue() : 0;
    int h = 0;
    if (run->IsIgnoreShield) {
        h = run->Delta;
    } else if (shield < run->Delta) {
        // The shield absorbs first: a hit of 8 on a shield of 5 empties it and leaves 3 for
        // health, while a hit of 4 leaves the shield at 1 and health untouched.
        h = run->Delta - shield;
        if (me->Shield) me->Shield->SubtractValue(shield);
    } else {
        // Reached only when the shield value is at least Delta, which is above 0, so a shield must
        // exist here.
        me->Shield->SubtractValue(run->Delta);
    }
    if (h > 0) me->Health->SubtractValue(h);

    Player* owner = run->Owner;
    if (MyBool::IsTrue(row.IsBindToPlayerHealthBar) && owner) {
        // The camera focuses on a heavy hit or when the player is already below a quarter of
        // health. The fraction is read before the player takes this damage.
        if (owner->IsMainPlayer() && owner->Health) {
            int max = owner->Health->MaxValue();
            float fraction = max > 0 ? static_cast<float>(owner->Health->GetValue()) / static_cast<float>(max) : 0;
            auto* camera = CameraController::Instance();
            if ((h > 12 || fraction < 0.25f) && camera)
                camera->FocusCamera(me->transform()->position(), 0.1f, -1, nullptr, false);
        }
        // The player loses no more than the unit had left: a hit of 20 on a unit with 5 health
        // passes on 5.
        owner->Damage(std::min(h, healthBefore));
    }

    Player* human = PlayerManager::Instance().GetMainPlayer();
    bool isSeen = human && me->IsPlayerSeeMe(human) && !me->IsCoveredByFog(human);
    // The number shown is the whole Delta, so a hit fully absorbed by the shield still shows its
    // damage.
    if (isSeen && run->Delta >= 1 && run->IsPopDamageNumber && !me->IsHideDamageNumber) {
        auto icon = NumberIcon(run);
        const platform::Sprite* sprite = icon ? icon->Sprite() : nullptr;
        UnitManager::Instance().CreateDamageNumberBarAndStartMove(
            fmt::format("{}", run->Delta), sprite ? *sprite : platform::Sprite{}, me->transform()->position(),
            row.HealthBarUIOffset, run->IsCrit, false);
    }
    if (!IsNoWarhead(run->WarheadID))
        if (auto warhead = ConfigManager::Instance().GetConfig<ConfigWarhead>()->GetItem(run->WarheadID))
            PlayOn(warhead->DamagedSFX, me);
    std::string barRule = MyString::ToText(row.HowToShowUnitUIBar);
    if (run->Delta > 0 && isSeen && (barRule == "WhenSelectedOrDamaged" || barRule == "WhenDamaged")) me->ShowBars(-1);
    if (run->IsCrit)
        if (auto settings = ConfigGlobalSetting::GetConfig()) PlayOn(settings->CritAttackSFX, me);
    Unit* attacker = run->By();
    // Either a living enemy attacker or an opposing caster is enough, so damage without an
    // attacking unit can raise the alarm too.
    if (owner && owner->IsMainPlayer() &&
        ((attacker && attacker->IsEnemy(owner)) || (run->Caster && run->Caster->IsOpponent(owner))))
        BattleManager::Instance().MainPlayerIsUnderAttack();
    // The threshold effects come after the health change and before the damaged events, which wait
    // for them as the callback.
    Unit::TriggerHPBelowPercentageSFE(me, attacker, run->Caster, [run] { DamagedByAnotherEvents(run); });
}

void WillDamagedEvents(const RunPtr& run) {
    auto events = std::make_shared<EventRun>();
    events->Subject = run->Self;
    events->Side = run->Owner;
    events->Stop = [] { return false; };
    EventPair(events, run->Event(EBuffEventsName::OnUnitWillDamaged, EBuffEventsName::OnUnitWillDamagedSilently),
              [run] { Hit(run); });
}

void AttackerEvents(const RunPtr& run) {
    Unit* attacker = run->By();
    if (!attacker) return WillDamagedEvents(run);
    // Damage to oneself raises its own event names, so effects that answer hits on others do not
    // react to it.
    bool isSelf = attacker == run->Me();
    std::string name = isSelf ? run->Event(EBuffEventsName::OnUnitDoDamageToSelf,
                                           EBuffEventsName::OnUnitDoDamageToSelfSilently)
                              : run->Event(EBuffEventsName::OnUnitDoDamageToAnother,
                                           EBuffEventsName::OnUnitDoDamageToAnotherSilently);
    auto events = std::make_shared<EventRun>();
    events->Subject = run->Attacker;
    events->Side = attacker->Owner;
    events->Other = run->Self;
    // Here the attacker is watched, not the unit hit. If it dies during its events the remaining
    // ones are dropped, but the hit still lands.
    events->Stop = [run] { return IsGone(run->Attacker); };
    events->Skipped = [run] { WillDamagedEvents(run); };
    EventTriple(events, name, run->WarheadID, run->IsCrit, [run] { WillDamagedEvents(run); });
}

// Only hits by the human side on an opponent unit in the human turn count.
void RecordStatistics(const DamageRun& run) {
    if (run.IsSilent || !run.Owner || run.Owner->PlayerOwnership != EPlayerOwnership::Opponent) return;
    Round* round = TurnManager::Instance().CurrentRound;
    Player* current = round ? round->GetCurrentParticipant() : nullptr;
    if (!current || current->PlayerOwnership != EPlayerOwnership::Player) return;
    auto& record = SaveData::Data;
    auto& profile = UserData::Data;
    int delta = run.Delta;
    // The comparisons are strict, so equalling a record neither rewrites it nor marks it as new.
    if (record && record->MAXSingleDamage < delta) record->MAXSingleDamage = delta;
    if (profile && profile->MAXSingleDamageInHistory < delta) {
        profile->MAXSingleDamageInHistory = delta;
        if (record) record->IsMAXSingleDamageNewRecord = true;
    }
    // Adds first and then takes the new sum: 7 so far plus a hit of 5 gives 12 in both places.
    int total = BattleManager::Instance().TempOneTurnDamages += delta;
    if (record && record->MAXOneTurnDamage < total) record->MAXOneTurnDamage = total;
    if (profile && profile->MAXOneTurnDamagesInHistory < total) {
        profile->MAXOneTurnDamagesInHistory = total;
        if (record) record->IsMAXOneTurnDamageNewRecord = true;
    }
}
}  // namespace

// Starts the chain: attacker events, will-damaged event, the hit, health threshold effects,
// damaged events, death, experience and pylon feedback, sharing, buffs, callback. Effects may run
// between any two of these, so a step must not assume the unit is as the last one left it.
void Unit::Damage(int delta, bool isCrit, Unit* attacker, Player* caster, bool isPopDamageNumber,
                  std::function<void()> callback, bool isSilent, bool isIgnoreInvincible, const std::string& warheadID,
                  bool isIgnoreShield, bool isGeneralDamage) {
    // A refused hit still calls back, or a caller running its steps in order would stall.
    if (IsDead() || IsProcessingDeath || !ConfigLine || !Health ||
        (MyBool::IsTrue(ConfigLine->IsInvincible) && !isIgnoreInvincible))
        return Run(callback);
    const ItemConfigArmor* armor = DefenceProperties ? DefenceProperties->ConfigLine.get() : nullptr;
    // A hit without damage plays the armour's sound for it, unless the battle is decided, and
    // raises no events.
    if (delta <= 0) {
        if (!BattleManager::Instance().IsWinLose && armor) PlayOn(armor->DamagedSFXIfInvincible, this);
        return Run(callback);
    }
    auto run = std::make_shared<DamageRun>();
    run->Delta = delta;
    run->IsCrit = isCrit;
    run->Self = Pointer;
    run->Attacker = attacker ? attacker->Pointer : nullptr;
    run->Caster = caster;
    run->IsPopDamageNumber = isPopDamageNumber;
    run->Callback = std::move(callback);
    run->IsSilent = isSilent;
    run->IsIgnoreInvincible = isIgnoreInvincible;
    run->WarheadID = warheadID.empty() ? "-" : warheadID;
    run->IsIgnoreShield = isIgnoreShield;
    // A unit with a configured health of 1 or less never counts as hit by general damage, so
    // killing it gives no battle experience.
    run->IsGeneralDamage = isGeneralDamage && ValueOr(ConfigLine->Health) > 1;
    run->Owner = Owner;
    run->Cell = Cell;
    run->Object = this;
    run->Row = ConfigLine;
    RecordStatistics(*run);
    if (armor) PlayOn(armor->DamagedSFX, this);
    AttackerEvents(run);
}

void Unit::TriggerHPBelowPercentageSFE(Unit* self, Unit* attacker, Player*, std::function<void()> callback) {
    const auto& entries = self->ConfigLine->CreateSFEWhenHPBelowPercentageFirstOnly;
    if (entries.empty() || !self->Health) return Run(callback);
    float max = static_cast<float>(self->Health->MaxValue());
    // With a maximum of 0 the percentage is taken as 0, which avoids the division and meets any
    // threshold from 0 up.
    float p = max > 0 ? static_cast<float>(self->Health->GetValue()) / max * 100 : 0;
    auto collected = std::make_shared<std::vector<std::shared_ptr<StringStringArray>>>();
    auto& triggered = self->TriggeredHPBelowPercentageList;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!*it) continue;
        int t = Threshold((*it)->Str);
        // At 40 of 80 health the percentage is 50, so thresholds 50 and 75 are met and 30 is not;
        // 100 or more is met at any health. Entries sharing a threshold fire once between them, as
        // the first one found marks it.
        if ((t >= 100 || p <= static_cast<float>(t)) &&
            std::find(triggered.begin(), triggered.end(), t) == triggered.end()) {
            collected->push_back(*it);
            // Marked before the effects run, so damage they cause to this unit cannot set off the
            // same threshold again.
            triggered.push_back(t);
        }
    }
    UnitHandle me = self->Pointer;
    UnitHandle by = attacker && !attacker->IsDead() ? attacker->Pointer : nullptr;
    RunStepsInOrder(
        [collected, me, by](std::size_t i, std::function<void()> next) {
            // Checked before each step because an earlier effect may have removed the unit, whose
            // Target and owner are needed below.
            if (i >= collected->size() || IsGone(me)) return false;
            const auto& ids = (*collected)[i]->Array;
            // An array with fewer than three texts yields empty strings instead of reading past
            // its end.
            auto text = [&ids](std::size_t k) { return k < ids.size() ? MyString::ToText(ids[k]) : std::string(); };
            EffectManager::Instance().CreateEffectsToSelf(
                text(0), text(1), me, by, me->Target->Owner, EffectManager::Ids{text(2)}, nullptr, nullptr, 1,
                nullptr, [next](const auto&) { next(); });
            return true;
        },
        callback);
}

// ---- hooks on health and shield ----
void Unit::OnHealthChanged(int now, int last, int max, int) {
    // Writes the health back to the bound card, ahead of the early returns, so the card follows
    // each change.
    if (IsIronMan()) BindOneCard->HealthIfUnit = now;
    if (auto* bar = dynamic_cast<HealthBar*>(UIHealthBar)) bar->RefreshHealth(false);
    // Guards the divisions below against a maximum of 0.
    if (max <= 0 || !ConfigLine) return;
    SetModelWhenHPBelow(static_cast<float>(now) / static_cast<float>(max));
    float p = static_cast<float>(now) / static_cast<float>(max) * 100;
    // Last and present percentages are both needed to see a crossing: going from 60 to 45 fires
    // threshold 50, but going on from 45 to 30 does not. Healing crosses nothing, though
    // thresholds of 100 or more still fire.
    float q = static_cast<float>(last) / static_cast<float>(max) * 100;
    const ItemConfigUnit& row = *ConfigLine;
    for (auto it = row.AudioStateBelowHPPercentage.rbegin(); it != row.AudioStateBelowHPPercentage.rend(); ++it) {
        if (!*it) continue;
        int t = Threshold((*it)->Str);
        // The walk from the back ends at the first threshold not below the percentage. With 100,
        // 50, 25 listed in that order and health at 40, 25 is passed over and 50 sets the state,
        // so the order of the rows matters.
        if (t < 100 && static_cast<float>(t) < p) continue;
        const auto& texts = (*it)->Array;
        if (texts.size() >= 2)
            AudioManager::Instance().SetState(MyString::ToText(texts[0]), MyString::ToText(texts[1]));
        break;
    }
    // A threshold fires when the percentage fell through it in this change (100 or more: always).
    auto fellThrough = [p, q](int t) { return t >= 100 || (p <= static_cast<float>(t) && static_cast<float>(t) < q); };
    for (auto it = row.PlayVFXWhenHPBelowPercentage.rbegin(); it != row.PlayVFXWhenHPBelowPercentage.rend(); ++it) {
        if (!*it || !fellThrough(ValueOr((*it)->Int))) continue;
        VFXManager::Instance().PlayVFXAtPosOneShot(MyString::ToText((*it)->Str), transform()->position());
        // At most one visual effect plays per change, even if the drop crossed several thresholds.
        break;
    }
    for (auto it = row.PlaySFXWhenHPBelowPercentage.rbegin(); it != row.PlaySFXWhenHPBelowPercentage.rend(); ++it) {
        if (!*it || !fellThrough(ValueOr((*it)->Int))) continue;
        PlayOn((*it)->SFXPlayer, this);
        break;
    }
}

void Unit::SetModelWhenHPBelow(float per) {
    if (!ConfigLine) return;
    const auto& entries = ConfigLine->SwitchModelWhenHPBelowPercentage;
    for (auto it = entries.rbegin(); it != entries.rend(); ++it) {
        if (!*it) continue;
        int t = ValueOr((*it)->Int);
        // The argument is a fraction while thresholds are percentages, so 0.4 is compared as 40.
        if (t < 100 && per * 100 > static_cast<float>(t)) continue;
        std::string name = MyString::ToText((*it)->Str);
        // The right model is already chosen, so further health changes in the same range do not
        // toggle objects or reset the material.
        if (NowModelName == name) return;
        NowModelName = name;
        platform::Transform* child = transform()->Find(name);
        if (!child) continue;
        // Switches off every direct child before the chosen one is switched on, so that no two
        // models show together.
        for (int i = 0; i < transform()->childCount(); ++i) transform()->GetChild(i)->gameObject()->SetActive(false);
        child->gameObject()->SetActive(true);
        ResetMaterialColor();
        return;
    }
}

void Unit::OnShieldChanged(int now, int, int, int) {
    if (auto* bar = dynamic_cast<HealthBar*>(UIHealthBar)) bar->RefreshShield(false);
    // An empty shield is left to OnShieldExhausted, which takes the loop away.
    if (now <= 0 || !ConfigLine || ConfigLine->ShieldLoopVFX.empty()) return;
    std::string id;
    for (const auto& entry : ConfigLine->ShieldLoopVFX) {
        if (!entry) continue;
        int t = Threshold(entry->Str);
        // These thresholds are shield points, not percentages, and are walked from the front. With
        // 10 and 20 listed and a shield of 15, 10 is passed over and 20 chosen; a threshold of 0
        // or less fits any value.
        if (t > 0 && t < Shield->GetValue()) continue;
        if (!entry->Array.empty()) id = MyString::ToText(entry->Array.front());
        break;
    }
    // Without an id the loop already running is left as it is.
    if (id.empty()) return;
    if (ShieldLoopVFX) {
        // The same effect keeps running instead of restarting at each shield change; a different
        // one first removes the old loop so that two never overlap.
        if (ShieldLoopVFXID == id) return;
        VFXManager::Instance().RemoveLoopVFX(ShieldLoopVFX, true);
    }
    ShieldLoopVFXID = id;
    ShieldLoopVFX = VFXManager::Instance().PlayVFXFollowTargetLoop(id, gameObject());
}

void Unit::OnShieldExhausted(int) {
    // The fade-out belongs to a running loop, so a shield that never showed one ends without
    // effect or sound.
    if (!ShieldLoopVFX) return;
    VFXManager::Instance().RemoveLoopVFX(ShieldLoopVFX, true);
    // Clearing both lets the next shield start a fresh loop and makes a second call do nothing.
    ShieldLoopVFX = nullptr;
    ShieldLoopVFXID = "";
    if (!ConfigLine) return;
    std::string fadeOut = MyString::ToText(ConfigLine->ShieldFadeOutVFX);
    if (!fadeOut.empty()) VFXManager::Instance().PlayVFXAtPosOneShot(fadeOut, transform()->position());
    PlayOn(ConfigLine->ShieldFadeOutSFX, this);
}
