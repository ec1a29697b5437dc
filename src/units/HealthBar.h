#pragma once
// The health and shield bar above a unit. Its look comes with the bars; here it is bound to its unit.
#include "units/BaseUnitBar.h"

class HealthBar : public BaseUnitBar {
public:
    void Init(Unit* unit) { Owner = unit; }
    // Redraw after a change; the approach bars snap when isInstant. The bar's look comes later.
    void RefreshHealth(bool isInstant) { (void)isInstant; }
    void RefreshShield(bool isInstant) { (void)isInstant; }
};
