#pragma once
// One tile of the fog grid: shown (clear) while its coordinate is revealed to the human side,
// black while fogged.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/hexgrid/AxialCoordinates.h"

class HexCell;
class Player;
namespace platform {
class SpriteRenderer;
}

class FogSweeper : public platform::Component {
public:
    platform::SpriteRenderer* Renderer = nullptr;
    platform::Color ShowColor = platform::Color::white();
    platform::hexgrid::AxialCoordinates Coordinates;
    bool IsActive = false;

    // Starts black and hidden, then shows itself.
    void Init(platform::hexgrid::AxialCoordinates coor);
    void Show(bool isRefreshCameraMoveBorder);
    void Hide(bool isRefreshCameraMoveBorder, bool isSendMessage);
    bool IsShow() const;
    // The battlefield cell under the tile, for the human side only.
    HexCell* GetHoveringCell(Player* seePlayer) const;
    bool IsHoveringCell(Player* seePlayer) const { return GetHoveringCell(seePlayer) != nullptr; }
    void RefreshMoveBorder() const;

protected:
    bool WantsFrameCalls() const override { return false; }
    // Whether the tile shows follows its object's activity: walks that copied the fog must hear it.
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void Paint(platform::Color color);
};
