#pragma once
// Fog of war over the battlefield, as the human side sees it. Until the fog tiles come, a cell
// carries its own fog flag: filling sets it, revealing a coordinate clears it, and a reveal by
// radius is only noted.
#include <functional>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/hexgrid/AxialCoordinates.h"

class FogSweeper;
class HexCell;

class FogOfWarManager : public Singleton<FogOfWarManager> {
public:
    struct Reveal {
        platform::hexgrid::AxialCoordinates Center;
        int Radius = 0;
        bool IsRefresh = false;
    };
    // Every reveal by radius asked for, in order.
    std::vector<Reveal> Reveals;

    void ClearFogInRadius(platform::hexgrid::AxialCoordinates center, int radius, bool isRefresh);
    void ClearFogAtCoor(platform::hexgrid::AxialCoordinates coor, bool isRefreshCameraMoveBorder);
    void ClearAllFog();
    // Clears the fog within `radius` of every cell, which leaves none; the radii asked are noted.
    void RevealAllMap(int radius);
    std::vector<int> MapReveals;
    // Uncovers a fogged cell of a mine-killer stage, flooding through empty ones; finishCall may be none.
    void RevealMineCell(HexCell* target, std::function<void()> finishCall);
    // Covers every cell, then calls back.
    void FillFog(std::function<void()> callback);
    // The tile under a world position; none while there is no fog grid.
    FogSweeper* GetSweeper(platform::Vector3 worldPos) const;

private:
    friend class Singleton<FogOfWarManager>;
    FogOfWarManager() = default;
};
