#pragma once
// The event pair a moving unit raises: its side's world enhancements with (unit, none, other, none),
// then, once they are done, its own buffs with (other, none). A unit gone by the buff step skips it.
#include <any>
#include <functional>
#include <string>

#include "battle/Player.h"
#include "units/Unit.h"

namespace unit_events {

inline void RaisePair(Unit* unit, const std::string& name, std::any other, std::function<void()> next) {
    Unit::UnitHandle self = unit->Pointer;
    auto buffs = [self, name, other, next] {
        if (!self || !self->Target) {
            if (next) next();
            return;
        }
        self->Target->TriggerBuff(name, next, {other, std::any()});
    };
    if (!unit->Owner) return buffs();
    unit->Owner->TriggerWorldEnhancement(name, buffs, {std::any(self), std::any(), other, std::any()});
}

}  // namespace unit_events
