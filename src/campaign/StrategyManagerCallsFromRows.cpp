/*
 * Reads StructureCounts: the number for one id, or the total when the id is empty.
 */
#include "campaign/StrategyManager.h"

int StrategyManager::GetStructureCount(const std::string& id) const {
    if (!id.empty()) {
        auto it = StructureCounts.find(id);
        return it == StructureCounts.end() ? 0 : it->second;
    }
    int count = 0;
    for (const auto& [structure, built] : StructureCounts) count += built;
    return count;
}
