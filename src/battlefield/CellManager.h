#pragma once
// The owner of all battlefield cells and the queries that find them: by coordinate or position, by
// flag, by geometry (rings, discs, shapes, rays) and by nearest tactical location. Every walk
// follows the order in which the cells were created.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/hexgrid/AxialCoordinates.h"
#include "platform/hexgrid/CoordinateMap.h"

class HexCell;
class Player;
class Unit;

class CellManager : public Singleton<CellManager> {
public:
    using AxialCoordinates = platform::hexgrid::AxialCoordinates;
    using CellMap = platform::hexgrid::CoordinateMap<HexCell*>;

    platform::hexgrid::HexGrid* HexGrid = nullptr;
    const platform::hexgrid::HexLayoutCalculator* Calculator = nullptr;
    // None until a battlefield is built, and again after InitBattleFieldCells.
    std::unique_ptr<CellMap> AllCells;
    std::vector<HexCell*> SelectAreaCells;
    // Swings between 0 and 1; cells blend their image colours with it.
    float ImageColorBlinkTimer = 0;
    int ImageColorBlinkTimerFactor = 1;

    // Set-up step, run by the battle manager's; there is nothing to prepare before a battlefield.
    void Awake() {}
    // The frame step: the blink timer.
    void Update();
    // The batch size of the computer sides' grading loops, read once from the settings.
    int WaitingFactor();

    void InitBattleFieldCells();

    HexCell* GetCell(AxialCoordinates c) const;
    HexCell* GetCell(int x, int y) const { return GetCell(AxialCoordinates{x, y}); }
    HexCell* GetCell(platform::Vector2 v) const;
    HexCell* GetCellByWorldPos(platform::Vector3 pos) const;
    HexCell* GetCellByWorldPos(float x, float y, float z) const { return GetCellByWorldPos({x, y, z}); }
    HexCell* GetCenterCellInBattleField() const;

    std::vector<HexCell*> GetTacticalLocationList() const;
    std::vector<HexCell*> GetPlayerBaseLine() const;
    std::vector<HexCell*> GetOpponentBaseline() const;
    std::vector<HexCell*> GetPlayerPylonCells() const;
    std::vector<HexCell*> GetOpponentPylonCells() const;
    // A side's own cells; the neutral side counts as the opponent's.
    std::vector<HexCell*> GetPlayerBaseline(Player* player) const;
    std::vector<HexCell*> GetOpponentOfPlayerBaseline(Player* player) const;
    std::vector<HexCell*> GetPlayerPylonCells(Player* player) const;
    std::vector<HexCell*> GetOpponentOfPlayerPylonCells(Player* player) const;

    static int GetDirectDistance(const HexCell* a, const HexCell* b);
    static platform::Vector3 GetCenterPosAmongCells(const std::vector<HexCell*>* cells);

    // Radius 0 or less: the centre itself, whatever it is.
    std::vector<HexCell*> GetCellsInRing(HexCell* center, int radius) const;
    std::vector<HexCell*> GetCellsInMinMaxRing(HexCell* center, int minR, int maxR) const;
    std::vector<HexCell*> GetCellsInRadius(HexCell* center, int radius) const;
    std::vector<HexCell*> GetAllCellsSortingByNearerDistance(HexCell* center) const;
    // A missing cell ends the walk with isEndWithNullCell, else it is skipped.
    std::vector<HexCell*> GetCustomShape(HexCell* center, const std::vector<platform::Vector2>& shapes, int axis,
                                         bool isEndWithNullCell) const;
    std::vector<HexCell*> GetRay(HexCell* center, int direction, int length, bool isEndWithNullCell) const;

    // By axis steps of 60 degrees; axis % 6 of 0 or below leaves the coordinate as it is.
    static AxialCoordinates RotateCoordinate(AxialCoordinates c, int axis);
    static AxialCoordinates RotateCoordinate(platform::Vector2 v, int axis);
    static std::vector<platform::Vector2> RotateCoordinates(const std::vector<platform::Vector2>* coordinates, int axis);
    static std::vector<AxialCoordinates> RotateCoordinates(const std::vector<AxialCoordinates>* coordinates, int axis);
    static std::vector<platform::Vector2> RotateCoordinatesToVectors(const std::vector<AxialCoordinates>* coordinates,
                                                                     int axis);

    // dist is always written: the distance found, or the largest int when none qualifies.
    HexCell* GetNearestTacticsLocation(HexCell* cell, std::optional<bool> isPassable, int& dist,
                                       bool isIncludeSelf) const;

    void SetSelectorSelectArea(Player* player, HexCell* center, Unit* attacker, const std::string& selectorID,
                               bool isShow);
    void RemoveAllSelectorSelectArea();

private:
    friend class Singleton<CellManager>;
    CellManager() = default;
    template <class Pred>
    std::vector<HexCell*> CellsWhere(Pred pred) const;
    std::vector<HexCell*> PylonCellsOf(int ownership) const;
    int m_waitingFactor = -1;
};
