#pragma once
// Runs one matched event entry of a unit buff as effect executions.
#include <any>
#include <string>
#include <vector>

#include "platform/engine/WorldState.h"

class BuffEvents {
public:
    // args: [entry index, entry done (receives the executions), the buff, the entry, raiser's
    // arguments...].
    static void InvokeCallback(const std::string& eventName, std::vector<std::any> args);
    // "event#index" of every entry run, in order.
    static inline std::vector<std::string>& InvokedEntries = platform::WorldState::Static(std::vector<std::string>{});
};
