#pragma once
// A unit's event heard first by its owner's world enhancements, then by its own buffs.
#include <functional>
#include <string>

#include "units/Unit.h"

namespace EffectActions {

// The owner's world enhancements get [unit handle, none]; a unit that died in their reaction has no
// buffs left to hear it. `done` once, at once for a dead unit.
void TriggerOwnerThenUnit(const Unit::UnitHandle& unit, const std::string& name, std::function<void()> done);

}  // namespace EffectActions
