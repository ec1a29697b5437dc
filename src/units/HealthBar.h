#pragma once
// The health and shield bar above a unit. Its look comes with the bars; here it is bound to its unit.
#include "units/BaseUnitBar.h"

class HealthBar : public BaseUnitBar {
public:
    void Init(Unit* unit) { Owner = unit; }
};
