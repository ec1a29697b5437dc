// What conditions ask of the run's structures; the star map's own count comes with its structures.
#include "campaign/StrategyManager.h"

int StrategyManager::GetStructureCount(const std::string& id) const { return GetStructureCountExceptNode(id, nullptr); }
