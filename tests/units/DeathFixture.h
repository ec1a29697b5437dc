#pragma once
// Units that can die on the small damage battlefield, with buffs that act on an event, and the
// world-enhancement and buff events of killing, killing another and removal picked out of the log.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/tables/UnitWeaponTables.h"
#include "units/DamageFixture.h"
#include "units/UnitManager.h"

namespace units_test {

// A buff on the unit that runs `act` each time it hears the event.
inline void OnEvent(Unit* unit, const std::string& event, std::function<void()> act) {
    auto row = std::make_shared<ItemConfigBuff>();
    row->ID = "actor";
    auto entry = std::make_shared<EventTriggerEffects>();
    entry->EventName = MyString::From(event);
    row->EventTriggerEffects.push_back(entry);
    auto buff = std::make_shared<Buff>(unit->Pointer, row->ID);
    buff->ConfigLine = row;
    buff->StackCount.GetValue(1);  // an instance without stacks runs no entries
    buff->EventOnBuffTrigger.push_back([event, act](const std::string& e) {
        if (e == event) act();
    });
    unit->BuffContainer->BuffList.push_back(buff);
}

class DeathFixture : public DamageFixture {
protected:
    void SetUp() override {
        DamageFixture::SetUp();
        UnitManager::RegisterTemplates();
    }

    // Damage through the whole chain as a weapon hit deals it; returns the completions.
    static int Hit(Unit* target, int delta, Unit* attacker, Player* caster) {
        int calls = 0;
        target->Damage(delta, false, attacker, caster, false, [&calls] { ++calls; }, false, false, "-", false, true);
        return calls;
    }

    // The log's entries about killing and removal, in order.
    std::vector<std::string> DeathLog() const {
        std::vector<std::string> out;
        for (const auto& e : log)
            if (e.find("Killed") != std::string::npos || e.find("Removed") != std::string::npos) out.push_back(e);
        return out;
    }

    static bool IsOnField(Unit* unit, HexCell* cell) {
        return unit->Cell == cell && cell->GetUnit() == unit && !unit->IsDead();
    }
};

}  // namespace units_test
