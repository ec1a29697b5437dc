// What the unit filter asks of a unit's movement. It comes with the movement actions; until then a
// living unit may move.
#include "units/Unit.h"

bool Unit::GetCanMove() const { return !IsDead(); }

