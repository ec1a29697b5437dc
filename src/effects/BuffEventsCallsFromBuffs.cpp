// Until the entry runner is there an entry starts nothing and completes at once without
// executions; the runs are noted so the chains that call it can be followed.
#include <functional>
#include <memory>

#include "effects/BuffEvents.h"
#include "effects/EffectManager.h"

void BuffEvents::InvokeCallback(const std::string& eventName, std::vector<std::any> args) {
    int index = !args.empty() && args[0].type() == typeid(int) ? std::any_cast<int>(args[0]) : -1;
    InvokedEntries.push_back(eventName + "#" + std::to_string(index));
    if (args.size() > 1 && args[1].type() == typeid(EffectManager::BatchCallback))
        if (auto done = std::any_cast<EffectManager::BatchCallback>(args[1])) done(nullptr);
}
