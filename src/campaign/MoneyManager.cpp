#include "campaign/MoneyManager.h"

#include <algorithm>

#include "platform/text/Format.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Logger.h"
#include "save/SaveData.h"

int MoneyManager::GetMoney(const std::string& id) const {
    const int* amount = SaveData::Data ? SaveData::Data->Money.Find(id) : nullptr;
    if (!amount) {
        Logger::LogError(fmt::format("The run holds no currency \"{}\"", id));
        return 0;
    }
    return *amount;
}

void MoneyManager::SetMoney(const std::string& id, int count) {
    if (!SaveData::Data) return;
    int stored = std::max(0, count);
    SaveData::Data->Money[id] = stored;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_MoneyUpdate, id, stored);
}

void MoneyManager::AddMoney(const std::string& id, int delta) {
    if (delta == 0) return;
    SetMoney(id, GetMoney(id) + delta);
}
