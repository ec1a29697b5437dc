#pragma once
// The health and shield bar above a unit. Its look comes with the bars; here it is bound to its unit.
#include <string>

#include "units/BaseUnitBar.h"

namespace platform {
class Label;
}

class HealthBar : public BaseUnitBar {
public:
    // The number over the bar; none until the bar's look is built.
    platform::Label* Number = nullptr;

    void Init(Unit* unit) { Owner = unit; }
    // Redraw after a change; the approach bars snap when isInstant. The bar's look comes later.
    void RefreshHealth(bool isInstant) { (void)isInstant; }
    void RefreshShield(bool isInstant) { (void)isInstant; }
    // Health plus offset within its bounds, then the shield in brackets when there is any; empty
    // without an owner.
    std::string GetHPText(int offset) const;
};
