/*
 * Sets a unit up from its table row and keeps its bars, fog, weapons, buffs and side in step while
 * it lives. Objects are pooled: OnSpawned and OnDespawned frame one life, and Init resets what the
 * last one left behind before StartCreationChain runs the creation steps through callbacks. Speed,
 * view radius, health and shield sit in containers that report changes back to the unit through
 * listeners. Stealth and exposure are counts that decide together whether the model shows. Methods
 * that take a callback also call it on their early exits, because callers chain their next step on
 * it.
 */
#include "units/Unit.h"

#include "core/SaturatingInt.h"

#include "platform/text/Format.h"

#include <algorithm>
#include <any>
#include <cmath>
#include <limits>
#include <utility>

#include "battle/Phase.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "battle/TurnManager.h"
#include "battlefield/CellManager.h"
#include "battlefield/FOWObject.h"
#include "battlefield/HexCell.h"
#include "battlefield/FogOfWarManager.h"
#include "battlefield/FogSweeper.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/StepsInOrder.h"
#include "core/TimeUtil.h"
#include "data/ConfigManager.h"
#include "data/HDRColor.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/cells/BuffAndStacks.h"
#include "data/cells/SFXPlayer.h"
#include "data/cells/UnitDefenceProperties.h"
#include "data/cells/UnitOffenceProperties.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/BuffContainer.h"
#include "effects/EBuffEventsName.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Log.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/vfx/Outline.h"
#include "platform/vfx/SpaceRenderingQuad.h"
#include "presentation/AudioManager.h"
#include "presentation/DissolveManager.h"
#include "presentation/VFXManager.h"
#include "save/SaveData.h"
#include "units/BaseUnitBar.h"
#include "units/BattleEXPContainer.h"
#include "units/CommandPoint.h"
#include "units/CommandPointBar.h"
#include "units/PropertyBar.h"
#include "units/Durable.h"
#include "units/Speed.h"
#include "units/UnitMaterialController.h"
#include "units/ViewRadius.h"
#include "units/Weapon.h"
#include "units/UnitManager.h"

using platform::Quaternion;
using platform::Vector3;

namespace {
constexpr int NoMaximum = std::numeric_limits<int>::max();
// A forced stealth or exposure outlasts this many ordinary opposite calls.
constexpr int ForceCount = 9999;
constexpr float HiddenBarsAlpha = 0.4f;

// Null counts as not human, so callers can pass an absent side.
bool IsHumanSide(const Player* player) {
    return player && player->PlayerOwnership == EPlayerOwnership::Player;
}

// (unit handle, none): the arguments of unit events raised on sides and buffs.
Player::TriggerArgs UnitArgs(const Unit::UnitHandle& handle) {
    return {std::any(handle), std::any()};
}

using ChangeHandler = void (Unit::*)(int, int, int, int);
using ExhaustHandler = void (Unit::*)(int);

// The key is made of the unit and the method, while the lambda holds a bare pointer to the unit.
// The container must therefore not outlive the unit, which holds because the unit owns the
// containers passed here.
void ListenToChange(IntContainer& container, Unit* unit, ChangeHandler method) {
    container.EventOnValueChanged.AddListener(
        {GameEventListenerKey::Of(unit, method),
         [unit, method](const int& now, const int& last, const int& max, const int& delta) {
             (unit->*method)(now, last, max, delta);
         },
         {}, false});
}

void ListenToExhausted(IntContainer& container, Unit* unit, ExhaustHandler method) {
    container.EventOnValueExhausted.AddListener(
        {GameEventListenerKey::Of(unit, method), [unit, method](const int& now) { (unit->*method)(now); }, {}, false});
}
}  // namespace

Unit::Unit() : OffenceProperties(std::make_shared<UnitOffenceProperties>()),
               DefenceProperties(std::make_shared<UnitDefenceProperties>()) {}
Unit::~Unit() = default;

// ---- set-up and hooks ----

float Unit::TimeScale() const {
    return BaseGO<Unit>::TimeScale() * UnitTimeScale;
}

void Unit::Awake() {
    BaseGO<Unit>::Awake();
    UnitRendererArr = gameObject()->GetComponentsInChildren<platform::Renderer>(true);
    // Read once, before play can change the layer. Init puts the whole hierarchy back on it at
    // each set-up.
    OriginalLayer = gameObject()->layer();
    UnitMaterialController = gameObject()->GetOrAddComponent<::UnitMaterialController>();
    UnitMaterialController->Init(this);
}

void Unit::OnSpawned() {
    BaseGO<Unit>::OnSpawned();
    // Added once per life and removed in OnDespawned with the same event and method, so a unit
    // waiting in its pool hears no phases.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PhaseExecuted, this,
                                                &Unit::OnPhaseExecuted);
}

void Unit::Update() {
    BaseGO<Unit>::Update();
    // The value -1 stands for no fixed rotation, for a missing row as well as for an unset field.
    float fixedRotate = ConfigLine ? ValueOr(ConfigLine->FixedRotate, -1.0f) : -1.0f;
    // Set again every frame on the direct children, not on the unit itself, so they keep this yaw
    // while the unit's own transform turns.
    if (fixedRotate != -1.0f)
        for (platform::Transform* child : transform()->children())
            if (child->gameObject()->activeSelf()) child->SetRotation(Quaternion::Euler(0, fixedRotate, 0));
    UpdateBuffInfoCountdown(TimeUtil::DeltaTime());
}

// The base class is called last here and first in OnSpawned, so the unit's own clean-up runs while
// its base is still in place. The value containers stay allocated with their listeners, and Init
// gives them new values in the next life.
void Unit::OnDespawned() {
    GameEventDispatcher::Instance().RemoveListener(CommonValue::GameEvent_GamePlay_PhaseExecuted, this,
                                                   &Unit::OnPhaseExecuted);
    if (Shield) Shield->Exhaust();
    ClearWeapons();
    CancelSelect();
    ClearCommandPoint();
    ForceExposed(false);
    ForceStealth(false);
    ClearProperties();
    TriggeredHPBelowPercentageList.clear();
    HideBuffInfoAsideUnit();
    // Tweens are started on the transform, as in TurnAroundToFaceAngle, so both possible targets
    // are killed. A turn still running would otherwise go on rotating the pooled object.
    platform::Tween::Kill(transform());
    platform::Tween::Kill(gameObject());
    if (UnitMaterialController) {
        UnitMaterialController->RestoreMaterial();
        UnitMaterialController->RestoreMainColor();
    }
    if (ConfigLine && ConfigLine->MovingSFX) ConfigLine->MovingSFX->Stop(gameObject());
    BindOneCard.reset();
    CreatedByOneCard.reset();
    BaseGO<Unit>::OnDespawned();
}

void Unit::OnDestroy() {
    // With Owner null, IsDead holds from here on, so whatever the cell change below sets off sees
    // a dead unit.
    OriginalOwner = nullptr;
    Owner = nullptr;
    ClearBindCards();
    ChangeCellInstantly(nullptr);
    BaseGO<Unit>::OnDestroy();
}

// Has to run before Init, which gives up without a row. The result of GetItem is kept even when
// the id is unknown, and it can be null if the table has no default row.
void Unit::PresetConfigLine(const std::string& id) {
    auto table = ConfigManager::Instance().GetConfig<ConfigUnit>();
    ConfigLine = table->GetItem(id);
    if (!table->IsIDExist(id))
        platform::Log::Error(fmt::format("ConfigUnit has no row \"{}\"; the default row is used", id));
}

// Expects Owner and Cell to be set already. Without them IsDead is true, and the creation chain
// goes from the row's buffs straight to the callback, with no creation event and no entry into a
// cell.
void Unit::Init(std::function<void()> callback, Card* createUnitCard, bool isPlayCreateSFX) {
    if (!ConfigLine) {
        // A unit table without a default row leaves an unknown id with no row at all.
        platform::Log::Error("a unit without a row cannot be set up");
        if (callback) callback();
        return;
    }
    const ItemConfigUnit& row = *ConfigLine;
    auto& audio = AudioManager::Instance();

    gameObject()->SetLayerRecursively(OriginalLayer);
    gameObject()->GetOrAddComponent<FOWObject>();

    GainEXPCallbackList.clear();
    IsProcessingDeath = false;
    IsReadyToAddBuff = true;
    // Comes before the AddProperty calls below. Clearing later would throw away the flags just
    // taken from the row.
    ClearProperties();
    IsHideDamageNumber = !MyBool::IsTrue(row.IsShowDamageNumberBarWhenTakenDamage);
    PylonFeedbackWeapons.clear();
    IsAttacking = false;
    IsDefending = false;
    // Both counts are zeroed directly, because SetStealth and SetExposed would also switch
    // renderers and bars. OnDespawned can leave them far below zero: a count of 0 there ends at 0
    // - 9999 - 1 = -10000.
    IsStealthCount = 0;
    IsExposedCount = 0;
    ExtraAngleVelocity = 0;
    ExtraMoveVelocity = 0;
    RestoreAttackRange();
    DisactiveOutline();
    HideBuffInfoAsideUnit();
    IsHideWeapon = 0;
    TriggeredHPBelowPercentageList.clear();
    UnitInfoContentTimer = -999;

    std::string exploLevel = MyString::ToText(row.AudioExploLevel);
    if (!exploLevel.empty()) audio.SetSwitch(CommonValue::AudioSwitch::explolevel, exploLevel, gameObject());

    if (MyBool::IsTrue(row.IsFixedRotationWhenMove)) AddProperty(CommonValue::IsFixedRotationWhenMove, true);
    if (MyBool::IsTrue(row.IsPlayerCannotControl)) AddProperty(CommonValue::IsPlayerCannotControl, true);

    // The container and its listener are made once per object and kept across lives, so that reuse
    // does not add a second listener. The view radius, health, shield and experience containers
    // follow the same pattern.
    if (!UnitSpeed) {
        UnitSpeed = std::make_unique<Speed>();
        ListenToChange(*UnitSpeed, this, &Unit::OnSpeedChanged);
    }
    // If this reports a change during the first set-up, UnitViewRadius is still null, a case
    // RefreshViewRadius checks for.
    UnitSpeed->SetValue(ValueOr(row.Speed));

    if (!UnitViewRadius) {
        UnitViewRadius = std::make_unique<ViewRadius>();
        ListenToChange(*UnitViewRadius, this, &Unit::OnViewRadiusChanged);
    }
    UnitViewRadius->SetValue(ValueOr(row.ViewRadius));
    // Called outright and not left to the listener: a reused unit may get the same radius as
    // before, and the fog around its new cell still has to be cleared.
    RefreshViewRadius();

    MoveType = EUnitMoveType::Walk;
    SetWeapons();

    OffenceProperties->SetDefault(this, ValueOr(row.Attack));
    DefenceProperties->SetDefault(this, MyString::ToText(row.Armor));

    InitHealth(createUnitCard);
    InitShield();
    if (MyBool::IsTrue(row.IsRetainShield)) AddProperty(CommonValue::IsRetainShield, true);

    // Health and Shield exist by now, so a bar made here has values to show.
    RefreshBars();
    InitExperience();
    audio.SetSwitch(CommonValue::AudioSwitch::shiplevel, "lv1", gameObject());

    RefreshUIProperty();
    ActionContainer.Clear();
    // Buffs of an earlier life are cleared before the container is replaced. The new one starts
    // without the row's buffs, which StartCreationChain adds further on.
    if (BuffContainer) BuffContainer->ClearSilently();
    BuffContainer = std::make_unique<::BuffContainer>(Pointer);
    RefreshBuffBars();

    // Turned at once and without a callback, so nothing in the creation chain has to wait for it.
    TurnAroundToBackPylon(nullptr, true);
    for (auto* quad : gameObject()->GetComponentsInChildren<platform::SpaceRenderingQuad>(true)) quad->RefreshMaterial();

    if (isPlayCreateSFX) {
        if (MyBool::IsTrue(row.IsDissolveIn)) DissolveManager::Instance().DissolveUnit(this, true, nullptr);
        ResetMaterialColor();
        std::string createVFX = MyString::ToText(row.CreateVFX);
        if (!createVFX.empty()) VFXManager::Instance().PlayVFXAtPosOneShot(createVFX, transform()->position());
        if (row.CreateSFX) row.CreateSFX->Play(gameObject());
    } else {
        ResetMaterialColor();
    }

    if (row.PersistentSFX) row.PersistentSFX->Play(gameObject());
    std::string state = MyString::ToText(row.AudioState);
    if (!state.empty()) audio.SetState(CommonValue::AudioState::node, state);
    // The first two entries are the two arguments of a single SetState call. A shorter list sets
    // nothing, and further entries are not read.
    if (row.AudioStateWhenCreated.size() >= 2)
        audio.SetState(MyString::ToText(row.AudioStateWhenCreated[0]), MyString::ToText(row.AudioStateWhenCreated[1]));

    // Started after the set-up above because its buffs and events act on the finished unit. If all
    // steps answer at once, the callback has already run before the bars are shown.
    StartCreationChain(std::move(callback));
    ShowBars();
}

void Unit::InitHealth(Card* createUnitCard) {
    const ItemConfigUnit& row = *ConfigLine;
    bool isBind = MyBool::IsTrue(row.IsBindToPlayerHealthBar);
    // A unit bound to its side's health bar copies maximum and value from the owner's Health. This
    // wins over the row and also over the health stored on the card.
    const Durable* sideHealth = isBind && Owner ? Owner->Health.get() : nullptr;
    auto oneCard = createUnitCard ? createUnitCard->ThisOneCard : nullptr;
    bool isIronMan = oneCard && IsIronMan() && !SourceCards.empty();

    int max = sideHealth ? sideHealth->MaxValue() : row.GetHealth(Owner, isIronMan);
    if (!Health) {
        Health = std::make_unique<Durable>(max);
        ListenToChange(*Health, this, &Unit::OnHealthChanged);
        ListenToExhausted(*Health, this, &Unit::OnKilled);
    } else {
        // Set ahead of the value below, so that the new value is not measured against the maximum
        // of the previous life.
        Health->MaxValue(max);
    }

    int value = max;
    if (isIronMan) {
        // A negative HealthIfUnit marks a card with no recorded health yet. With a maximum of 40,
        // a stored -1 becomes 40 and the unit starts full, while a stored 25 starts it at 25 of
        // 40.
        if (oneCard->HealthIfUnit < 0) oneCard->HealthIfUnit = max;
        value = oneCard->HealthIfUnit;
    }
    if (sideHealth) value = sideHealth->GetValue();
    Health->SetValue(value);
}

void Unit::InitShield() {
    if (!Shield) {
        // The maximum is the largest int, so shield can be stacked without a practical ceiling,
        // unlike health.
        Shield = std::make_unique<Durable>(NoMaximum);
        ListenToChange(*Shield, this, &Unit::OnShieldChanged);
        ListenToExhausted(*Shield, this, &Unit::OnShieldExhausted);
    }
    Shield->SetValue(ValueOr(ConfigLine->Shield));
}

void Unit::InitExperience() {
    CurrentEXPConfig.reset();
    NextEXPConfig.reset();
    std::vector<std::string> ids;
    for (const auto& id : ConfigLine->BattleEXP) ids.push_back(MyString::ToText(id));
    if (!EXPContainer) {
        EXPContainer = std::make_unique<BattleEXPContainer>(std::move(ids));
        EXPContainer->EventOnLevelsUp.AddListener(
            {GameEventListenerKey::Of(this, &Unit::OnLevelsUp),
             [this](BattleEXPContainer* const& container, const BattleEXPContainer::RankList& reached,
                    const std::shared_ptr<ItemConfigBattleEXP>& next) { OnLevelsUp(container, reached, next); },
             {}, false});
    } else {
        // The kept container already has its listener, so it only takes the ids of the new row.
        EXPContainer->Init(std::move(ids));
    }
    EXPContainer->Clear();
}

// A row without a bar's flag drops one left from an earlier life.
void Unit::RefreshBars() {
    auto& units = UnitManager::Instance();
    if (MyBool::IsTrue(ConfigLine->IsHaveHealthBar))
        units.CreateHealthBarToUnit(this);
    else
        units.RemoveHealthBarFromUnit(this);
    if (MyBool::IsTrue(ConfigLine->IsHaveCommandPoint))
        units.CreateCommandPointBarToUnit(this);
    else
        units.RemoveCommandPointBarFromUnit(this);
    if (MyBool::IsTrue(ConfigLine->IsHavePropertyBar))
        units.CreatePropertyBarToUnit(this);
    else
        units.RemovePropertyBarFromUnit(this);
}

void Unit::RefreshBuffBars() {
    auto& units = UnitManager::Instance();
    if (MyBool::IsTrue(ConfigLine->IsHaveBuffBar)) {
        // Tested here so that a bar kept from an earlier life is reused and not made twice.
        if (!UIBuffBar) units.CreateBuffBarToUnit(this);
        if (!UIBuffAttachTextBar) units.CreatePopBuffAttachTextBarToUnit(this);
    } else {
        units.RemoveBuffBarFromUnit(this);
        units.RemovePopBuffAttachTextBarFromUnit(this);
    }
}

// The steps run in this order: the row's buffs, the side's world enhancement, the unit's own
// creation buffs, entry into the cell, the end of the move. The lambdas are written last to first
// because each one captures its successor. Every branch either calls the callback or hands it on,
// and a new step has to do the same or the creator waits forever.
void Unit::StartCreationChain(std::function<void()> callback) {
    // A unit can die or go back to its pool between two steps. The lambdas therefore ask the
    // handle first and touch the unit only after that test.
    auto handle = Pointer;
    auto alive = [handle] { return handle && handle->Target && !handle->Target->IsDead(); };
    // Each step after the buffs: a unit that died meanwhile skips the rest and calls back.
    auto finish = [this, handle, alive, callback](HexCell* cell) {
        if (!alive()) {
            if (callback) callback();
            return;
        }
        // The move is finished only if the unit still stands on the cell it entered. If entering
        // sent it elsewhere, just the callback remains.
        if (Cell == cell && cell) FinishMove(cell->Pointer, false, callback);
        else if (callback) callback();
    };
    auto enter = [this, alive, callback, finish] {
        if (!alive()) {
            if (callback) callback();
            return;
        }
        // Kept in a local, because Cell may change while the unit enters and finish compares the
        // two.
        HexCell* cell = Cell;
        EnterCell(cell, [finish, cell] { finish(cell); }, false);
    };
    auto buffs = [this, alive, callback, enter] {
        if (!alive()) {
            if (callback) callback();
            return;
        }
        TriggerBuff(ToString(EBuffEventsName::OnUnitCreated), enter);
    };
    auto created = [this, handle, alive, callback, buffs] {
        if (!alive()) {
            if (callback) callback();
            return;
        }
        Owner->TriggerWorldEnhancement(ToString(EBuffEventsName::OnUnitCreated), buffs, UnitArgs(handle));
    };

    // This copy of the pointer keeps the same buff list alive for all steps, even if ConfigLine is
    // replaced meanwhile.
    auto row = ConfigLine;
    RunStepsInOrder(
        [this, handle, row](std::size_t i, std::function<void()> next) {
            const auto& entries = row->CreateWithBuffs;
            // False means there is no further step, both past the last entry and when the handle
            // has lost its unit.
            if (i >= entries.size() || !handle || !handle->Target) return false;
            const auto& entry = entries[i];
            std::string id = entry ? MyString::ToText(entry->BuffID) : std::string();
            // A null entry still goes to AddBuff, without an id and with 0 stacks, so that next is
            // passed on and later entries get their turn. For other entries the stacks to add are
            // worked out from those the unit already has.
            int stacks = entry ? entry->CalculateIncreasedStacks(GetBuffStacks(id), 1) : 0;
            AddBuff(Owner, id, stacks, std::move(next));
            return true;
        },
        created);
}

void Unit::OnPhaseExecuted(Phase* phase) {
    // Each unit hears every executed phase and answers only those of its own side.
    if (!phase || !Owner || phase->GetPlayer() != Owner) return;
    std::string phaseID = phase->ConfigLine ? phase->ConfigLine->ID : std::string();
    std::string eventName = ToString(EBuffEventsName::OnUnitEnterPhase) + "|" + phaseID;
    auto& turns = TurnManager::Instance();
    // Taken before any effect starts and given back once, either after the unit's buffs have run
    // or when the unit is gone. A path that forgot to give it back would leave the block count too
    // high. The side's enhancements run first, and the unit's buffs follow from their callback.
    turns.AddOnePushBlock();
    auto handle = Pointer;
    Owner->TryTriggerWorldEnhancementDirectly(
        eventName,
        [handle, eventName] {
            // The block is released even when the unit left its pool meanwhile.
            if (!handle || !handle->Target) {
                TurnManager::Instance().ReduceOnePushBlock();
                return;
            }
            handle->Target->TriggerBuff(eventName, [] { TurnManager::Instance().ReduceOnePushBlock(); });
        },
        UnitArgs(handle));
}

// ---- sides and tests ----

bool Unit::IsAllied(const Unit* unit) const {
    return unit && Owner == unit->Owner;
}
bool Unit::IsFriend(const Unit* unit) const {
    return IsAllied(unit);
}
// Null is neither allied nor hostile, so this is not the plain negation of IsAllied.
bool Unit::IsHostile(const Unit* unit) const {
    return unit && Owner != unit->Owner;
}

// Narrower than IsHostile, which calls every other side hostile: here a neutral side, a missing
// side or a unit without an owner is nobody's enemy.
bool Unit::IsEnemy(const Player* seePlayer) const {
    if (!seePlayer || seePlayer->PlayerOwnership == EPlayerOwnership::Neutral) return false;
    if (!Owner || Owner->PlayerOwnership == EPlayerOwnership::Neutral) return false;
    return Owner->IsOpponent(seePlayer);
}

// Health is not looked at. Losing the handle's target, the cell or the owner is what makes a unit
// dead, so one that has not been placed on a cell yet counts as dead too.
bool Unit::IsDead() const {
    return !Pointer || !Pointer->Target || !Cell || !Owner;
}

// A cost of 0 is still passable; only a negative one blocks the way.
bool Unit::IsPassableUnit() const {
    return ConfigLine && ValueOr(ConfigLine->PassCost) >= 0;
}

// BindOneCard and Owner have to be set before Init, because InitHealth asks this to decide whether
// the card's stored health is used.
bool Unit::IsIronMan() const {
    return BindOneCard && IsHumanSide(Owner) && ConfigLine && MyBool::IsTrue(ConfigLine->IsBenefitFromIronMode) &&
           SaveData::Data && SaveData::Data->IsIronManMode;
}

// A unit without a cell counts as shut in, and so does one whose ring holds nothing but null or
// impassable cells.
bool Unit::IsAllAdjacentCellsAreImpassable() const {
    if (!Cell) return true;
    auto ring = CellManager::Instance().GetCellsInRing(Cell, 1);
    return std::none_of(ring.begin(), ring.end(), [](HexCell* c) { return c && c->IsPassable(); });
}

// Exposure outweighs stealth whatever the counts: with stealth at 3 and exposure at 1, every side
// sees the unit. Fog is a separate question, answered by IsCoveredByFog.
bool Unit::IsPlayerSeeMe(Player* player) const {
    return player == Owner || IsStealthCount <= 0 || IsExposedCount > 0;
}

FogSweeper* Unit::GetSweeper(const Player* seePlayer) const {
    if (!IsHumanSide(seePlayer)) return nullptr;
    return FogOfWarManager::Instance().GetSweeper(transform()->position());
}

// GetSweeper gives null for sides other than the human one, so they are sorted out first and
// nothing is covered for them. For the human side a missing sweeper means covered.
bool Unit::IsCoveredByFog(Player* player) const {
    if (!IsHumanSide(player)) return false;
    FogSweeper* sweeper = GetSweeper(player);
    return !sweeper || !sweeper->IsShow();
}

// ---- view radius and speed ----

void Unit::SetViewRadius(int radius) {
    if (UnitViewRadius) UnitViewRadius->SetValue(radius);
}

void Unit::AddViewRadius(int delta) {
    if (UnitViewRadius) UnitViewRadius->AddValue(delta);
}

void Unit::OnViewRadiusChanged(int, int, int, int) {
    RefreshViewRadius();
}

void Unit::OnSpeedChanged(int, int, int, int) {
    // The reachable cells on show depend on speed, so they are drawn again, but only for the unit
    // its side has selected.
    if (Owner && Owner->SelectedUnit == this) HighlightMoveCells();
    RefreshViewRadius();
}

// Clears fog for the human side alone. Speed counts towards the radius unless the row opts out:
// radius 3 and speed 2 clear 5 cells around the unit. The sum saturates because Speed allows
// values up to the largest int, where a plain addition could overflow.
void Unit::RefreshViewRadius() {
    if (!ConfigLine || MyBool::IsTrue(ConfigLine->IsDontHaveViewRadius) || !UnitViewRadius || !IsHumanSide(Owner)) return;
    int radius = UnitViewRadius->GetValue();
    if (!MyBool::IsTrue(ConfigLine->IsDontAddSpeedToViewRadius) && UnitSpeed)
        radius = SaturatingInt::Add(radius, UnitSpeed->GetValue());
    if (Cell) FogOfWarManager::Instance().ClearFogInRadius(Cell->Coordinates, radius, true);
}

// ---- stealth and exposure ----

void Unit::SetStealth(bool isStealth) {
    // Stealth sources add up, and only crossing zero changes the look: 0 to 1 hides the unit, 1 to
    // 2 does nothing, and of 2 to 1 to 0 only the last step shows it again. While the unit is
    // exposed just the count moves, and SetExposed settles the look once exposure ends.
    int old = IsStealthCount;
    IsStealthCount += isStealth ? 1 : -1;
    if (IsExposedCount > 0) return;
    if (old <= 0 && IsStealthCount > 0) {
        HideModelAndBars(true);
        ShowBuffVFXs(false);
    } else if (old > 0 && IsStealthCount <= 0) {
        HideModelAndBars(false);
        ShowBuffVFXs(true);
    }
}

void Unit::SetExposed(bool isExposed) {
    // Exposure only matters under stealth. With stealth at 1, going from 0 to 1 brings the model
    // back and going from 1 to 0 hides it again; without stealth the unit is visible already and
    // only the count moves.
    int old = IsExposedCount;
    IsExposedCount += isExposed ? 1 : -1;
    if (IsStealthCount <= 0) return;
    if (old <= 0 && IsExposedCount > 0) {
        HideModelAndBars(false);
        ShowBuffVFXs(true);
    } else if (old > 0 && IsExposedCount <= 0) {
        HideModelAndBars(true);
        ShowBuffVFXs(false);
    }
}

void Unit::ForceStealth(bool isStealth) {
    IsStealthCount += isStealth ? ForceCount : -ForceCount;
    SetStealth(isStealth);
}

void Unit::ForceExposed(bool isExposed) {
    IsExposedCount += isExposed ? ForceCount : -ForceCount;
    SetExposed(isExposed);
}

void Unit::ShowBuffVFXs(bool isShow) {
    if (BuffContainer) BuffContainer->ShowAllBuffVFXsAttached(isShow);
}

// The human side must still be able to find its own hidden units, so their model stays and only
// the bars fade to 0.4. Units of other sides lose renderers, lights and bars altogether.
void Unit::HideModelAndBars(bool isHide) {
    if (IsHumanSide(Owner)) {
        SetBarsAlpha(isHide ? HiddenBarsAlpha : 1.0f);
        return;
    }
    for (auto* renderer : gameObject()->GetComponentsInChildren<platform::Renderer>(true)) renderer->SetEnabled(!isHide);
    for (auto* light : gameObject()->GetComponentsInChildren<platform::Light>(true)) light->SetEnabled(!isHide);
    if (isHide) HideBars(true);
    else ShowBars();
}

// ---- mind control ----

void Unit::MindControl(Player* caster, std::function<void()> callback) {
    // A unit already on that side calls back at once, and its children are not visited.
    if (caster == Owner) {
        if (callback) callback();
        return;
    }
    // The side changes before the refreshes because RefreshViewRadius tests Owner: a unit won by
    // the human side clears the fog around it, one lost to another side does not.
    Owner = caster;
    if (UIHealthBar) UIHealthBar->SetBarColor();
    if (UIPropertyBar) UIPropertyBar->SetBarColor();
    ResetMaterialColor();
    RefreshViewRadius();
    MindControlAllChildren(caster, std::move(callback));
}

void Unit::MindControlAllChildren(Player* caster, std::function<void()> callback) {
    if (ChildUnitList.empty()) {
        if (callback) callback();
        return;
    }
    // One count per entry, including entries whose unit is gone, which count down at once. With
    // three entries the callback runs on the third report, and a child reports only after its own
    // children have. The empty list is handled above, since nothing would bring its counter to 0.
    auto remaining = std::make_shared<std::size_t>(ChildUnitList.size());
    auto counted = [remaining, callback] {
        if (--*remaining == 0 && callback) callback();
    };
    // A copy: a child's change of side must not disturb this walk.
    auto children = ChildUnitList;
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        Unit* child = *it ? (*it)->Target : nullptr;
        if (child) child->MindControl(caster, counted);
        else counted();
    }
}

// The children go to this unit's original side, not each to its own. A unit that never changed
// side just gets its callback.
void Unit::DispelMindControl(std::function<void()> callback) {
    MindControl(OriginalOwner, std::move(callback));
}

// ---- turning ----

namespace {
// The sign gives the direction of the turn. Measured from the forward axis, the result serves as
// the absolute yaw that TurnAroundToFaceAngle expects.
float YawTo(Vector3 from, Vector3 to) {
    return Vector3::SignedAngle(from, to, Vector3::up());
}
}  // namespace

// The angle is an absolute yaw in degrees, not an amount to turn by. Returns how long the turn
// will take, or 0 when the unit already faces that way or is turned at once; in those cases the
// callback runs before this returns.
float Unit::TurnAroundToFaceAngle(float angle, std::function<void()> callback, bool isInstantly) {
    Vector3 target = Quaternion::AngleAxis(angle, Vector3::up()) * Vector3::forward();
    float turn = YawTo(transform()->forward(), target);
    if (std::fabs(turn) < 1e-3f) {
        if (callback) callback();
        return 0;
    }
    float velocity = GetUnitAngleVelocity();
    // A unit that cannot turn at a speed turns at once, so its callback is never lost.
    if (isInstantly || velocity <= 0) {
        transform()->SetRotation(Quaternion::Euler(0, angle, 0));
        if (callback) callback();
        return 0;
    }
    // A turn of 90 degrees at a velocity of 180 takes 0.5. The absolute value keeps turns in the
    // negative direction from giving a negative time.
    float duration = std::fabs(turn) / velocity;
    platform::Tween::Rotate(transform(), Vector3(0, angle, 0), duration, platform::RotateMode::Fast)
        .SetEase(platform::Ease::Linear)
        .OnComplete([callback] {
            if (callback) callback();
        });
    return duration;
}

float Unit::TurnAroundToFacePlayer(const Player* player, std::function<void()> callback, bool isInstantly) {
    if (!player) {
        if (callback) callback();
        return 0;
    }
    // Facing a side is a fixed yaw, 180 for the human side and 0 for any other, wherever the unit
    // stands.
    return TurnAroundToFaceAngle(IsHumanSide(player) ? 180.0f : 0.0f, std::move(callback), isInstantly);
}

// Takes the last pylon in the list of pylonSide, which must not be null; both callers see to that.
// With no pylon, a missing cell or the unit on the pylon's own cell there is no direction, so it
// faces the opponent's side instead. With isBack the difference is reversed and points from the
// pylon to the unit, which leaves the pylon behind it.
float Unit::TurnAroundToPylonOf(const Player* pylonSide, bool isBack, std::function<void()> callback,
                                bool isInstantly) {
    Player* opponent = Owner ? Owner->GetOpponentPlayer() : nullptr;
    auto pylons = pylonSide->GetPylonList();
    Unit* pylon = pylons.empty() ? nullptr : pylons.back();
    if (!pylon || !pylon->Cell || !Cell || pylon->Cell == Cell)
        return TurnAroundToFacePlayer(opponent, std::move(callback), isInstantly);
    Vector3 direction = isBack ? Cell->Position() - pylon->Cell->Position() : pylon->Cell->Position() - Cell->Position();
    return TurnAroundToFaceAngle(YawTo(Vector3::forward(), direction), std::move(callback), isInstantly);
}

float Unit::TurnAroundToBackPylon(std::function<void()> callback, bool isInstantly) {
    if (!Owner) return TurnAroundToFacePlayer(nullptr, std::move(callback), isInstantly);
    return TurnAroundToPylonOf(Owner, true, std::move(callback), isInstantly);
}

float Unit::TurnAroundToFaceOpponentPylon(std::function<void()> callback, bool isInstantly) {
    Player* opponent = Owner ? Owner->GetOpponentPlayer() : nullptr;
    if (!opponent) return TurnAroundToFacePlayer(nullptr, std::move(callback), isInstantly);
    return TurnAroundToPylonOf(opponent, false, std::move(callback), isInstantly);
}

float Unit::TurnAround(const HexCell* cell, std::function<void()> callback) {
    if (!cell) {
        if (callback) callback();
        return 0;
    }
    Vector3 direction = cell->Position() - transform()->position();
    // Height is dropped because only the yaw matters. It also lets the test below recognise a cell
    // straight under the unit as no direction.
    direction.y = 0;
    // The cell the unit stands on gives no direction: it keeps its facing.
    if (direction.SqrMagnitude() < 1e-6f) {
        if (callback) callback();
        return 0;
    }
    return TurnAroundToFaceAngle(YawTo(Vector3::forward(), direction), std::move(callback), false);
}

// A null unit, or one without a cell, becomes a null cell, which the other overload answers with
// the callback and no turn.
float Unit::TurnAround(const Unit* unit, std::function<void()> callback) {
    return TurnAround(unit ? unit->Cell : nullptr, std::move(callback));
}

// A negative extra can bring this to zero or below, and TurnAroundToFaceAngle then turns the unit
// at once.
float Unit::GetUnitAngleVelocity() const {
    return (ConfigLine ? ValueOr(ConfigLine->AngleVelocity) : 0.0f) + ExtraAngleVelocity;
}

float Unit::GetUnitMoveVelocity() const {
    return (ConfigLine ? ValueOr(ConfigLine->MoveVelocity) : 0.0f) + ExtraMoveVelocity;
}

// ---- weapons ----

void Unit::SetWeapons(const std::vector<std::string>* ids) {
    ClearWeapons();
    std::vector<std::string> rowIDs;
    // Null asks for the row's own weapons, whereas a pointer to an empty list leaves the unit with
    // none. The vector rowIDs is declared outside the branch because ids points to it in the loop
    // below.
    if (!ids) {
        if (ConfigLine)
            for (const auto& id : ConfigLine->Weapons) rowIDs.push_back(MyString::ToText(id));
        ids = &rowIDs;
    }
    for (const std::string& id : *ids)
        WeaponList.push_back(Weapon::Get(id, this, Cell, transform()->position(), Owner, nullptr, 1,
                                         EWeaponBindType::BindToOwner, false));
    if (UIPropertyBar) UIPropertyBar->RefreshWeaponIcon();
    if (Owner && Owner->SelectedUnit == this) {
        // The cells on show belong to the old weapons, so they are taken away before the new ones
        // are drawn.
        HideAttackCells();
        ShowAttackCells();
    }
}

void Unit::ClearWeapons() {
    for (auto& weapon : WeaponList)
        if (weapon) weapon->Dispose();
    WeaponList.clear();
}

// A hidden weapon counts as none, so the range, damage times and distance tests below treat the
// unit as unarmed while IsHideWeapon is not 0.
Weapon* Unit::GetFirstWeapon() const {
    return IsHaveWeapon() ? WeaponList.front().get() : nullptr;
}

bool Unit::IsHaveWeapon() const {
    return !WeaponList.empty() && IsHideWeapon == 0;
}

bool Unit::IsDisarmed() const {
    return IsPropertyExist(CommonValue::IsDisarmed);
}

int Unit::GetFirstWeaponAttackRange() const {
    Weapon* weapon = GetFirstWeapon();
    return weapon ? weapon->GetMaxAttackRange() : 0;
}

int Unit::GetFirstWeaponDamageTimes() const {
    Weapon* weapon = GetFirstWeapon();
    return weapon ? weapon->GetDamageTimes() : 0;
}

// The efficiency is set to 0 first, so a false result does not leave the caller's old value in it.
// Reach is measured from the weapon's cell, which is asked of the weapon and not taken from the
// unit.
bool Unit::IsFirstWeaponCanAttackAtDistance(int dist, HexCell* target, float& eff) const {
    eff = 0;
    Weapon* weapon = GetFirstWeapon();
    if (!weapon) return false;
    HexCell* source = weapon->GetWeaponCell();
    if (!weapon->CanAttackThisDistance(source, dist, target)) return false;
    eff = weapon->GetEfficiencyAtDistance(source, dist, target);
    return true;
}

int Unit::GetDamagePerAttack() const {
    bool isCrit = false;
    int damage = OffenceProperties->Calculate(0, true, isCrit, true, 0, 1, true);
    int hits = GetFirstWeaponDamageTimes();
    // Fewer than two hits count as one, which covers the 0 of an unarmed unit: damage 6 with 3
    // hits gives 18, with no weapon 6. The product saturates and does not wrap.
    return SaturatingInt::Mul(damage, hits < 2 ? 1 : hits);
}

void Unit::IncreaseWeaponAttackRange(const std::vector<std::shared_ptr<MyFloat>>& values) {
    ExtraAttackRange.insert(ExtraAttackRange.end(), values.begin(), values.end());
}

void Unit::ReduceWeaponAttackRange(int count) {
    if (count <= 0) return;
    // Limited to the list's length, since erasing more would reach before its start: removing 5
    // from 3 entries empties the list. Entries go from the end, so the latest additions are the
    // first to leave.
    auto n = std::min(ExtraAttackRange.size(), static_cast<std::size_t>(count));
    ExtraAttackRange.erase(ExtraAttackRange.end() - static_cast<std::ptrdiff_t>(n), ExtraAttackRange.end());
}

void Unit::SetWeaponAttackRange(const std::vector<std::shared_ptr<MyFloat>>& values) {
    CustomAttackRange = values;
}

void Unit::RestoreAttackRange() {
    CustomAttackRange.clear();
    ExtraAttackRange.clear();
    IsUnlimitedAttackRange = false;
}

void Unit::ChangeMoveType(const std::string& name) {
    // Names are compared exactly, so "walk" is refused and the old move type stays. Init sets Walk
    // again, so a change does not carry over into the next life.
    if (name == "Walk") {
        MoveType = EUnitMoveType::Walk;
    } else if (name == "Teleport") {
        MoveType = EUnitMoveType::Teleport;
    } else {
        std::string message = fmt::format("\"{}\" is no unit move type; the unit keeps its move type", name);
        platform::Log::Error(message);
        platform::Log::Exception(message, "Unit.ChangeMoveType");
    }
}

// ---- bound cards ----

void Unit::BindCardToUnit(std::shared_ptr<OneCard> card) {
    SourceCards.push_back(std::move(card));
}

void Unit::RemoveBindCard(const std::shared_ptr<OneCard>& card) {
    auto it = std::find(SourceCards.begin(), SourceCards.end(), card);
    // Only the first match goes: a card bound twice stays bound once, and an unknown card changes
    // nothing.
    if (it != SourceCards.end()) SourceCards.erase(it);
}

void Unit::ClearBindCards() {
    SourceCards.clear();
}

// ---- of later steps ----

namespace {
template <class F>
void ForEachBar(Unit& unit, F&& f) {
    // The cast gives the braced list a single element type. A slot is null when the unit has no
    // such bar, so callers need no tests of their own.
    for (BaseUnitBar* bar : {unit.UIHealthBar, static_cast<BaseUnitBar*>(unit.UICommandPointBar), unit.UIPropertyBar,
                             unit.UIBuffBar})
        if (bar) f(*bar);
}

bool IsAlwaysShowBars(const ItemConfigUnit* row) {
    return row && MyString::ToText(row->HowToShowUnitUIBar) == "Always";
}
}  // namespace

void Unit::ShowBars(float time) {
    Player* human = PlayerManager::Instance().GetMainPlayer();
    // Asking to show a unit that is stealthed and not exposed hides its bars instead, unless it
    // belongs to the main player.
    if (human != Owner && IsNowStealth() && !IsNowExposed()) {
        HideBars(true);
        return;
    }
    // Bars stay up for rows set to "Always" and for units of any side but the human one, and the
    // time is then unused. A unit without an owner is timed like a human one, with a negative time
    // standing for the configured duration.
    bool forever = IsAlwaysShowBars(ConfigLine.get()) || (Owner && !IsHumanSide(Owner));
    if (time < 0) time = ValueOr(ConfigGlobalSetting::GetConfig()->UnitBarsShowDuration);
    ForEachBar(*this, [&](BaseUnitBar& bar) {
        if (forever) bar.ShowForever();
        else bar.Show(time);
    });
}

// A forced hide also takes down bars that the row wants always shown, which stealth relies on; an
// ordinary hide leaves those alone.
void Unit::HideBars(bool isForced) {
    if (isForced) {
        ForEachBar(*this, [](BaseUnitBar& bar) { bar.ForceHideInstantly(); });
        return;
    }
    if (IsAlwaysShowBars(ConfigLine.get())) return;
    ForEachBar(*this, [](BaseUnitBar& bar) { bar.Hide(); });
}

void Unit::SetBarsAlpha(float alpha) {
    ForEachBar(*this, [alpha](BaseUnitBar& bar) { bar.SetAlpha(alpha); });
}

void Unit::RefreshUIProperty() {
    if (UIPropertyBar) UIPropertyBar->Refresh();
}

void Unit::RefreshUIPropertyWithEnemy(Unit* target) {
    // The cast gives null both for a missing bar and for one of another kind, so in either case
    // nothing is compared.
    if (auto* bar = dynamic_cast<PropertyBar*>(UIPropertyBar)) bar->RefreshWithEnemy(target);
}

void Unit::OnKilled(int) {}

