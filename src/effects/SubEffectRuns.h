#pragma once
// What the group actions of a cell and the link and relative actions of a unit share: picking units
// around a cell, checking the ids a row names, running a sub-effect row on a unit and waiting for it,
// and running an action's own steps as a routine that stops with its execution.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/MyString.h"
#include "effects/Effect.h"
#include "effects/EffectActions.h"
#include "platform/engine/Routine.h"

namespace SubEffectRuns {
using Context = EffectActions::ActionContext;
using Done = std::function<void()>;
using UnitHandles = std::vector<Unit::UnitHandle>;

// The entry of a list cell, empty past its end.
std::string Entry(const std::vector<MyStringPtr>& list, std::size_t index);

// The units that the selector picks around the cell and the filter keeps, in filter order; none
// when either id is unknown.
UnitHandles PickUnits(const Context& c, std::string_view field, const std::string& selectorID,
                      const std::string& filterID);
// The cells that the selector picks around the cell; none when the id is unknown.
std::vector<HexCell*> PickCells(const Context& c, std::string_view field, const std::string& selectorID);

// The row's on-unit step on the unit, joined to the execution; none for the row naming the acting
// row itself (written to the error log with the unit's object name) or a row the table lacks.
Effect::StepHandle StartGroupEffect(const Context& c, const std::string& id, const Unit::UnitHandle& unit);
// The row's step by its target type on a related unit: to-player, on the unit, or at its cell;
// none when that cell is gone.
Effect::StepHandle StartRelativeEffect(const Context& c, const std::string& id, const Unit::UnitHandle& unit);

// Waits until the started step has ended; at once without one.
platform::WaitUntil Ended(const Effect::StepHandle& step);

// Starts the action's routine on the execution's host, joined so that stopping the execution stops
// it; `done` at once when there is no host.
void RunJoined(const Context& c, platform::Routine (*routine)(Context, Done), Done done);

}  // namespace SubEffectRuns
