#pragma once
// The bar of a unit's property icons. Its look comes with the bars; here it is bound to its unit.
#include "units/BaseUnitBar.h"

class PropertyBar : public BaseUnitBar {
public:
    void Init(Unit* unit) { Owner = unit; }
};
