#pragma once
// The bar of a unit's buff icons. Its look comes with the bars; here it is bound to its unit.
#include "units/BaseUnitBar.h"

class Buff;

class BuffBar : public BaseUnitBar {
public:
    void Init(Unit* unit) { Owner = unit; }
    // An icon when the row shows on the bar, and the attached text.
    void AddNewBuff(Buff* buff);
    // The icon is found by the instance's count before the change.
    void AddBuffStacks(Buff* buff);
    void RemoveBuffStack(Buff* buff);
    void RemoveBuffIcon(Buff* buff);
};
