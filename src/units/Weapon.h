#pragma once
// A weapon of a unit, made from one weapon row: answers range questions for its owner. The launch
// pipeline comes with the weapons themselves.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"

class Card;
class ChainDamageCalculator;
class HexCell;
class ItemConfigWeapon;
class MyFloat;
class Player;
class Unit;

// Where the weapon sits: on its owner unit, or on its own creation cell and position.
enum class EWeaponBindType { BindToOwner = 0, BindToWeaponSelf = 1 };

class Weapon {
public:
    std::shared_ptr<ItemConfigWeapon> ConfigLine;
    Unit* Owner = nullptr;
    HexCell* WeaponCellWhenCreated = nullptr;
    platform::Vector3 WeaponPosWhenCreated;
    EWeaponBindType WeaponBindType = EWeaponBindType::BindToOwner;
    Player* Master = nullptr;
    float SelfEfficiency = 1;
    bool IsMultiAmmoWithEff = false;
    Card* CastCard = nullptr;
    // Chain-damage state of the current chain launch; none otherwise.
    std::shared_ptr<ChainDamageCalculator> DamageCalculator;

    // The row of that id (the table's default row, with an error line, for an id it lacks).
    static std::shared_ptr<Weapon> Get(const std::string& id, Unit* unit, HexCell* weaponCell,
                                       platform::Vector3 weaponPos, Player* master, Card* card, float selfEff,
                                       EWeaponBindType weaponPosBindType, bool isMultiAmmoWithEff);
    // Lets go of the owner and the side.
    void Dispose();

    // Efficiency by hex distance; empty means unlimited range.
    std::vector<std::shared_ptr<MyFloat>> GetAttackRange() const;
    // The table's length - 1, or -1 when the range is unlimited.
    int GetMaxAttackRange() const;
    // 1 within range, 0 outside it.
    float GetEfficiencyAtDistance(HexCell* source, int distance, HexCell* targetCell) const;
    bool CanAttackThisDistance(HexCell* source, int dist, HexCell* targetCell) const;
    HexCell* GetWeaponCell() const;
    int GetAmmoCount() const;
    // Hits per attack: the ammo count, or the listed shots that start the effect.
    int GetDamageTimes() const;

private:
    bool IsRangeIncreasable() const;
};
