#pragma once
// The fog over a cell as the human side sees it: a haze above the cell and whatever stands on it,
// shown while the cell is covered by fog and the battle shows its fog (the fog overlay's camera is
// on), faded with the scene's fog factor.
#include "platform/engine/Component.h"

namespace platform {
class MeshRenderer;
}
class HexCell;

class CellFogLook : public platform::Component {
public:
    HexCell* Cell = nullptr;
    platform::MeshRenderer* Haze = nullptr;

    // Just above the tallest unit, so it hides them with little parallax; drawn after the borders.
    static constexpr float HazeHeight = 0.45f;
    static constexpr int HazeSortingOrder = 100;

    void Refresh();

protected:
    void LateUpdate() override { Refresh(); }
    bool WantsFrameCalls() const override { return true; }
};
