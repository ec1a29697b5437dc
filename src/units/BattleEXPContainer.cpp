/*
 * Turns a changing experience value into rank steps: SetValue stores the clamped value, moves
 * NextIndex past the rows now reached and reports them in one event.
 */
#include "units/BattleEXPContainer.h"

#include <limits>
#include <utility>

#include "data/ConfigManager.h"
#include "data/MyInt.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/Log.h"
#include "platform/text/Format.h"

BattleEXPContainer::BattleEXPContainer(std::vector<std::string> ids) {
    Init(std::move(ids));
    // Written directly, so construction raises no event.
    m_value = 0;
}

void BattleEXPContainer::Init(std::vector<std::string> ids) {
    MaxValue(std::numeric_limits<int>::max());
    IDArray = std::move(ids);
    NextIndex = 0;
    if (IDArray.empty()) return;
    auto table = ConfigManager::Instance().GetConfig<ConfigBattleEXP>();
    for (const auto& id : IDArray)
        if (!table->GetItem(id) || !table->IsIDExist(id))
            platform::Log::Error(fmt::format("ConfigBattleEXP has no row \"{}\"; the default row is used", id));
}

std::shared_ptr<ItemConfigBattleEXP> BattleEXPContainer::Rank(const std::string& id) {
    return ConfigManager::Instance().GetConfig<ConfigBattleEXP>()->GetItem(id);
}

void BattleEXPContainer::SetValue(int value) {
    // Stored even when unchanged: every change reports its ranks, reached or not.
    GetValue(HowToClamp(value));
    RankList reached;
    while (NextIndex < static_cast<int>(IDArray.size())) {
        auto row = Rank(IDArray[static_cast<std::size_t>(NextIndex)]);
        // The walk stops at the first row out of reach, so thresholds must rise along IDArray:
        // with 10, 30 and 60, a value of 35 reaches two rows and leaves NextIndex at 2.
        if (!row || ValueOr(row->EXPThreshold) > GetValue()) break;
        reached.push_back(std::move(row));
        ++NextIndex;
    }
    std::shared_ptr<ItemConfigBattleEXP> next;
    if (!reached.empty() && NextIndex < static_cast<int>(IDArray.size()))
        next = Rank(IDArray[static_cast<std::size_t>(NextIndex)]);
    EventOnLevelsUp.Invoke(this, std::move(reached), next);
}

void BattleEXPContainer::Clear() {
    // Raises the event like any change and leaves NextIndex alone.
    SetValue(0);
}
