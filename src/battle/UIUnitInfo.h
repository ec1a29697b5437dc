#pragma once
// The unit information widget of the battle interface ("PanelBattleInfo/UnitInfo"); so far it only
// keeps the unit it shows and its background, which places the keyword column to its left.
#include "platform/engine/Component.h"

namespace platform {
class Image;
}
class Unit;

class UIUnitInfo : public platform::Component {
public:
    platform::Image* BG = nullptr;
    Unit* ShowingUnit = nullptr;

    // Shows the widget for the unit.
    void Init(Unit* unit);
    void Hide();
};
