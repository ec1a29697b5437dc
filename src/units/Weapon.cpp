#include "units/Weapon.h"

#include "platform/text/Format.h"

#include "core/ExtendFunc.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Log.h"
#include "units/Unit.h"

std::shared_ptr<Weapon> Weapon::Get(const std::string& id, Unit* unit, HexCell* weaponCell,
                                    platform::Vector3 weaponPos, Player* master, Card* card, float selfEff,
                                    EWeaponBindType weaponPosBindType, bool isMultiAmmoWithEff) {
    auto table = ConfigManager::Instance().GetConfig<ConfigWeapon>();
    auto weapon = std::make_shared<Weapon>();
    weapon->ConfigLine = table->GetItem(id);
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

void Weapon::Dispose() {
    Owner = nullptr;
    Master = nullptr;
}

bool Weapon::IsRangeIncreasable() const {
    return Owner && !(ConfigLine && ValueOr(ConfigLine->IsCannotIncreaseAttackRange));
}

std::vector<std::shared_ptr<MyFloat>> Weapon::GetAttackRange() const {
    if (!ConfigLine || ConfigLine->AttackRange.empty()) return {};
    bool increasable = IsRangeIncreasable();
    if (increasable && Owner->IsUnlimitedAttackRange) return {};
    auto range = increasable && !Owner->CustomAttackRange.empty() ? Owner->CustomAttackRange : ConfigLine->AttackRange;
    if (increasable) range.insert(range.end(), Owner->ExtraAttackRange.begin(), Owner->ExtraAttackRange.end());
    return range;
}

int Weapon::GetMaxAttackRange() const {
    return static_cast<int>(GetAttackRange().size()) - 1;
}

float Weapon::GetEfficiencyAtDistance(HexCell*, int distance, HexCell*) const {
    int max = GetMaxAttackRange();
    if (max < 0) return 1;
    return distance >= 0 && distance <= max ? 1.0f : 0.0f;
}

bool Weapon::CanAttackThisDistance(HexCell* source, int dist, HexCell* targetCell) const {
    return GetEfficiencyAtDistance(source, dist, targetCell) > 0;
}

HexCell* Weapon::GetWeaponCell() const {
    if (WeaponBindType == EWeaponBindType::BindToOwner && Owner && Owner->Cell) return Owner->Cell;
    return WeaponCellWhenCreated;
}

int Weapon::GetAmmoCount() const {
    int ammo = ConfigLine ? ValueOr(ConfigLine->Ammo) : 0;
    return IsMultiAmmoWithEff ? ammo * ExtendFunc::ToInt(SelfEfficiency) : ammo;
}

int Weapon::GetDamageTimes() const {
    int ammo = GetAmmoCount();
    if (!ConfigLine || ConfigLine->SFEAmmoIndex.empty()) return ammo;
    int times = 0;
    for (const auto& index : ConfigLine->SFEAmmoIndex) {
        int e = ValueOr(index);
        if (e > 0 && e <= ammo) ++times;
    }
    return times;
}

Player* Weapon::GetWeaponMaster() const {
    if (WeaponBindType == EWeaponBindType::BindToOwner && Owner) return Owner->Owner;
    return Master;
}
