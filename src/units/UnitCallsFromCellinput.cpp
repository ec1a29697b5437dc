// What the cell input asks of the unit selection before it comes.
#include "units/Unit.h"

void Unit::SetOutlineInHovering(bool) {}
