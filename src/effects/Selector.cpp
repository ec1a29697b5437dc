#include "effects/Selector.h"

#include <unordered_map>
#include <utility>

#include "data/ConfigManager.h"
#include "data/tables/CardTables.h"
#include "platform/engine/WorldState.h"

namespace {
struct CastAxes {
    std::unordered_map<const Player*, int> bySide;
};
}  // namespace

Selector::Selector(std::string id) : ID(std::move(id)) {
    ConfigLine = ConfigManager::Instance().GetConfig<ConfigSelector>()->GetItem(ID);
}

std::vector<HexCell*> Selector::SelectCells(Player* player, HexCell* center, Unit* attacker) const {
    (void)player;
    (void)attacker;
    if (!center) return {};
    return {center};
}

bool Selector::CheckCell(const std::string& selectorID, HexCell* cell, Player* player) {
    (void)selectorID;
    (void)player;
    return cell != nullptr;
}

int Selector::GetPlayerAxis(Player* player) {
    auto& axes = platform::WorldState::Of<CastAxes>().bySide;
    auto it = axes.find(player);
    const int stored = it == axes.end() ? 0 : it->second;
    return (stored + 600) % 6;
}

void Selector::SetPlayerAxis(Player* player, int axis) {
    platform::WorldState::Of<CastAxes>().bySide[player] = axis;
}

platform::Quaternion Selector::GetPlayerAxisRotation(Player* player) {
    return platform::Quaternion::Euler(0, static_cast<float>(GetPlayerAxis(player) * 60 + 30), 0);
}
