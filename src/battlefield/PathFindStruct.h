#pragma once
// One path: found by the cell manager or given by a caller, and kept by the move that walks it.
#include <memory>
#include <vector>

class HexCell;
class Player;

class PathFindStruct {
public:
    HexCell* Start = nullptr;
    // The cell asked for, or the last cell of a given path.
    HexCell* End = nullptr;
    // The cells to enter in order. A found path stops short of End when the search did not arrive.
    std::vector<HexCell*> Path;
    // The step costs of every cell of Path; +infinity for an empty Path.
    float PathCost = 0;
    // What the move following this path has spent so far.
    float ReallyPathCost = 0;
    bool IsArrived = false;

    // Start and End are the list's ends, and the first cell's step cost counts too.
    static std::shared_ptr<PathFindStruct> CreateWithCustomPath(Player* player, std::vector<HexCell*> path,
                                                                bool isIgnoreUnit,
                                                                bool isIgnoreObsolutelyImpassableUnit);
    // The largest int for +infinity, else the cost rounded up.
    int GetPathCostInt() const;
};
