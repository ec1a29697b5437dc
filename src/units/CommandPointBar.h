#pragma once
// The bar of command point icons above a unit.
#include "units/BaseUnitBar.h"

class CommandPointBar : public BaseUnitBar {};
