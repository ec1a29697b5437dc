/*
 * Fires a weapon row at a cell and reports through a callback when the shots are done. Control
 * runs from Launch through target spreading, an optional delay, the ammo loop and the choice of
 * chain or plain shot to a projectile, a laser or an immediate arrival, and ends in StartSFE,
 * which creates the row's effect. Timers and flights hold the weapon through shared_from_this, so
 * it must be owned by a shared_ptr before it is launched. A stage that does nothing must still
 * call its callback, because the ammo and target loops count completions. Shots of one weapon
 * share DamageCalculator and LoopPosIndex.
 */
#include "units/Weapon.h"

#include <algorithm>

#include "platform/text/Format.h"

#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "core/CommonValue.h"
#include "core/ExtendFunc.h"
#include "core/TimerManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "data/StringFloatPair.h"
#include "data/cells/ChainDamageChangeSetting.h"
#include "data/CustomPos.h"
#include "data/cells/SFXPlayer.h"
#include "data/cells/TemporaryWeapon.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EffectManager.h"
#include "effects/Filter.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"
#include "units/AirDrop.h"
#include "units/ChainDamageCalculator.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/UnitManager.h"

using platform::Vector3;

namespace {
// An unset value counts as 0, so a row without it simply does not wait.
float Draw(const std::shared_ptr<RandomFloat>& value) { return value ? value->GetValue() : 0.0f; }

// Counts parallel completions and reports the last record once all have come in.
struct Countdown {
    // Must hold the full number of expected completions before the first one can arrive. Starting
    // from 0 it would go negative and the callback would never run.
    int Left = 0;
    Weapon::LaunchCallback Callback;
    void Done(Weapon::Record record) {
        // The record passed on is that of the completion that arrives last, which need not be the
        // shot launched last. A null record counts like any other.
        if (--Left == 0 && Callback) Callback(std::move(record));
    }
};
}  // namespace

std::shared_ptr<Weapon> Weapon::Get(const std::string& id, Unit* unit, HexCell* weaponCell,
                                    platform::Vector3 weaponPos, Player* master, Card* card, float selfEff,
                                    EWeaponBindType weaponPosBindType, bool isMultiAmmoWithEff) {
    auto table = ConfigManager::Instance().GetConfig<ConfigWeapon>();
    auto weapon = std::make_shared<Weapon>();
    weapon->ConfigLine = table->GetItem(id);
    // The weapon is still returned for an unknown id, with the table's default row; the error in
    // the log is the only sign of it.
    if (!table->IsIDExist(id))
        platform::Log::Error(fmt::format("ConfigWeapon has no row \"{}\"; the default row is used", id));
    weapon->Owner = unit;
    weapon->WeaponCellWhenCreated = weaponCell;
    weapon->WeaponPosWhenCreated = weaponPos;
    weapon->WeaponBindType = weaponPosBindType;
    weapon->Master = master;
    weapon->SelfEfficiency = selfEff;
    weapon->IsMultiAmmoWithEff = isMultiAmmoWithEff;
    weapon->CastCard = card;
    return weapon;
}

std::shared_ptr<Weapon> TemporaryWeapon::GetValue(HexCell* createAtCell, Player* master, Card* card, Unit* attacker,
                                                  float selfEff, bool isMultiAmmoWithEff) const {
    // Without a cell the position starts from the origin, and a set Pos is evaluated from there.
    Vector3 cellPos = createAtCell ? createAtCell->Position() : Vector3{};
    Vector3 pos = Pos ? Pos->GetValue(cellPos, Vector3::forward(), master) : cellPos;
    return Get(MyString::ToText(WeaponID), createAtCell, pos, master, card, attacker, selfEff, isMultiAmmoWithEff);
}

std::shared_ptr<Weapon> TemporaryWeapon::Get(const std::string& id, HexCell* createAtCell, Vector3 createAtPos,
                                             Player* master, Card* card, Unit* attacker, float selfEff,
                                             bool isMultiAmmoWithEff) {
    // The attacker becomes the Owner, but the binding is to the weapon itself. Cell, position and
    // master therefore come from the values stored here and do not follow the attacker.
    return Weapon::Get(id, attacker, createAtCell, createAtPos, master, card, selfEff,
                       EWeaponBindType::BindToWeaponSelf, isMultiAmmoWithEff);
}

// Timers may still hold the weapon after this. With both pointers cleared GetWeaponMaster returns
// null, so a shot that arrives later creates no effect in StartSFE but still completes its
// callback.
void Weapon::Dispose() {
    Owner = nullptr;
    Master = nullptr;
}

// ---- where the weapon is ----

bool Weapon::IsBoundToOwner() const {
    // Both halves are needed: a weapon bound to its owner falls back to its stored values once
    // Owner is null.
    return WeaponBindType == EWeaponBindType::BindToOwner && Owner;
}

Player* Weapon::GetWeaponMaster() const {
    // For a bound weapon the master follows the unit's current owner, so a unit that changes sides
    // fires for the new one.
    return IsBoundToOwner() ? Owner->Owner : Master;
}

HexCell* Weapon::GetWeaponCell() const {
    // An owner that stands on no cell falls back to the cell given at creation.
    if (IsBoundToOwner() && Owner->Cell) return Owner->Cell;
    return WeaponCellWhenCreated;
}

Vector3 Weapon::GetWeaponPos() const {
    return IsBoundToOwner() ? Owner->transform()->position() : GetAirDropPos();
}

Vector3 Weapon::GetAirDropPos() const {
    // The handle's Target becomes null when the air drop is gone; the position given at creation
    // is used from then on.
    if (BindAirDrop && BindAirDrop->Target) return BindAirDrop->Target->transform()->position();
    return WeaponPosWhenCreated;
}

Vector3 Weapon::GetAirDropForward(HexCell* targetCell) const {
    if (BindAirDrop && BindAirDrop->Target) return BindAirDrop->Target->transform()->forward();
    // The direction from the weapon to the target, with its length left as it is.
    return targetCell ? targetCell->Position() - GetWeaponPos() : Vector3::forward();
}

Vector3 Weapon::GetWeaponForwardVector(HexCell* targetCell) const {
    return IsBoundToOwner() ? Owner->transform()->forward() : GetAirDropForward(targetCell);
}

Vector3 Weapon::GetWeaponUpVector() const {
    return IsBoundToOwner() ? Owner->transform()->up() : Vector3::up();
}

void Weapon::BindToAirDrop(AirDrop* airDrop) {
    BindAirDrop = airDrop ? airDrop->Pointer : nullptr;
}

// ---- range ----

bool Weapon::IsRangeIncreasable() const {
    // True implies that Owner is set; GetAttackRange relies on this when it reads the owner's
    // fields.
    return Owner && !(ConfigLine && MyBool::IsTrue(ConfigLine->IsCannotIncreaseAttackRange));
}

// The index is the distance in cells and the value is the efficiency there. An empty result means
// that distance sets no limit, and it comes from a row without a range as well as from an owner
// with unlimited range.
std::vector<std::shared_ptr<MyFloat>> Weapon::GetAttackRange() const {
    if (!ConfigLine || ConfigLine->AttackRange.empty()) return {};
    bool increasable = IsRangeIncreasable();
    if (increasable && Owner->IsUnlimitedAttackRange) return {};
    // The owner's custom range replaces the row's list, while the extra range is appended after
    // it. A list for distances 0 to 2 with two extra entries reaches distance 4.
    auto range = increasable && !Owner->CustomAttackRange.empty() ? Owner->CustomAttackRange : ConfigLine->AttackRange;
    if (increasable) range.insert(range.end(), Owner->ExtraAttackRange.begin(), Owner->ExtraAttackRange.end());
    return range;
}

int Weapon::GetMaxAttackRange() const {
    // Gives -1 for an empty list, so a caller must read -1 as no limit and not as no reach.
    return static_cast<int>(GetAttackRange().size()) - 1;
}

float Weapon::GetEfficiencyAtDistance(HexCell*, int distance, HexCell* targetCell) const {
    auto range = GetAttackRange();
    // One unit with this property on the target cell is enough to lift the distance limit for the
    // whole cell.
    bool isAnyDistance = targetCell && targetCell->IsContainSpecificUnit([](Unit* unit) {
        return unit && unit->IsPropertyExist(CommonValue::IsCanBeAttackedAtAnyDistanceWith100PercentEfficiency);
    });
    float base = 1;
    if (!range.empty() && !isAnyDistance) {
        // A distance outside the list gives 0, which CanAttackThisDistance reads as out of reach.
        if (distance < 0 || distance >= static_cast<int>(range.size())) return 0;
        base = ValueOr(range[static_cast<std::size_t>(distance)]);
        // The owner's modifier is applied only where the weapon already reaches, so it cannot open
        // up a distance whose efficiency is 0. A base of 0.5 with "*" and 2 becomes 1; an operator
        // not listed here leaves the base unchanged.
        if (base > 0 && Owner && Owner->CustomWeaponAttackRangeEff) {
            std::string op = MyString::ToText(Owner->CustomWeaponAttackRangeEff->Str);
            float value = ValueOr(Owner->CustomWeaponAttackRangeEff->Float);
            if (op == "+") base += value;
            else if (op == "-") base -= value;
            else if (op == "*") base *= value;
            else if (op == "/") base /= value;
            else if (op == "Set") base = value;
        }
    }
    // The row's factor also applies when the distance does not matter: a base of 1 and a factor of
    // 0.5 give 0.5. Without a row the result is 0, so such a weapon reaches nothing.
    return base * (ConfigLine ? ValueOr(ConfigLine->AttackRangeEfficiencyFactor) : 0.0f);
}

bool Weapon::CanAttackThisDistance(HexCell* source, HexCell* target) const {
    if (!source || !target) return false;
    return CanAttackThisDistance(source, CellManager::GetDirectDistance(source, target), target);
}

bool Weapon::CanAttackThisDistance(HexCell* source, int dist, HexCell* targetCell) const {
    // The efficiency decides the reach, so a distance listed with 0 inside the range is a gap the
    // weapon cannot hit.
    return GetEfficiencyAtDistance(source, dist, targetCell) > 0;
}

bool Weapon::CanEffectTarget(HexCell* target) const {
    if (!ConfigLine) return false;
    // These two kinds of weapon may fire without a valid target, so the effect prediction is
    // skipped for them.
    if (MyBool::IsTrue(ConfigLine->IsCanAttackEvenIfNoValidTarget) || MyBool::IsTrue(ConfigLine->IsVisualWeapon)) return true;
    return EffectManager::Instance().PredictIfEffectIsSuccessfulToCreate(
        MyString::ToText(ConfigLine->Selector), MyString::ToText(ConfigLine->Filter),
        MyString::ToText(ConfigLine->Effect), target, Owner, GetWeaponMaster());
}

bool Weapon::CanAttackThisDistanceAndEffectTarget(HexCell* target) const {
    // The distance is tested first, so the effect prediction runs only for cells within reach.
    return CanAttackThisDistance(GetWeaponCell(), target) && CanEffectTarget(target);
}

int Weapon::GetAmmoCount() const {
    int ammo = ConfigLine ? ValueOr(ConfigLine->Ammo) : 0;
    // In multi-ammo mode the efficiency multiplies the number of shots: 2 ammo at efficiency 3
    // gives 6.
    return IsMultiAmmoWithEff ? ammo * ExtendFunc::ToInt(SelfEfficiency) : ammo;
}

int Weapon::GetDamageTimes() const {
    int ammo = GetAmmoCount();
    // An empty list means that each shot starts the effect. Otherwise the entries are shot numbers
    // counted from 1, and those beyond the ammo are dropped: 3 ammo with entries 1, 3 and 5 gives
    // 2.
    if (!ConfigLine || ConfigLine->SFEAmmoIndex.empty()) return ammo;
    int times = 0;
    for (const auto& index : ConfigLine->SFEAmmoIndex) {
        int e = ValueOr(index);
        if (e > 0 && e <= ammo) ++times;
    }
    return times;
}

// ---- launching ----

bool Weapon::TryAttackTargetCell(HexCell* target, std::function<void()> attackFinishCallback,
                                 std::function<void()> cannotAttackCallback, std::function<void()> finallyCallback) {
    // Exactly one of the attack and cannot-attack callbacks runs, and the final one follows it.
    // The true returned below means that the weapon was launched, not that the shots have landed.
    if (!CanAttackThisDistanceAndEffectTarget(target)) {
        if (cannotAttackCallback) cannotAttackCallback();
        if (finallyCallback) finallyCallback();
        return false;
    }
    Launch(target, [attackFinishCallback, finallyCallback](Record) {
        if (attackFinishCallback) attackFinishCallback();
        if (finallyCallback) finallyCallback();
    });
    return true;
}

void Weapon::Launch(HexCell* target, LaunchCallback callback, OptionalPos useCustomLaunchPos,
                    OptionalPos useCustomTargetPos) {
    // Drops the calculator of an earlier chain, so its bonuses do not carry over into this launch.
    DamageCalculator.reset();
    bool isInstant = ConfigLine && MyBool::IsTrue(ConfigLine->IsInstantWeapon);
    auto self = shared_from_this();
    LaunchAllPossiblyAttackTargets(
        target,
        [self, callback, isInstant](Record record) {
            // The wait starts only after the shots have completed, and it delays the callback, not
            // the shots. For an instant weapon the callback has already run, so the check inside
            // the timer keeps it from running twice.
            float wait = self->ConfigLine ? Draw(self->ConfigLine->Wait) : 0.0f;
            TimerManager::Instance().SetTimerAndForget(wait, [self, callback, isInstant, record] {
                if (!isInstant && callback) callback(record);
            });
        },
        useCustomLaunchPos, useCustomTargetPos);
    // An instant weapon hands control back while its shots are still on the way.
    if (isInstant && callback) callback(nullptr);
}

void Weapon::LaunchAllPossiblyAttackTargets(HexCell* target, LaunchCallback callback, OptionalPos useCustomLaunchPos,
                                            OptionalPos useCustomTargetPos) {
    if (!ConfigLine || !MyBool::IsTrue(ConfigLine->IsAttackAllPossiblyAttackTargets)) {
        WaitLaunch(target, std::move(callback), useCustomLaunchPos, useCustomTargetPos);
        return;
    }
    // The chosen target comes first and is not tested again, so it is fired at even if it would
    // fail the check used for the others.
    std::vector<HexCell*> targets{target};
    // The loop walks a copy of the unit list, so a change to the original while cells are tested
    // does not disturb it.
    for (Unit* unit : std::vector<Unit*>(UnitManager::Instance().AllUnits))
        if (unit && unit->Cell && unit->Cell != target && CanAttackThisDistanceAndEffectTarget(unit->Cell))
            targets.push_back(unit->Cell);
    auto countdown = std::make_shared<Countdown>();
    // Set before the loop below, because a launch without delays may complete inside the
    // WaitLaunch call itself.
    countdown->Left = static_cast<int>(targets.size());
    countdown->Callback = std::move(callback);
    for (HexCell* cell : targets)
        WaitLaunch(cell, [countdown](Record record) { countdown->Done(std::move(record)); }, useCustomLaunchPos,
                   useCustomTargetPos);
}

void Weapon::WaitLaunch(HexCell* target, LaunchCallback callback, OptionalPos useCustomLaunchPos,
                        OptionalPos useCustomTargetPos) {
    // Without a delay the shot starts within this call. With one, it is drawn for each target cell
    // separately, so the cells of a spread attack may be fired at in a different order.
    if (!ConfigLine || !ConfigLine->Delay) {
        LaunchAmmo(target, std::move(callback), useCustomLaunchPos, useCustomTargetPos);
        return;
    }
    auto self = shared_from_this();
    TimerManager::Instance().SetTimerAndForget(
        ConfigLine->Delay->GetValue(), [self, target, callback, useCustomLaunchPos, useCustomTargetPos] {
            self->LaunchAmmo(target, callback, useCustomLaunchPos, useCustomTargetPos);
        });
}

void Weapon::LaunchAmmo(HexCell* target, LaunchCallback callback, OptionalPos useCustomLaunchPos,
                        OptionalPos useCustomTargetPos) {
    // Played once for each target cell, while ShootAmmoSFX in LaunchChainOrNormal plays for each
    // shot.
    if (ConfigLine && ConfigLine->StartFireSFX) {
        if (Owner) ConfigLine->StartFireSFX->Play(Owner->gameObject());
        else ConfigLine->StartFireSFX->Play(GetWeaponPos());
    }
    int n = GetAmmoCount();
    // With no shots the countdown would never reach its end, so the callback is called here. A
    // missing row also gives 0 ammo and leaves here, which is why the loop can use ConfigLine
    // unchecked.
    if (n <= 0) {
        if (callback) callback(nullptr);
        return;
    }
    auto countdown = std::make_shared<Countdown>();
    countdown->Left = n;
    countdown->Callback = std::move(callback);
    auto self = shared_from_this();
    for (int i = 0; i < n; ++i) {
        // The first shot has delay 0, and a fixed delay of 0.2 spaces the next ones at 0.2 and
        // 0.4. The value is drawn again for each shot, so with a random delay a later shot can
        // start before an earlier one.
        float delay = Draw(ConfigLine->AmmoDelay) * static_cast<float>(i);
        TimerManager::Instance().SetTimerAndForget(
            delay, [self, countdown, target, i, useCustomLaunchPos, useCustomTargetPos] {
                // The owner may die between shots. Its remaining shots are dropped but still
                // counted, or the launch would never finish.
                if (self->Owner && self->Owner->IsDead()) {
                    countdown->Done(nullptr);
                    return;
                }
                self->LaunchChainOrNormal(
                    target, [countdown](Record record) { countdown->Done(std::move(record)); }, i,
                    useCustomLaunchPos, useCustomTargetPos);
            });
    }
}

void Weapon::LaunchChainOrNormal(HexCell* target, LaunchCallback callback, int ammoIndex,
                                 OptionalPos useCustomLaunchPos, OptionalPos useCustomTargetPos) {
    if (ConfigLine && ConfigLine->ShootAmmoSFX) {
        if (Owner) ConfigLine->ShootAmmoSFX->Play(Owner->gameObject());
        else ConfigLine->ShootAmmoSFX->Play(GetWeaponPos());
    }
    // MaxChainCount includes the first target, so a chain needs at least 2; with less the shot is
    // a plain one.
    if (ConfigLine && MyBool::IsTrue(ConfigLine->IsChainLightning) && ValueOr(ConfigLine->MaxChainCount) >= 2) {
        LaunchChain(target, std::move(callback), ammoIndex, useCustomLaunchPos, useCustomTargetPos);
        return;
    }
    LaunchProjectileOrLaserOrInstantly(target, std::move(callback), ammoIndex, true, true, useCustomLaunchPos,
                                       useCustomTargetPos, std::nullopt);
}

// One chain shot in flight: the hops share it.
struct Weapon::ChainShot {
    LaunchCallback Callback;
    int AmmoIndex = 0;
    // The units hit so far in order, the primary target first. They are handles, since a unit may
    // be gone before the next hop is chosen.
    std::vector<Unit::UnitHandle> Hits;
    float Efficiency = 0;
    // Hits still to come, including the one in flight; 0 or less ends the chain when that one
    // lands.
    int Remaining = 0;
    HexCell* Source = nullptr;
    HexCell* Current = nullptr;
    // Only the first shot leaves from the weapon's offset fire position; later hops start at a
    // cell's position.
    bool IsCalculateFirePos = true;
    bool IsCalculateTargetPos = false;
    OptionalPos LaunchPos;
    OptionalPos TargetPos;
};

void Weapon::LaunchChain(HexCell* target, LaunchCallback callback, int ammoIndex, OptionalPos useCustomLaunchPos,
                         OptionalPos useCustomTargetPos) {
    // Starts the chain's bonuses from scratch. While it exists, the damage formula can also let a
    // hit of 0 stay 0 instead of raising it to 1.
    DamageCalculator = std::make_shared<ChainDamageCalculator>();
    auto shot = std::make_shared<ChainShot>();
    shot->Callback = std::move(callback);
    shot->AmmoIndex = ammoIndex;
    if (Unit* first = target ? target->GetUnit() : nullptr) {
        // The bonuses for the first unit are added before its shot is launched, so they can
        // already count for that hit.
        CalculateChainDamage(first);
        shot->Hits.push_back(first->Pointer);
    }
    HexCell* cell = GetWeaponCell();
    // Worked out once from the weapon to the first target and reused for the hops. A hop is
    // therefore not weakened or ruled out by its own distance from the weapon.
    shot->Efficiency =
        cell && target ? GetEfficiencyAtDistance(cell, CellManager::GetDirectDistance(cell, target), target) : 0.0f;
    // With a count of 3 it falls to 2 after the first hit, 1 after the second and 0 after the
    // third, which makes two hops.
    shot->Remaining = ValueOr(ConfigLine->MaxChainCount);
    shot->Source = cell;
    shot->Current = target;
    shot->LaunchPos = useCustomLaunchPos;
    shot->TargetPos = useCustomTargetPos;
    LaunchChainOnce(shot);
}

void Weapon::LaunchChainOnce(std::shared_ptr<ChainShot> shot) {
    std::string endFilter = MyString::ToText(ConfigLine->EndChainWhenFilterPass);
    if (!endFilter.empty() && !shot->Hits.empty()) {
        Unit* primary = shot->Hits.front() ? shot->Hits.front()->Target : nullptr;
        // When the primary target passes the end filter, the shot being launched becomes the last:
        // it still flies, and OnChainHopDone then finds nothing remaining.
        if (primary && Filter(endFilter).FilterUnit(primary, Owner, GetWeaponMaster(), true)) shot->Remaining = 0;
    }
    auto self = shared_from_this();
    LaunchProjectileOrLaserOrInstantly(
        shot->Current, [self, shot](Record) { self->OnChainHopDone(shot); }, shot->AmmoIndex,
        shot->IsCalculateFirePos, shot->IsCalculateTargetPos, shot->LaunchPos, shot->TargetPos, shot->Efficiency);
}

void Weapon::OnChainHopDone(std::shared_ptr<ChainShot> shot) {
    // Counted down before the next target is sought, so the last hit ends the chain without
    // another search.
    if (--shot->Remaining <= 0) {
        if (shot->Callback) shot->Callback(nullptr);
        return;
    }
    shot->Source = shot->Current;
    bool end = false;
    Unit::UnitHandle next = ConfigLine->GetNextChainTarget(Owner, shot->Current, GetWeaponMaster(), shot->Hits, end);
    Unit* unit = next ? next->Target : nullptr;
    // No further target is a normal end of the chain, reached before the count is used up.
    if (!unit) {
        if (shot->Callback) shot->Callback(nullptr);
        return;
    }
    // The unit just found is still hit; setting 0 here only stops the search after it.
    if (end) shot->Remaining = 0;
    // Done before the hop is launched, so the unit's own settings can raise the damage it takes.
    CalculateChainDamage(unit);
    shot->Current = unit->Cell;
    shot->Hits.push_back(next);
    auto self = shared_from_this();
    TimerManager::Instance().SetTimerAndForget(Draw(ConfigLine->ChainDelay), [self, shot] {
        shot->IsCalculateFirePos = false;
        shot->IsCalculateTargetPos = false;
        // The hop starts from the cell hit before. Without such a cell the position is empty and
        // the shot starts from the weapon instead.
        shot->LaunchPos = shot->Source ? OptionalPos(shot->Source->Position()) : std::nullopt;
        self->LaunchChainOnce(shot);
    });
}

// Adds up the chain's bonuses for one more unit. The totals live in DamageCalculator and grow from
// hit to hit, so this must run once for each hit.
void Weapon::CalculateChainDamage(Unit* unit) {
    if (!ConfigLine || !DamageCalculator || !unit) return;
    for (const auto& setting : ConfigLine->ChangeChainDamageWhenFilterPass) {
        if (!setting) continue;
        std::string filter = MyString::ToText(setting->FilterID);
        // The filter "-" accepts each unit without a check.
        if (filter != "-" && !Filter(filter).FilterUnit(unit, Owner, GetWeaponMaster(), true)) continue;
        auto& calc = *DamageCalculator;
        // The text is resolved against the running total and the result is added to it. Settings
        // therefore build on each other in the order of the row, and changing that order can
        // change the damage.
        calc.ExtraDamage += Util::GetDeltaNumber(MyString::ToText(setting->ExtraDamage), calc.ExtraDamage);
        calc.ExtraFactor += Util::GetDeltaNumber(MyString::ToText(setting->ExtraFactor), calc.ExtraFactor);
        calc.OnceExtraDamage +=
            Util::GetDeltaNumber(MyString::ToText(setting->OnceExtraDamage), calc.OnceExtraDamage);
        calc.OnceExtraFactor +=
            Util::GetDeltaNumber(MyString::ToText(setting->OnceExtraFactor), calc.OnceExtraFactor);
    }
}

void Weapon::LaunchProjectileOrLaserOrInstantly(HexCell* target, LaunchCallback callback, int ammoIndex,
                                                bool isCalculateFirePos, bool isCalculateTargetPos,
                                                OptionalPos useCustomLaunchPos, OptionalPos useCustomTargetPos,
                                                std::optional<float> useCustomEfficiency) {
    auto self = shared_from_this();
    // What happens on arrival is packed into one callable, so that flight, beam and immediate hit
    // end the same way. It keeps the weapon alive until then.
    auto arrive = [self, target, callback, ammoIndex, useCustomEfficiency] {
        self->CheckSFEAmmoAndStartSFE(target, callback, ammoIndex, useCustomEfficiency);
    };
    std::string projectile = ConfigLine ? MyString::ToText(ConfigLine->LaunchProjectile) : std::string();
    std::string laser = ConfigLine ? MyString::ToText(ConfigLine->ShootLaser) : std::string();
    // A row with neither projectile nor laser hits at once, within this call.
    if (projectile.empty() && laser.empty()) {
        arrive();
        return;
    }
    Vector3 targetCellPos = target ? target->Position() : Vector3{};
    Vector3 start = useCustomLaunchPos ? *useCustomLaunchPos : GetWeaponPos();
    Vector3 end = useCustomTargetPos ? *useCustomTargetPos : targetCellPos;
    if (isCalculateFirePos) start = CalculateFirePos(start, GetWeaponForwardVector(target), GetWeaponUpVector());
    // The offset at the target is turned along the line from the weapon to the target cell, not
    // along the weapon's own facing.
    if (isCalculateTargetPos) end = CalculateTargetPos(end, targetCellPos - GetWeaponPos(), GetWeaponUpVector());
    // Advances once per shot, after both offsets were taken, so fire and target position use the
    // same index. Chain hops after the first calculate neither and leave the index alone.
    if (isCalculateFirePos || isCalculateTargetPos) ++LoopPosIndex;
    // When a row names both, the projectile is used and the laser is ignored.
    if (!projectile.empty())
        UnitManager::Instance().CreateProjectileAndMove(projectile, this, start, end, target, arrive);
    else
        UnitManager::Instance().CreateLaser(laser, this, start, end, target, arrive);
}

// Needs ConfigLine; the two callers below check it. The offset is built as if facing world forward
// and is turned only at the end.
Vector3 Weapon::OffsetPos(Vector3 pos, Vector3 forward, Vector3 up, bool isFire) {
    const auto& offsets = isFire ? ConfigLine->FirePosOffset : ConfigLine->TargetPosOffset;
    bool isLoop = MyBool::IsTrue(isFire ? ConfigLine->IsLoopFirePos : ConfigLine->IsLoopTargetPos);
    const auto& radius = isFire ? ConfigLine->FirePosScatterRadius : ConfigLine->TargetPosScatterRadius;
    Vector3 o{};
    if (!offsets.empty()) {
        int count = static_cast<int>(offsets.size());
        // Looping walks the list in turn: with 3 offsets the indexes 0, 1, 2, 3 pick entries 0, 1,
        // 2, 0. Without looping an entry is picked at random.
        o = offsets[static_cast<std::size_t>(isLoop ? LoopPosIndex % count : platform::Random::Range(0, count))];
    }
    if (radius) {
        platform::Vector2 p = platform::Random::insideUnitCircle();
        // With a fixed radius the random point stays inside the circle and the shots fill the
        // disc. With a random radius only the direction is kept, and the drawn radius alone sets
        // the distance.
        if (!radius->IsNotRandom()) p = p.Normalized();
        p *= radius->GetValue();
        // The scatter is added on top of the chosen offset and lies in the x and z plane, so it
        // does not change the height.
        o += Vector3{p.x, 0, p.y};
    }
    // The angle about `up` from world forward to the given direction. For a weapon facing along x,
    // an offset of (0, 0, 1) becomes (1, 0, 0).
    float angle = Vector3::SignedAngle(Vector3::forward(), forward, up);
    return pos + platform::Quaternion::AngleAxis(angle, up) * o;
}

Vector3 Weapon::CalculateFirePos(Vector3 firePos, Vector3 forward, Vector3 up) {
    return ConfigLine ? OffsetPos(firePos, forward, up, true) : firePos;
}

Vector3 Weapon::CalculateTargetPos(Vector3 targetPos, Vector3 forward, Vector3 up) {
    return ConfigLine ? OffsetPos(targetPos, forward, up, false) : targetPos;
}

void Weapon::CheckSFEAmmoAndStartSFE(HexCell* target, LaunchCallback callback, int ammoIndex,
                                     std::optional<float> useCustomEfficiency) {
    if (ConfigLine && !ConfigLine->SFEAmmoIndex.empty()) {
        // The list counts shots from 1 while ammoIndex counts from 0: with entries 1 and 3, the
        // shots with index 0 and 2 start the effect.
        bool isListed = std::any_of(ConfigLine->SFEAmmoIndex.begin(), ConfigLine->SFEAmmoIndex.end(),
                                    [ammoIndex](const auto& index) { return ValueOr(index) == ammoIndex + 1; });
        if (!isListed) {
            // A shot that is not listed has no effect but still reports, so the countdown in
            // LaunchAmmo can finish.
            if (callback) callback(nullptr);
            return;
        }
    }
    StartSFE(target, std::move(callback), useCustomEfficiency);
}

void Weapon::StartSFE(HexCell* target, LaunchCallback callback, std::optional<float> useCustomEfficiency) {
    HexCell* cell = GetWeaponCell();
    Player* master = GetWeaponMaster();
    // Checked on arrival and not at launch, because the owner or master may have been cleared
    // while the shot was under way.
    if (!cell || !target || !master || !ConfigLine) {
        if (callback) callback(nullptr);
        return;
    }
    // A chain passes the efficiency of its first shot; a plain shot measures the distance from
    // where the weapon is now, so an owner that moved meanwhile changes the result.
    float efficiency = useCustomEfficiency
                           ? *useCustomEfficiency
                           : GetEfficiencyAtDistance(cell, CellManager::GetDirectDistance(cell, target), target);
    // Distance efficiency and the weapon's own are multiplied: 0.5 and 2 give 1. The weapon itself
    // is passed along with the owner.
    EffectManager::Instance().CreateEffect(MyString::ToText(ConfigLine->Selector), MyString::ToText(ConfigLine->Filter),
                                           MyString::ToText(ConfigLine->Effect), target, master, CastCard, Owner,
                                           Owner, this, efficiency * SelfEfficiency, nullptr,
                                           [callback = std::move(callback)](const auto& execution) {
                                               if (callback) callback(execution);
                                           });
}

// ---- chain targets of the row ----

ItemConfigWeapon::UnitHandle ItemConfigWeapon::GetNextChainTarget(Unit* attacker, HexCell* nowCell, Player* master,
                                                                  const std::vector<UnitHandle>& chainedTargets,
                                                                  bool& end) const {
    // Narrows the units down in stages: eligible ones, preferred ones, the right distance, then
    // the lowest health. Null means that the chain has nowhere to go.
    end = false;
    int radius = ValueOr(MaxChainRadius);
    std::string chainFilter = MyString::ToText(ChainFilter);
    auto distanceTo = [nowCell](const Unit* unit) {
        // Without a current cell the distances are all 0, so neither the radius nor the distance
        // priority separates the units.
        return nowCell ? CellManager::GetDirectDistance(nowCell, unit->Cell) : 0;
    };
    std::vector<Unit*> candidates;
    for (Unit* unit : UnitManager::Instance().AllUnits) {
        if (!unit || !unit->Cell || unit->IsDead()) continue;
        if (unit == attacker && !MyBool::IsTrue(IsChainSelf)) continue;
        // When units may be hit again, only those on the current cell are left out, so a chain can
        // jump from one unit to another and back. Otherwise a unit already hit is not chosen
        // again.
        if (MyBool::IsTrue(IsChainChainedTarget)) {
            if (unit->Cell == nowCell) continue;
        } else if (std::any_of(chainedTargets.begin(), chainedTargets.end(),
                               [unit](const UnitHandle& hit) { return hit && hit->Target == unit; })) {
            continue;
        }
        // A negative radius means no limit.
        if (radius >= 0 && distanceTo(unit) > radius) continue;
        if (!chainFilter.empty() && !Filter::CheckSingleUnit(chainFilter, unit, attacker, master)) continue;
        candidates.push_back(unit);
    }
    if (std::string priority = MyString::ToText(ChainFilterPriority); !priority.empty()) {
        std::vector<Unit*> preferred;
        for (Unit* unit : candidates)
            if (Filter::CheckSingleUnit(priority, unit, attacker, master)) preferred.push_back(unit);
        // The priority filter is a preference: if no candidate passes it, the full list stays in
        // use.
        if (!preferred.empty()) candidates = std::move(preferred);
    }
    if (candidates.empty()) return nullptr;
    std::string distancePriority = MyString::ToText(ChainDistancePriority);
    if (distancePriority == "Random") {
        // The list is cut to one random unit, so the health comparison below has nothing left to
        // decide.
        candidates = {candidates[static_cast<std::size_t>(
            platform::Random::Range(0, static_cast<int>(candidates.size())))]};
    } else {
        // Text other than "Random" and "Furthest", including an empty one, means nearest.
        bool isFurthest = distancePriority == "Furthest";
        int best = distanceTo(candidates.front());
        for (Unit* unit : candidates) best = isFurthest ? std::max(best, distanceTo(unit)) : std::min(best, distanceTo(unit));
        // Units tied at the best distance stay, and the health comparison decides between them:
        // with distances 1, 1 and 3 the nearest rule keeps the first two.
        std::erase_if(candidates, [&](Unit* unit) { return distanceTo(unit) != best; });
    }
    // A unit without Health counts as 0 and so goes ahead of units with health left.
    auto health = [](const Unit* unit) { return unit->Health ? unit->Health->GetValue() : 0; };
    // With equal health the unit that comes first in the unit list is chosen.
    Unit* chosen = *std::min_element(candidates.begin(), candidates.end(),
                                     [&](Unit* a, Unit* b) { return health(a) < health(b); });
    // Only marks the chosen unit as the last one; it is still returned and hit.
    if (std::string endFilter = MyString::ToText(EndChainWhenFilterPass);
        !endFilter.empty() && Filter::CheckSingleUnit(endFilter, chosen, attacker, master))
        end = true;
    return chosen->Pointer;
}

// Lists the units a chain from this cell would jump to, without firing. The unit on the starting
// cell is not in the result.
std::vector<Unit*> ItemConfigWeapon::GetAllChainedTarget(Unit* attacker, HexCell* nowCell, Player* master) const {
    std::vector<Unit*> result;
    int count = ValueOr(MaxChainCount);
    // The count includes the first target, so 1 or less leaves no hops.
    if (count <= 1) return result;
    std::vector<UnitHandle> hits;
    // The starting unit is recorded as hit, which keeps the search from returning to it unless the
    // row allows repeated targets.
    if (Unit* first = nowCell ? nowCell->GetUnit() : nullptr) hits.push_back(first->Pointer);
    for (int i = 0; i < count - 1; ++i) {
        bool end = false;
        UnitHandle next = GetNextChainTarget(attacker, nowCell, master, hits, end);
        if (!next || !next->Target) break;
        result.push_back(next->Target);
        hits.push_back(next);
        // The next search starts from the unit just found, as a real chain does, so the radius
        // applies to each hop and not to the whole chain.
        nowCell = next->Target->Cell;
        // Tested after the unit was added, because the one that ends the chain is still hit.
        if (end) break;
    }
    return result;
}
