#pragma once
// Fog of war over the battlefield, as the human side sees it. The fog grid itself comes with the
// fog of war; until then no tile exists and every reveal is only noted.
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/hexgrid/AxialCoordinates.h"

class FogSweeper;

class FogOfWarManager : public Singleton<FogOfWarManager> {
public:
    struct Reveal {
        platform::hexgrid::AxialCoordinates Center;
        int Radius = 0;
        bool IsRefresh = false;
    };
    // Every reveal asked for, in order.
    std::vector<Reveal> Reveals;

    void ClearFogInRadius(platform::hexgrid::AxialCoordinates center, int radius, bool isRefresh);
    // The tile under a world position; none while there is no fog grid.
    FogSweeper* GetSweeper(platform::Vector3 worldPos) const;

private:
    friend class Singleton<FogOfWarManager>;
    FogOfWarManager() = default;
};
