#pragma once
// A battlefield of radius 3 with units that carry hand-made weapon rows, and the effects their
// shots start, named by the unit standing on the target cell.
#include <memory>
#include <string>
#include <vector>

#include "battlefield/BattlefieldFixture.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/EffectManager.h"
#include "units/CommandPoint.h"
#include "units/Durable.h"
#include "units/Unit.h"
#include "units/Weapon.h"

namespace units_test {

class WeaponFixture : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        UseDataFolder(WeaponDataFolder());
        BuildField(3);
    }

    // Relative to the fixtures of either test folder that uses it.
    static std::string WeaponDataFolder() { return "../../units/fixtures/weapons"; }

    // A row that starts "effect_hit" on the target cell with factor 1.
    static std::shared_ptr<ItemConfigWeapon> Row(const std::vector<float>& range, int ammo = 1) {
        auto row = std::make_shared<ItemConfigWeapon>();
        row->ID = "weapon_test";
        for (float e : range) row->AttackRange.push_back(MyFloat::From(e));
        row->AttackRangeEfficiencyFactor = MyFloat::From(1);
        row->Ammo = MyInt::From(ammo);
        row->Selector = MyString::From("sel");
        row->Effect = MyString::From("effect_hit");
        return row;
    }

    // A unit with health and, unless told otherwise, one attack command point.
    Unit* Ship(const std::string& name, Player* owner, HexCell* cell, int health = 10, bool hasAttackPoint = true) {
        Unit* unit = AddUnit(name, owner, cell);
        unit->Health = std::make_unique<Durable>(health);
        if (hasAttackPoint) unit->CommandPointList.push_back(std::make_shared<CommandPoint>("cp_attack"));
        return unit;
    }

    static std::shared_ptr<Weapon> Arm(Unit* unit, std::shared_ptr<ItemConfigWeapon> row) {
        auto weapon = std::make_shared<Weapon>();
        weapon->ConfigLine = std::move(row);
        weapon->Owner = unit;
        weapon->Master = unit ? unit->Owner : nullptr;
        if (unit) unit->WeaponList.push_back(weapon);
        return weapon;
    }

    // The unit on the target cell of every effect started so far, oldest first (executions stay
    // listed until the frame after they finished).
    static std::vector<std::string> Hits() {
        std::vector<std::string> hits;
        for (const auto& e : EffectManager::Instance().Effects) {
            Unit* unit = e->TargetCell ? e->TargetCell->GetUnit() : nullptr;
            hits.push_back(unit ? unit->gameObject()->name() : "no unit");
        }
        return hits;
    }
};

}  // namespace units_test
