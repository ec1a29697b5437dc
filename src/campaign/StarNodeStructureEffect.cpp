#include "campaign/StarNodeStructureEffect.h"

#include "data/tables/StarMapTables.h"
#include "starmap/StarNodeStructure.h"

void StarNodeStructureEffect::Trigger(const std::string& id, StarNodeStructure* structure, float efficiency,
                                      const std::string& triggerType) {
    const std::string row = structure && structure->ConfigLine ? structure->ConfigLine->ID : std::string();
    Triggered.push_back({id, structure, row, efficiency, triggerType});
}
