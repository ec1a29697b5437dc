#pragma once
// The fog of war over the battlefield as the human side sees it. Until the fog tiles come, a cell
// carries its own fog flag and revealing a coordinate clears the flag of the cell standing there.
#include "core/Singleton.h"
#include "platform/hexgrid/AxialCoordinates.h"

class FogOfWarManager : public Singleton<FogOfWarManager> {
public:
    void ClearFogAtCoor(platform::hexgrid::AxialCoordinates coor, bool isRefreshCameraMoveBorder);
    void ClearAllFog();

private:
    friend class Singleton<FogOfWarManager>;
    FogOfWarManager() = default;
};
