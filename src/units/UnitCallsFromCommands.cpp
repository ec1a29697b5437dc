// What the side commands ask of a unit before the selection and movement steps give it.
#include "units/Unit.h"

bool Unit::SetSelect(Player*) {
    return true;
}

void Unit::SetDeselect(Player*) {}
