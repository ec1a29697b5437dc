#pragma once
// The text that pops up above a unit when a buff is attached to it. Its look comes with the bars; here it is bound to its unit.
#include "units/BaseUnitBar.h"

class BuffAttachTextBar : public BaseUnitBar {
public:
    void Init(Unit* unit) { Owner = unit; }
};
