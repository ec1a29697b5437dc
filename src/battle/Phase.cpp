#include "battle/Phase.h"

#include "battle/Turn.h"
#include "data/ConfigManager.h"
#include "data/tables/BattleTables.h"

Phase::Phase(const std::string& id, Turn* owner)
    : ConfigLine(ConfigManager::Instance().GetConfig<ConfigTurnPhase>()->GetItem(id)), Owner(owner) {}

Player* Phase::GetPlayer() const {
    return Owner ? Owner->Owner : nullptr;
}
