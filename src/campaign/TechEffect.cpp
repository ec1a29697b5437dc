#include "campaign/TechEffect.h"

#include "core/Logger.h"
#include "platform/engine/Engine.h"

std::vector<std::string>& TechEffect::TriggeredIDs() {
    static std::vector<std::string> ids;
    static const bool hooked = (platform::Engine::Get().AddResetHook([] { ids.clear(); }), true);
    (void)hooked;
    return ids;
}

void TechEffect::Trigger(const std::string& id, bool isLoadingSaves) {
    (void)isLoadingSaves;
    Logger::Log("TechEffect.Trigger " + id);
    TriggeredIDs().push_back(id);
}
