// The run record's save point: copies the human side and the star nodes into the record.
#include "save/SaveData.h"
#include <algorithm>
#include "platform/text/Format.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "data/records/OneCard.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/StringStringArray.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "save/AchievementManager.h"
#include "save/SaveRecordFields.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"

void SaveData::SyncFrom(int index) {
    if (!IsLoaded || !Data) return;
    auto& bus = GameEventDispatcher::Instance();
    if (index != 1) {
        if (Player* player = PlayerManager::Instance().GetMainPlayer()) {
            // A side that has not checked in yet has no health bar: the record keeps its values.
            if (player->Health) {
                Data->PlayerHealth = player->Health->GetValue();
                Data->PlayerMaxHealth = player->Health->MaxValue();
            }
            Data->ExtraPlayerBandwidthLimit = player->ExtraLongBandwidthLimit;
        }
        if (index == 0) {
            bus.Dispatch(CommonValue::GameEvent_Saves_SyncData, 0);
            return;
        }
    }
    Data->StarNodeData.clear();
    for (const auto& list : StarNodeManager::Instance().StarNodes)
        for (const StarNode* node : list)
            if (node)
                Data->StarNodeData.push_back(std::make_shared<::StarNodeData>(::StarNodeData::Get(*node)));
    bus.Dispatch(CommonValue::GameEvent_Saves_SyncData, index);
}
