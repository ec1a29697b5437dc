// What the unit filter asks of a unit's movement, rank and parentage. Those come with the unit's own
// steps; until then a living unit may move and no rank is the last.
#include <algorithm>

#include "units/Unit.h"

namespace {
bool Holds(const std::vector<Unit::UnitHandle>& list, const Unit::UnitHandle& unit) {
    return unit && std::find(list.begin(), list.end(), unit) != list.end();
}
}  // namespace

bool Unit::GetCanMove() const { return !IsDead(); }

bool Unit::IsMaxMilitaryRank() const { return false; }

bool Unit::IsMyFather(const UnitHandle& unit) const { return Holds(FatherUnitList, unit); }

bool Unit::IsMyChild(const UnitHandle& unit) const { return Holds(ChildUnitList, unit); }
