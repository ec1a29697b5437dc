#pragma once
// A tech effect: the strategic actions of a tech row. The campaign subsystem runs the actions; until
// then a trigger is only recorded, so callers keep their order and their records.
#include <string>
#include <vector>

class TechEffect {
public:
    static void Trigger(const std::string& id, bool isLoadingSaves);
    // The ids triggered so far, in order (emptied by a world reset).
    static std::vector<std::string>& TriggeredIDs();
};
