#pragma once
// The unit information widget of the battle interface ("PanelBattleInfo/UnitInfo"); only its
// background, which places the keyword column to its left, is here so far.
#include "platform/engine/Component.h"

namespace platform {
class Image;
}

class UIUnitInfo : public platform::Component {
public:
    platform::Image* BG = nullptr;
};
