#include "campaign/TechEffect.h"

#include "core/Logger.h"
#include "platform/engine/Engine.h"
#include "platform/engine/WorldState.h"

std::vector<std::string>& TechEffect::TriggeredIDs() {
    static auto& ids = platform::WorldState::Static<std::vector<std::string>>();
    return ids;
}

void TechEffect::Trigger(const std::string& id, bool isLoadingSaves) {
    (void)isLoadingSaves;
    Logger::Log("TechEffect.Trigger " + id);
    TriggeredIDs().push_back(id);
}
