// How a unit leaves the battle: death, removal without death and reclaiming; its death weapons and
// its pylon feedback weapons.
#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battlefield/HexCell.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "data/StringIntPair.h"
#include "data/cells/SFXPlayer.h"
#include "data/cells/TemporaryWeapon.h"
#include "data/records/OneCard.h"
#include "data/tables/StarMapTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/BuffContainer.h"
#include "effects/EBuffEventsName.h"
#include "effects/Filter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "presentation/AudioManager.h"
#include "presentation/CameraController.h"
#include "presentation/DissolveManager.h"
#include "presentation/VFXManager.h"
#include "starmap/StarNodeManager.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"
#include "units/Weapon.h"

namespace {
using Step = std::function<void()>;

void Run(const Step& call) {
    if (call) call();
}

// The side's world enhancements with (unit, none[, other, none]), then the unit's buffs with
// (other, none) or nothing.
void EventPairOf(Unit* unit, Player* side, EBuffEventsName event, const Unit::UnitHandle& other, Step next) {
    std::string name = ToString(event);
    Unit::UnitHandle self = unit->Pointer;
    auto buffs = [self, name, other, next] {
        // A unit that went away during the world enhancements skips its buff step, but next still
        // runs so the chain goes on.
        if (!self || !self->Target) return Run(next);
        Buff::TriggerArgs args;
        if (other) args = {other, std::any()};
        self->Target->TriggerBuff(name, next, args);
    };
    if (!side) return buffs();
    // For a kill, the killer's side gets (killer, none, victim, none) and the killer's buffs
    // (victim, none). For the death itself other is empty, so the side gets (unit, none) and the
    // buffs no arguments.
    Player::TriggerArgs args{self, std::any()};
    if (other) args = {self, std::any(), other, std::any()};
    side->TriggerWorldEnhancement(name, buffs, args);
}

// The steps of one death after the killed events, with what the death captured at its start.
struct DeathRun {
    // A plain pointer, so each step that comes back from a callback asks IsEnded before it uses
    // it.
    Unit* Self = nullptr;
    std::shared_ptr<ItemConfigUnit> Row;
    Unit::UnitHandle Killer;
    Player* Caster = nullptr;
    Step Call;
    bool IsGeneralDeath = false;
    // The side at the start of the death; the ruins go to it even if an effect moves the unit to
    // another side meanwhile.
    Player* Owner = nullptr;
    HexCell* DeathCell = nullptr;
    // Shared with the unit's DeathChainEnded, so EndDeathChain can stop steps that are already
    // waiting in callbacks.
    std::shared_ptr<bool> Ended = std::make_shared<bool>(false);

    bool IsEnded() const { return *Ended; }
    Unit* KillerNow() const { return Killer && Killer->Target ? Killer->Target : nullptr; }
};
using DeathPtr = std::shared_ptr<DeathRun>;

// Runs after RemoveUnit has reported back. The death state is cleared first, so it no longer
// stands when the ruins are created or the caller goes on.
void FinishDeath(const DeathPtr& run) {
    if (run->IsEnded()) return;
    run->Self->IsProcessingDeath = false;
    run->Self->DeathChainEnded.reset();
    const auto& slow = run->Row->DeathSlowMotion;
    // A single entry names no time scale, so it plays no slow motion.
    if (slow.size() >= 2)
        if (auto* camera = CameraController::Instance()) camera->SlowMotion(ValueOr(slow[0]), ValueOr(slow[1]));
    if (!Util::IsValid(run->Row->LeaveRuins)) return Run(run->Call);
    UnitManager::Instance().CreateUnitAtCell(MyString::ToText(run->Row->LeaveRuins), run->DeathCell, run->Owner,
                                             nullptr, nullptr, true, [run](Unit*) { Run(run->Call); });
}

// Reached once the health check has let the death stand. Spoil, effects and card, parentage, the
// killer's event and removal follow in this order, because the later ones wait for callbacks of
// the earlier.
void ConfirmedDeath(const DeathPtr& run) {
    Unit* me = run->Self;
    me->ForceStealth(false);
    me->IsReadyToAddBuff = false;
    me->CheckSpoil([run] {
        if (run->IsEnded()) return;
        Unit* unit = run->Self;
        const ItemConfigUnit& row = *run->Row;
        if (std::string vfx = MyString::ToText(row.DestroyVFX); Util::IsValid(vfx))
            VFXManager::Instance().PlayVFXAtPosOneShot(vfx, unit->transform()->position());
        if (row.DestroySFX) row.DestroySFX->Play(unit->gameObject());
        if (unit->Owner && unit->Owner->IsMainPlayer()) BattleManager::Instance().MainPlayerLoseUnit();
        // The loss above counts for the present Owner, while the card goes back to OriginalOwner;
        // these can be two different players.
        if (unit->OriginalOwner) unit->OriginalOwner->ReclaimCardFromUnitToDiscardPile(unit, true);
        unit->ActionContainer.Clear();
        unit->ClearParentage(true, run->KillerNow(), run->Caster, [run] {
            if (run->IsEnded()) return;
            // Raised before RemoveUnit, so the killer's effects get a victim that has not been
            // removed yet.
            run->Self->TriggerUnitKillByAnother(run->KillerNow(), [run] {
                if (run->IsEnded()) return;
                UnitManager::Instance().RemoveUnit(run->Self, false, [run] { FinishDeath(run); });
            }, run->IsGeneralDeath);
        });
    });
}

// Each death weapon fires once the one before it has completed.
void FireDeathWeapon(const Unit::UnitHandle& self, const std::shared_ptr<std::vector<std::string>>& ids,
                     std::size_t i, HexCell* cell, platform::Vector3 pos, Step callback) {
    // Past the last index the series is complete. If the unit goes away halfway, the remaining
    // weapons are dropped and the callback still runs.
    if (i >= ids->size() || !self || !self->Target) return Run(callback);
    self->Target->TriggerDeathWeapon((*ids)[i], cell, pos, [self, ids, i, cell, pos, callback] {
        FireDeathWeapon(self, ids, i + 1, cell, pos, callback);
    });
}
}  // namespace

// Starts the death chain: killed events, death weapons, links, buffs, a last look at the health,
// then ConfirmedDeath. The steps hang on callbacks, so the method may return long before the unit
// is gone. A unit already dead or dying just runs call, so a second lethal hit starts no second
// death.
void Unit::ProcessDeath(Unit* killer, Player* caster, std::function<void()> call, bool isGeneralDeath) {
    if (IsDead() || IsProcessingDeath || !ConfigLine) return Run(call);
    // Set before the dispatch and the events, so that a handler which tries to kill the unit again
    // meets the guard above.
    IsProcessingDeath = true;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_UnitWillDestroy, Owner, this);
    HighlightAttackRange(false);
    auto run = std::make_shared<DeathRun>();
    run->Self = this;
    run->Row = ConfigLine;
    run->Killer = killer ? killer->Pointer : nullptr;
    run->Caster = caster;
    run->Call = std::move(call);
    run->IsGeneralDeath = isGeneralDeath;
    run->Owner = Owner;
    run->DeathCell = Cell;
    DeathChainEnded = run->Ended;
    EventPairOf(this, Owner, EBuffEventsName::OnUnitKilled, nullptr, [run] {
        if (run->IsEnded()) return;
        Unit* me = run->Self;
        me->TriggerDeathWeapons(me->Cell, me->transform()->position(), [run] {
            if (run->IsEnded()) return;
            run->Self->DestroyAllLinks([run] {
                if (run->IsEnded()) return;
                Unit* unit = run->Self;
                auto afterBuffs = [run] {
                    if (run->IsEnded()) return;
                    Unit* u = run->Self;
                    // Asked after Clear has reported back, so health changes made by the weapons
                    // or by the loss of buffs count too. With 3 points left the unit stays, though
                    // its links and buffs have been cleared. A unit without Health goes on to die.
                    if (u->Health && !u->Health->IsExhausted()) {
                        // An effect raised the health meanwhile: the unit stays.
                        u->IsProcessingDeath = false;
                        u->DeathChainEnded.reset();
                        return Run(run->Call);
                    }
                    ConfirmedDeath(run);
                };
                if (unit->BuffContainer) return unit->BuffContainer->Clear(afterBuffs);
                afterBuffs();
            });
        });
    });
}

// Stops a running death from outside. The shared flag makes the next step return at once, which
// skips the caller's callback too; what earlier steps did is not undone. Afterwards the unit can
// be healed or killed again.
void Unit::EndDeathChain() {
    if (DeathChainEnded) *DeathChainEnded = true;
    DeathChainEnded.reset();
    IsProcessingDeath = false;
}

// Tells a living killer's side and buffs about this victim. A death that is not general, or has no
// living killer, goes straight to finishCall.
void Unit::TriggerUnitKillByAnother(Unit* killer, std::function<void()> finishCall, bool isGeneralDeath) {
    if (!isGeneralDeath || !killer || killer->IsDead()) return Run(finishCall);
    EventPairOf(killer, killer->Owner, EBuffEventsName::OnUnitKilledAnother, Pointer, std::move(finishCall));
}

// May give the main player a card for a unit of the opponent that is not covered by fog. It also
// takes configured weights, a successful chance roll and a passed filter. Each refusal runs the
// callback at once, since the death waits for it.
void Unit::CheckSpoil(std::function<void()> callback) {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    Player* opposed = Owner ? Owner->GetOpponentPlayer() : nullptr;
    if (!human || opposed != human || IsCoveredByFog(human)) return Run(callback);
    auto galaxy = StarNodeManager::Instance().ConfigLine;
    if (!galaxy || galaxy->WeightsOfDropSpoils.empty() || !Util::Probability(ValueOr(galaxy->ChanceToDropSpoils)))
        return Run(callback);
    // An unset filter keeps every unit.
    if (std::string filter = MyString::ToText(galaxy->DropSpoilFilter);
        !filter.empty() && !Filter::CheckSingleUnit(filter, this, this, human))
        return Run(callback);
    auto pick = Util::GetRandomWithWeights(galaxy->WeightsOfDropSpoils);
    if (!pick) return Run(callback);
    auto card = OneCard::Create(MyString::ToText(pick->Str), false);
    human->AddCardToDeck(card, false, false, false);
    human->AddCardToHand(card, std::move(callback));
}

// Goes through damage instead of calling ProcessDeath: the blow equals the current health, 7 for a
// unit with 7 left. Without Health there is no such amount and the unit stays.
void Unit::Kill(Unit* killer, Player* caster, std::function<void()> callback) {
    if (IsDead() || IsProcessingDeath || !Health) return Run(callback);
    Damage(Health->GetValue(), false, killer, caster, true, std::move(callback), false, true, "-", true, false);
}

// Takes the unit out without a death: no killed events, death weapons, spoil or ruins. During a
// running death it does nothing, since that chain does its own removal.
void Unit::Remove(bool isReclaimCards, Unit* remover, Player* caster) {
    if (IsDead() || IsProcessingDeath) return;
    UnitManager::Instance().RemoveAllLinksLinkedWithUnit(this);
    if (BuffContainer) BuffContainer->ClearSilently();
    if (isReclaimCards && OriginalOwner) OriginalOwner->ReclaimCardFromUnitToDiscardPile(this, false);
    ActionContainer.Clear();
    UnitHandle self = Pointer;
    ClearParentage(false, remover, caster, [self] {
        if (self->Target) UnitManager::Instance().RemoveUnit(self->Target, true, nullptr);
    });
}

// Like Remove, but the card goes to the hand, a dissolve may come first, and the callback runs
// even when the unit vanishes on the way.
void Unit::Reclaim(Unit* killer, Player* caster, std::function<void()> callback) {
    if (IsDead() || IsProcessingDeath) return Run(callback);
    for (auto* particles : gameObject()->GetComponentsInChildren<platform::ParticleSystem>()) particles->Stop();
    UnitHandle self = Pointer;
    UnitHandle by = killer ? killer->Pointer : nullptr;
    auto leave = [self, by, caster, callback] {
        Unit* me = self->Target;
        if (!me) return Run(callback);
        UnitManager::Instance().RemoveAllLinksLinkedWithUnit(me);
        if (me->BuffContainer) me->BuffContainer->ClearSilently();
        if (me->OriginalOwner) me->OriginalOwner->ReclaimCardFromUnitToHand(me, nullptr);
        me->ActionContainer.Clear();
        me->ClearParentage(false, by ? by->Target : nullptr, caster, [self, callback] {
            if (!self->Target) return Run(callback);
            UnitManager::Instance().RemoveUnit(self->Target, false, callback);
        });
    };
    if (ConfigLine && MyBool::IsTrue(ConfigLine->IsDissolveIn)) return DissolveManager::Instance().DissolveUnit(this, false, leave);
    leave();
}

// ---- death weapons ----

bool Unit::GetCanTriggerDeathWeapon() const {
    return !IsPropertyExist("IsCannotTriggerDeathWeapon");
}

void Unit::TriggerDeathWeapons(HexCell* triggerCell, platform::Vector3 pos, std::function<void()> callback) {
    if (!ConfigLine || ConfigLine->DeathWeapons.empty() || !GetCanTriggerDeathWeapon()) return Run(callback);
    auto ids = std::make_shared<std::vector<std::string>>();
    for (const auto& id : ConfigLine->DeathWeapons) ids->push_back(MyString::ToText(id));
    FireDeathWeapon(Pointer, ids, 0, triggerCell, pos, std::move(callback));
}

void Unit::TriggerDeathWeapon(const std::string& weaponID, HexCell* triggerCell, platform::Vector3 pos,
                              std::function<void()> callback) {
    // Asked again for each weapon, since an earlier one in the series may have given the unit the
    // blocking property.
    if (!GetCanTriggerDeathWeapon()) return Run(callback);
    auto weapon = Weapon::Get(weaponID, this, triggerCell, pos, Owner, nullptr, 1, EWeaponBindType::BindToWeaponSelf,
                              false);
    // No weapon for this id counts as completed, so the series goes on.
    if (!weapon) return Run(callback);
    weapon->TryAttackTargetCell(triggerCell, nullptr, nullptr, std::move(callback));
}

// ---- pylon feedback weapons ----

void Unit::TriggerPylonFeedbackWeapon(Player* owner, HexCell* triggerCell, std::function<void()> callback) {
    if (!owner || PylonFeedbackWeapons.empty()) return Run(callback);
    std::vector<Unit*> pylons = owner->GetPylonList();
    if (pylons.empty()) return Run(callback);
    // A copy: the damage chain empties the list right after starting the weapons.
    auto weapons = PylonFeedbackWeapons;
    // One count for each pair of pylon and weapon: 3 pylons and 2 weapons make 6, and the callback
    // runs at the sixth.
    std::size_t total = pylons.size() * weapons.size();
    auto counter = std::make_shared<std::size_t>(0);
    auto counted = [counter, total, callback] {
        if (++*counter == total) Run(callback);
    };
    for (auto it = pylons.rbegin(); it != pylons.rend(); ++it) {
        Unit* pylon = *it;
        if (pylon->IsDead() || !pylon->Cell) {
            // A skipped pylon still owes one count for each weapon; without them the total would
            // not be reached and the callback would not run.
            for (std::size_t i = 0; i < weapons.size(); ++i) counted();
            continue;
        }
        for (const auto& feedback : weapons) {
            auto weapon = feedback ? feedback->GetValue(triggerCell, owner, nullptr, nullptr, 1, false) : nullptr;
            if (!weapon) {
                counted();
                continue;
            }
            weapon->TryAttackTargetCell(pylon->Cell, nullptr, nullptr, counted);
        }
    }
}

// Duplicate ids are kept as separate entries, so an id added twice fires twice.
void Unit::AddPylonFeedbackWeapons(const std::vector<std::string>& ids) {
    for (const auto& id : ids) {
        auto weapon = std::make_shared<TemporaryWeapon>();
        weapon->WeaponID = MyString::From(id);
        PylonFeedbackWeapons.push_back(weapon);
    }
}

// Takes away one entry for each id, the counterpart of adding: from a, a, b the id a leaves a, b.
// An id that is not in the list is passed over.
void Unit::RemovePylonFeedbackWeapons(const std::vector<std::string>& ids) {
    for (const auto& id : ids) {
        auto it = std::find_if(PylonFeedbackWeapons.begin(), PylonFeedbackWeapons.end(),
                               [&id](const auto& w) { return w && MyString::ToText(w->WeaponID) == id; });
        if (it != PylonFeedbackWeapons.end()) PylonFeedbackWeapons.erase(it);
    }
}

void Unit::ClearPylonFeedbackWeapon() {
    PylonFeedbackWeapons.clear();
}
