#pragma once
// Units with health and shield on a small battlefield, warhead rows made in code, and a log of the
// world-enhancement events the sides raise and the buff events the units' buffs hear.
#include <memory>
#include <string>
#include <vector>

#include "battlefield/BattlefieldFixture.h"
#include "data/MyFloat.h"
#include "data/cells/EventTriggerEffects.h"
#include "data/cells/UnitDefenceProperties.h"
#include "data/cells/UnitOffenceProperties.h"
#include "data/tables/CardTables.h"
#include "data/tables/UnitWeaponTables.h"
#include "effects/Buff.h"
#include "units/Durable.h"

namespace units_test {

struct WarheadRatios {
    float Friend = 1, Enemy = 1, Neutral = 1;
    bool CanCrit = false, CanDrainLife = false;
};

class DamageFixture : public battlefield_test::BattlefieldFixture {
protected:
    void SetUp() override {
        BattlefieldFixture::SetUp();
        BuildField(2);
    }

    // A unit with a row health of 10 and no defence.
    Unit* MakeUnit(const std::string& name, Player* owner, HexCell* cell, int health, int shield = 0) {
        Unit* unit = AddUnit(name, owner, cell);
        unit->ConfigLine->Health = MyInt::From(10);
        unit->Health = std::make_unique<Durable>(std::max(health, 10));
        unit->Health->SetValue(health);
        unit->Shield = std::make_unique<Durable>(100);
        unit->Shield->SetValue(shield);
        unit->OffenceProperties->SetDefault(unit, 0);
        unit->DefenceProperties->Owner = unit;
        unit->DefenceProperties->Multiplier = MyFloat::From(1);
        return unit;
    }

    static void AddWarhead(const std::string& id, const WarheadRatios& r) {
        auto row = std::make_shared<ItemConfigWarhead>();
        row->ID = id;
        row->RatioToFriend = MyFloat::From(r.Friend);
        row->RatioToEnemy = MyFloat::From(r.Enemy);
        row->RatioToNeutral = MyFloat::From(r.Neutral);
        row->IsCanCriticalStrike = MyBool::From(r.CanCrit);
        row->IsCanDrainLife = MyBool::From(r.CanDrainLife);
        ConfigManager::Instance().GetConfig<ConfigWarhead>()->AddItemConfig(id, row);
    }

    // A buff row that stacks without limit.
    static void AddBuffRow(const std::string& id) {
        auto row = std::make_shared<ItemConfigBuff>();
        row->ID = id;
        row->CanStack = MyBool::From(true);
        row->MaxStackCount = MyInt::From(99);
        ConfigManager::Instance().GetConfig<ConfigBuff>()->AddItemConfig(id, row);
    }

    // Gives the unit a buff that hears exactly these events and notes them as "buff(<unit>):<event>".
    void HearEvents(Unit* unit, const std::vector<std::string>& names) {
        auto row = std::make_shared<ItemConfigBuff>();
        row->ID = "listener";
        for (const auto& name : names) {
            auto entry = std::make_shared<EventTriggerEffects>();
            entry->EventName = MyString::From(name);
            row->EventTriggerEffects.push_back(entry);
        }
        auto buff = std::make_shared<Buff>(unit->Pointer, row->ID);
        buff->ConfigLine = row;
        buff->StackCount.GetValue(1);  // an instance without stacks runs no entries
        std::string who = unit->gameObject()->name();
        buff->EventOnBuffTrigger.push_back([this, who](const std::string& e) { log.push_back("buff(" + who + "):" + e); });
        unit->BuffContainer->BuffList.push_back(buff);
    }
};

}  // namespace units_test
