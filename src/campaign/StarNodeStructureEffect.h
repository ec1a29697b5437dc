#pragma once
// The effects of structures, run on named triggers with a strength.
#include <string>

class StarNodeStructure;

class StarNodeStructureEffect {
public:
    // The effect rows come with the campaign's structure effects; until then a trigger does nothing.
    static void Trigger(const std::string& id, StarNodeStructure* structure, float efficiency,
                        const std::string& triggerType) {
        (void)id, (void)structure, (void)efficiency, (void)triggerType;
    }
};
