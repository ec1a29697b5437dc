#pragma once
// What stands and fights on the battlefield: units, weapons, warheads, projectiles, lasers, air
// drops, armour, command points, battle-experience steps and battlefield features. Columns in
// UnitWeaponColumns.def.
#include "data/ColumnTypes.h"
#include "data/ConfigBase.h"
#include "data/ItemConfigBase.h"

#define COLUMN_LIST "data/columns/UnitWeaponColumns.def"
#include "data/columns/DeclareColumns.inc"

class HexCell;
class Player;
class Unit;
template <class T>
class MonoPointer;

class ItemConfigUnit : public ItemConfigUnitColumns {
public:
    bool IsHPAvailable() const;
    // Health for that side: an opponent's scaled by the dynamic battle tier in a running stage; at least 1.
    int GetBaseHP(const Player* owner) const;
    // GetBaseHP, scaled by the iron-man factor for the human side's units that benefit from it.
    int GetHealth(const Player* owner, bool isCalculateIronMan) const;
};
class ConfigUnit : public ConfigBase<ItemConfigUnit> {
public:
    // Units whose card is a bind-to-unit card of the side's primary card sets.
    static std::vector<std::shared_ptr<ItemConfigUnit>> GetUnitsWithinPlayerProfessions(const Player& player);
};

class ItemConfigWeapon : public ItemConfigWeaponColumns {
public:
    using UnitHandle = std::shared_ptr<MonoPointer<Unit>>;
    // The unit a chain jump from nowCell goes to, or none; `end` says the chain stops at it.
    UnitHandle GetNextChainTarget(Unit* attacker, HexCell* nowCell, Player* master,
                                  const std::vector<UnitHandle>& chainedTargets, bool& end) const;
    // The units a chain shot from nowCell would jump to, in order.
    std::vector<Unit*> GetAllChainedTarget(Unit* attacker, HexCell* nowCell, Player* master) const;
};
class ConfigWeapon : public ConfigBase<ItemConfigWeapon> {};

class ItemConfigWarhead : public ItemConfigWarheadColumns {};
class ConfigWarhead : public ConfigBase<ItemConfigWarhead> {};

class ItemConfigProjectile : public ItemConfigProjectileColumns {};
class ConfigProjectile : public ConfigBase<ItemConfigProjectile> {};

class ItemConfigLaser : public ItemConfigLaserColumns {};
class ConfigLaser : public ConfigBase<ItemConfigLaser> {};

class ItemConfigAirDrop : public ItemConfigAirDropColumns {};
class ConfigAirDrop : public ConfigBase<ItemConfigAirDrop> {};

class ItemConfigArmor : public ItemConfigArmorColumns {};
class ConfigArmor : public ConfigBase<ItemConfigArmor> {};

class ItemConfigCommandPoint : public ItemConfigCommandPointColumns {};
class ConfigCommandPoint : public ConfigBase<ItemConfigCommandPoint> {};

class ItemConfigBattleEXP : public ItemConfigBattleEXPColumns {};
class ConfigBattleEXP : public ConfigBase<ItemConfigBattleEXP> {};

class ItemConfigFeature : public ItemConfigFeatureColumns {};
class ConfigFeature : public ConfigBase<ItemConfigFeature> {};
