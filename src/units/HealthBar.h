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

    void Init(Unit* unit) {
        Owner = unit;
        IsShowHPText = false;
    }
    // Redraw after a change; the approach bars snap when isInstant. The bar's look comes later.
    void RefreshHealth(bool isInstant) { (void)isInstant; }
    void RefreshShield(bool isInstant) { (void)isInstant; }
    // Whether the number shows the health text; the unit switches it as the pointer meets its cell.
    bool IsShowHPText = false;
    void ShowHPText(bool isShow) {
        IsShowHPText = isShow;
        RefreshHealth(false);
    }
    // Health plus offset within its bounds, then the shield in brackets when there is any; empty
    // without an owner.
    std::string GetHPText(int offset) const;
};
