#pragma once
// The effects of structures, run on named triggers with a strength.
#include <string>
#include <vector>

#include "platform/engine/WorldState.h"

class StarNodeStructure;

class StarNodeStructureEffect {
public:
    struct TriggerCall {
        std::string ID;
        StarNodeStructure* Structure = nullptr;
        std::string StructureID;  // the structure's row, kept since the structure may go
        float Efficiency = 0;
        std::string TriggerType;
    };
    // Every trigger asked for, in order; what the effect rows do comes with the campaign's structure
    // effects.
    static inline std::vector<TriggerCall>& Triggered = platform::WorldState::Static<std::vector<TriggerCall>>();
    static void Trigger(const std::string& id, StarNodeStructure* structure, float efficiency,
                        const std::string& triggerType);
};
