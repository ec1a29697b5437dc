#pragma once
// The unit detail panel "PanelUnitInfo"; only opening it for a unit is here so far.
#include "ui/UIPanelBase.h"

class Unit;

class UIPanelUnitInfo : public UIPanelBase<UIPanelUnitInfo> {
public:
    Unit* ShowingUnit = nullptr;

    // Fills the panel for the unit (tabs reset when `isInitTabs`) and shows it.
    void ShowWithUnit(Unit* unit, bool isInitTabs) {
        (void)isInitTabs;
        ShowingUnit = unit;
        Show();
    }
};
