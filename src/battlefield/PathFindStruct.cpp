/*
 * Wraps a ready list of cells as a path and turns path costs into whole numbers. The list is taken
 * as arrived without a search, and the cell manager prices it.
 */
#include "battlefield/PathFindStruct.h"

#include <cmath>
#include <limits>

#include "battlefield/CellManager.h"

std::shared_ptr<PathFindStruct> PathFindStruct::CreateWithCustomPath(Player* player, std::vector<HexCell*> path,
                                                                     bool isIgnoreUnit,
                                                                     bool isIgnoreObsolutelyImpassableUnit) {
    auto result = std::make_shared<PathFindStruct>();
    result->IsArrived = true;
    if (!path.empty()) {
        result->Start = path.front();
        result->End = path.back();
    }
    result->Path = std::move(path);
    // Start is still null for an empty list, whose cost is then infinity.
    result->PathCost = CellManager::Instance().CalculatePathCost(player, result->Start, &result->Path, isIgnoreUnit,
                                                                 isIgnoreObsolutelyImpassableUnit);
    return result;
}

int PathFindStruct::GetPathCostInt() const {
    constexpr int maxInt = std::numeric_limits<int>::max();
    // NaN passes every comparison below as false and would reach the cast, which is undefined for
    // it. An ordinary cost of 2.1 becomes 3.
    if (std::isnan(PathCost)) return maxInt;
    const double rounded = std::ceil(static_cast<double>(PathCost));
    // A cost beyond the int range (+infinity among them) reads as no path.
    if (rounded >= static_cast<double>(maxInt)) return maxInt;
    if (rounded <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(rounded);
}
