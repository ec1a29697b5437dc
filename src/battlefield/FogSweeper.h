#pragma once
// One tile of the fog grid: shown while its coordinate is revealed to the human side.
#include "platform/engine/Component.h"
#include "platform/hexgrid/AxialCoordinates.h"

class FogSweeper : public platform::Component {
public:
    platform::hexgrid::AxialCoordinates Coordinates;
    bool IsActive = false;

    bool IsShow() const { return IsActive; }

protected:
    bool WantsFrameCalls() const override { return false; }
};
