#pragma once
// Fog of war over the battlefield, as the human side sees it: a second hex grid on the scene's fog
// layer with one tile per revealed coordinate. A coordinate without a tile, or with a hidden one,
// is fogged. Tiles are made on the first reveal and kept from battle to battle.
#include <functional>
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/hexgrid/AxialCoordinates.h"
#include "platform/hexgrid/CoordinateMap.h"

class FogSweeper;
class HexCell;
class Player;
namespace platform {
class GameObject;
namespace hexgrid {
class HexGrid;
class HexLayoutCalculator;
}  // namespace hexgrid
}  // namespace platform

class FogOfWarManager : public Singleton<FogOfWarManager> {
public:
    using AxialCoordinates = platform::hexgrid::AxialCoordinates;
    using SweeperMap = platform::hexgrid::CoordinateMap<FogSweeper*>;

    platform::hexgrid::HexGrid* HexGrid = nullptr;
    const platform::hexgrid::HexLayoutCalculator* Calculator = nullptr;
    // None until the first fill.
    std::unique_ptr<SweeperMap> AllFogSweeper;

    // The first call takes the tiles already under the fog layer as they are; later calls hide all.
    void FillFog(std::function<void()> finishCall);
    // Nothing before the first fill.
    void ClearFogAtCoor(AxialCoordinates coor, bool isRefreshCameraMoveBorder);
    void CreateFogAtCoor(AxialCoordinates coor, bool isRefreshCameraMoveBorder);
    void ClearAllFog();
    void ClearFogInRadius(AxialCoordinates center, int radius, bool isRefresh);
    void ClearFogInCustomShape(AxialCoordinates center, const std::vector<platform::Vector2>& shape, int axis,
                               bool isRefresh);
    void ClearFogInRay(AxialCoordinates center, int length, int dir, bool isRefresh);
    // Clears every cell and a margin of borderRadius around the battlefield.
    void RevealAllMap(int borderRadius);

    static std::vector<AxialCoordinates> GetCoorInRadius(AxialCoordinates center, int radius);
    static std::vector<AxialCoordinates> GetCoorInRing(AxialCoordinates center, int radius);
    static std::vector<AxialCoordinates> GetCustomShape(AxialCoordinates center,
                                                        const std::vector<platform::Vector2>& shape, int axis);
    // Starts at the center itself.
    static std::vector<AxialCoordinates> GetRay(AxialCoordinates center, int dir, int length);

    FogSweeper* GetSweeper(AxialCoordinates coor) const;
    // The sweepers while the fog is bound to a live grid, else none: what GetSweeper looks in, for
    // a search over many cells to read once.
    const SweeperMap* BoundSweepers() const;
    FogSweeper* GetSweeper(platform::Vector3 worldPos) const;
    // None without a fog grid.
    std::optional<AxialCoordinates> GetCoorInWorldPos(platform::Vector3 worldPos) const;

    // The mine-killer flood fill: the human side waits while cells open one after another.
    void RevealMineCell(HexCell* target, std::function<void()> finishCall);
    platform::Routine Co_RevealMineCell(HexCell* target, Player* seePlayer, std::function<void()> finishCall);

    // The tile template; registered on the first fill when missing.
    static void RegisterTemplates();

private:
    friend class Singleton<FogOfWarManager>;
    FogOfWarManager() = default;
    bool IsBound() const;

    // The grid's object, so a reloaded scene binds its new fog layer instead of a gone one.
    platform::Weak<platform::GameObject> m_gridObject;
};
