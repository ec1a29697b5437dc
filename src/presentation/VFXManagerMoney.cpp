#include "presentation/VFXManager.h"

void VFXManager::PlayMoneyStolenVFX(Player* thief, Player* victim, const std::string& id, int amount) {
    MoneyVFXs.push_back({thief, victim, id, amount, {}});
}

void VFXManager::PlayAddMoneyVFX(platform::Vector3 from, Player* player, const std::string& id, int amount) {
    MoneyVFXs.push_back({player, nullptr, id, amount, from});
}
