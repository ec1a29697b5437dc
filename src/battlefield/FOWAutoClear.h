#pragma once
// Reveals a radius around a moving object whenever it reaches a new fog coordinate.
#include <optional>

#include "platform/engine/Component.h"
#include "platform/hexgrid/AxialCoordinates.h"

class FOWAutoClear : public platform::Component {
public:
    bool IsActive = true;
    int Radius = 0;
    // The coordinate last revealed around.
    std::optional<platform::hexgrid::AxialCoordinates> HoveringCell;

protected:
    void Update() override;
    void OnDisable() override { HoveringCell.reset(); }
    bool WantsFrameCalls() const override { return true; }
};
