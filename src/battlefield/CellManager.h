#pragma once
// The owner of all battlefield cells and the queries that find them: by coordinate or position, by
// flag, by geometry (rings, discs, shapes, rays) and by nearest tactical location. Every walk
// follows the order in which the cells were created.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battlefield/CellWalkTable.h"
#include "core/Singleton.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"
#include "platform/hexgrid/AxialCoordinates.h"
#include "platform/hexgrid/CoordinateMap.h"

class HexCell;
struct PathCostField;
struct PathDistances;
struct PathSweepScratch;
class PathFindStruct;
class Player;
class StringIntPair;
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

    // ---- paths and ranges ----
    // Stepping into b: +infinity when b is missing or b's pass cost for the side forbids it.
    float GetHexCost(Player* player, HexCell* a, HexCell* b, bool isIgnoreUnit,
                     bool isIgnoreObsolutelyImpassableUnit) const;
    float GetHexCost(Player* player, AxialCoordinates a, AxialCoordinates b, bool isIgnoreUnit,
                     bool isIgnoreObsolutelyImpassableUnit) const;
    // As GetHexCost, but any unit on b forbids it.
    float GetHexCostEmptyOnly(Player* player, HexCell* a, HexCell* b, bool isIgnoreUnit,
                              bool isIgnoreObsolutelyImpassableUnit) const;
    float GetHexCostEmptyOnly(Player* player, AxialCoordinates a, AxialCoordinates b, bool isIgnoreUnit,
                              bool isIgnoreObsolutelyImpassableUnit) const;
    // The step costs into every cell of path; +infinity for none or an empty one.
    float CalculatePathCost(Player* player, HexCell* start, const std::vector<HexCell*>* path, bool isIgnoreUnit,
                            bool isIgnoreObsolutelyImpassableUnit) const;
    // Always a record; a path around units is taken over one through them when it is no longer.
    std::shared_ptr<PathFindStruct> PathFind(Player* player, HexCell* start, HexCell* end, bool isIgnoreUnit,
                                             bool isIgnoreObsolutelyImpassableUnit) const;
    int GetPathFindDistance(Player* player, HexCell* a, HexCell* b, bool isIgnoreUnit,
                            bool isIgnoreObsolutelyImpassableUnit) const;
    // GetPathFindDistance from `from` to every cell of the field at once, in one sweep where that
    // gives the same numbers (whole pass costs from 1 up), pair by pair where it may not.
    void GetPathFindDistancesFrom(Player* player, HexCell* from, bool isIgnoreUnit,
                                  bool isIgnoreObsolutelyImpassableUnit, PathDistances& out) const;
    // As above over a copy of the field read before, when nothing it holds has changed since.
    void GetPathFindDistancesFrom(const PathCostField& field, Player* player, HexCell* from, bool isIgnoreUnit,
                                  bool isIgnoreObsolutelyImpassableUnit, PathDistances& out) const;
    // The copy of the field that the sweeps read.
    void ReadPathCostField(Player* player, bool isIgnoreUnit, bool isIgnoreObsolutelyImpassableUnit,
                           PathCostField& out) const;
    // The nearest listed cell by path distance to cell; targetCell is left alone when none has one.
    int GetDistanceBetweenCellAndCells(Player* player, const std::vector<HexCell*>& cells, HexCell* cell,
                                       HexCell*& targetCell, bool isIgnoreUnit,
                                       bool isIgnoreObsolutelyImpassableUnit) const;
    int GetDistanceBetweenMyBaseline(Player* player, HexCell* cell, HexCell*& targetCell, bool isIgnoreUnit,
                                     bool isIgnoreObsolutelyImpassableUnit) const;
    int GetDistanceBetweenOpponentBaseline(Player* player, HexCell* cell, HexCell*& targetCell, bool isIgnoreUnit,
                                           bool isIgnoreObsolutelyImpassableUnit) const;
    int GetDistanceBetweenMyPylon(Player* player, HexCell* cell, HexCell*& targetCell, bool isIgnoreUnit,
                                  bool isIgnoreObsolutelyImpassableUnit) const;
    int GetDistanceBetweenOpponentPylon(Player* player, HexCell* cell, HexCell*& targetCell, bool isIgnoreUnit,
                                        bool isIgnoreObsolutelyImpassableUnit) const;
    // The cells of the pylons among a side's own units and among its opponents', in unit order:
    // the lists the two pylon distances measure to.
    std::vector<HexCell*> GetPylonCellsOfMyUnits(Player* player) const;
    std::vector<HexCell*> GetPylonCellsOfOpponentUnits(Player* player) const;
    // Whether a walk from a ends on b.
    bool CanReach(Player* player, HexCell* a, HexCell* b) const;
    bool IsPlayerCanReachOpponentBaselineFromMyBaseline(Player* player) const;
    // None when nothing qualifies (steps of 0 or less among others). A walk never enters fog or an
    // impassable unit's cell; a teleport ignores fog.
    std::unique_ptr<std::vector<HexCell*>> GetPossibleMoveCells(Player* player, HexCell* hexCell, int steps,
                                                                bool isTeleport) const;
    std::unique_ptr<std::vector<HexCell*>> GetPossibleMoveCells(Unit* unit) const;
    // The cells the unit's first weapon reaches, the unit's own cell left out.
    std::vector<HexCell*> GetAttackRangeCells(Unit* unit) const;
    // The cells of the units it could attack now, one entry per way it finds them; none when nobody.
    std::unique_ptr<std::vector<HexCell*>> GetPossibleAttackCells(Unit* unit, bool isIgnoreAttackPoint,
                                                                  bool isIgnoreDisarmed) const;

    // A path search takes at most this many cells.
    static constexpr int PathSearchIterations = 10000;

    // ---- building the battlefield ----
    // The coordinate lists a battlefield row gives before its cells exist.
    struct FieldLayout {
        std::vector<AxialCoordinates> Cells, PlayerPylons, OpponentPylons, PlayerBaseline, OpponentBaseline,
            MiraclePool;
        int TacticalLocationCount = 0;
    };
    // Builds one battlefield row into the battle, pausing a frame at a time while placed units and
    // world enhancements finish. Cells that stand already keep their row, flags and units. A stopped
    // build keeps what it made and calls neither callback.
    platform::Routine Co_ExpandCells(std::string battleFields, std::vector<std::shared_ptr<StringIntPair>> miraclesSet,
                                     std::function<void()> allCellsOKCallback, std::function<void()> finishCallback);
    // A new field: a winding strip from (0, 0) over `distance` thickened by `passes` of growth, with
    // both bases, both baselines and the miracle pool, all turned by `rotation`. distance >= 1.
    static FieldLayout GenerateRandomField(int distance, int passes, float chance, float tacticalShare, int rotation,
                                           bool isMiracleInPlayerBaseline, bool isMiracleInOpponentBaseline);
    // New coordinates grown around the standing cells, away from the pylons; only Cells and the count.
    FieldLayout GrowRandomField(int passes, float chance, float tacticalShare) const;
    // The pool template of the cells the shipped cell rows name.
    static void RegisterTemplates();
    // The gaps of a shape enclosed on all six sides, in the order they were first met.
    static std::vector<AxialCoordinates> FillHoles(const std::vector<AxialCoordinates>& shape);

private:
    friend class Singleton<CellManager>;
    CellManager() = default;
    template <class Pred>
    std::vector<HexCell*> CellsWhere(Pred pred) const;
    std::vector<HexCell*> PylonCellsOf(int ownership) const;
    // The walk data of the standing cells and fog, current at the time of the call.
    const CellWalkTable& WalkTable() const;
    int m_waitingFactor = -1;
    mutable CellWalkTable m_walk;
    // The buffers of the distance sweeps, kept from sweep to sweep.
    mutable std::shared_ptr<PathSweepScratch> m_sweep;
    PathSweepScratch& SweepScratch() const;
};
