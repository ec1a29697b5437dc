#pragma once
// A weapon of a unit or a single shot from a cell, made from one weapon row: answers range questions
// and runs the launch pipeline (targets, wait, ammo, carrier, effect). Every step that takes a
// completion calls it exactly once.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/MonoPointer.h"
#include "platform/engine/Math.h"

class AirDrop;
class Card;
class ChainDamageCalculator;
class EffectExecuteStruct;
class HexCell;
class ItemConfigWeapon;
class MyFloat;
class Player;
class Unit;

// Where the weapon sits: on its owner unit, or on its own creation cell and position.
enum class EWeaponBindType { BindToOwner = 0, BindToWeaponSelf = 1 };

class Weapon : public std::enable_shared_from_this<Weapon> {
public:
    using Record = std::shared_ptr<EffectExecuteStruct>;
    // Receives the record of the last completed shot, or none.
    using LaunchCallback = std::function<void(Record)>;
    using OptionalPos = std::optional<platform::Vector3>;

    std::shared_ptr<ItemConfigWeapon> ConfigLine;
    Unit* Owner = nullptr;
    HexCell* WeaponCellWhenCreated = nullptr;
    platform::Vector3 WeaponPosWhenCreated;
    EWeaponBindType WeaponBindType = EWeaponBindType::BindToOwner;
    Player* Master = nullptr;
    float SelfEfficiency = 1;
    // The air drop carrying the weapon; reads as gone once the drop is.
    std::shared_ptr<MonoPointer<AirDrop>> BindAirDrop;
    bool IsMultiAmmoWithEff = false;
    // Only grows; picks looped fire and target offsets.
    int LoopPosIndex = 0;
    // State of the current chain shot; kept until the next launch.
    std::shared_ptr<ChainDamageCalculator> DamageCalculator;
    Card* CastCard = nullptr;

    // The row of that id (the table's default row, with an error line, for an id it lacks).
    static std::shared_ptr<Weapon> Get(const std::string& id, Unit* unit, HexCell* weaponCell,
                                       platform::Vector3 weaponPos, Player* master, Card* card, float selfEff,
                                       EWeaponBindType weaponPosBindType, bool isMultiAmmoWithEff);
    // Lets go of the owner and the side.
    void Dispose();

    // ---- where the weapon is ----
    bool IsBoundToOwner() const;
    Player* GetWeaponMaster() const;
    HexCell* GetWeaponCell() const;
    platform::Vector3 GetWeaponPos() const;
    platform::Vector3 GetAirDropPos() const;
    platform::Vector3 GetAirDropForward(HexCell* targetCell) const;
    platform::Vector3 GetWeaponForwardVector(HexCell* targetCell) const;
    platform::Vector3 GetWeaponUpVector() const;
    void BindToAirDrop(AirDrop* airDrop);

    // ---- range ----
    // Efficiency by hex distance; empty means unlimited range.
    std::vector<std::shared_ptr<MyFloat>> GetAttackRange() const;
    // The table's length - 1, or -1 when the range is unlimited.
    int GetMaxAttackRange() const;
    // `source` is not used; the distance decides.
    float GetEfficiencyAtDistance(HexCell* source, int distance, HexCell* targetCell) const;
    bool CanAttackThisDistance(HexCell* source, HexCell* target) const;
    bool CanAttackThisDistance(HexCell* source, int dist, HexCell* targetCell) const;
    bool CanEffectTarget(HexCell* target) const;
    bool CanAttackThisDistanceAndEffectTarget(HexCell* target) const;
    int GetAmmoCount() const;
    // Hits per attack: the ammo count, or the listed shots that start the effect.
    int GetDamageTimes() const;

    // ---- launching ----
    // Launches when the cell is in reach and has a target; otherwise only the cannot-attack and
    // final callbacks run.
    bool TryAttackTargetCell(HexCell* target, std::function<void()> attackFinishCallback = nullptr,
                             std::function<void()> cannotAttackCallback = nullptr,
                             std::function<void()> finallyCallback = nullptr);
    void Launch(HexCell* target, LaunchCallback callback, OptionalPos useCustomLaunchPos = {},
                OptionalPos useCustomTargetPos = {});
    void LaunchAllPossiblyAttackTargets(HexCell* target, LaunchCallback callback, OptionalPos useCustomLaunchPos,
                                        OptionalPos useCustomTargetPos);
    void WaitLaunch(HexCell* target, LaunchCallback callback, OptionalPos useCustomLaunchPos,
                    OptionalPos useCustomTargetPos);
    void LaunchAmmo(HexCell* target, LaunchCallback callback, OptionalPos useCustomLaunchPos,
                    OptionalPos useCustomTargetPos);
    void LaunchChainOrNormal(HexCell* target, LaunchCallback callback, int ammoIndex, OptionalPos useCustomLaunchPos,
                             OptionalPos useCustomTargetPos);
    void LaunchChain(HexCell* target, LaunchCallback callback, int ammoIndex, OptionalPos useCustomLaunchPos,
                     OptionalPos useCustomTargetPos);
    // Applies the row's chain damage changes whose filter the unit passes.
    void CalculateChainDamage(Unit* unit);
    void LaunchProjectileOrLaserOrInstantly(HexCell* target, LaunchCallback callback, int ammoIndex,
                                            bool isCalculateFirePos, bool isCalculateTargetPos,
                                            OptionalPos useCustomLaunchPos, OptionalPos useCustomTargetPos,
                                            std::optional<float> useCustomEfficiency);
    // Offsets are given in a frame whose forward axis is `forward`.
    platform::Vector3 CalculateFirePos(platform::Vector3 firePos, platform::Vector3 forward, platform::Vector3 up);
    platform::Vector3 CalculateTargetPos(platform::Vector3 targetPos, platform::Vector3 forward,
                                         platform::Vector3 up);
    void CheckSFEAmmoAndStartSFE(HexCell* target, LaunchCallback callback, int ammoIndex,
                                 std::optional<float> useCustomEfficiency);
    void StartSFE(HexCell* target, LaunchCallback callback, std::optional<float> useCustomEfficiency);

private:
    struct ChainShot;
    void LaunchChainOnce(std::shared_ptr<ChainShot> shot);
    void OnChainHopDone(std::shared_ptr<ChainShot> shot);
    bool IsRangeIncreasable() const;
    platform::Vector3 OffsetPos(platform::Vector3 pos, platform::Vector3 forward, platform::Vector3 up,
                                bool isFire);
};
