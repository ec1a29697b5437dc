#pragma once
// The bar of a unit's buff icons. Its look comes with the bars; here it is bound to its unit.
#include "units/BaseUnitBar.h"

class BuffBar : public BaseUnitBar {
public:
    void Init(Unit* unit) { Owner = unit; }
};
