#include "ai/AIManager.h"

#include "ai/AIBase.h"
#include "battle/Player.h"
#include "data/ConfigManager.h"
#include "data/tables/BattleTables.h"
#include "data/tables/PresentationTables.h"

void AIManager::InitAI(Player* side) {
    if (!side) return;
    auto primary = side->GetPrimaryProfession();
    if (!primary || !primary->ConfigLine) return;
    std::string id = MyString::ToText(primary->ConfigLine->AI);
    if (id.empty()) return;
    auto agent = std::make_shared<AIBase>(ConfigManager::Instance().GetConfig<ConfigAI>()->GetItem(id));
    agent->Owner = side;
    side->AIList.push_back(std::move(agent));
}

void AIManager::RemoveAllAI(Player* side) {
    if (!side) return;
    for (auto it = side->AIList.rbegin(); it != side->AIList.rend(); ++it) (*it)->Shutdown();
    side->AIList.clear();
}
