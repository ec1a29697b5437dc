#pragma once
// The run of the tech tests: a run record of profession "pro_a" holding "gold", a profile, and the
// human side registered with the sides; Close forgets them again.
#include <memory>

#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "save/SaveData.h"
#include "save/UserData.h"

namespace campaign_test {

class TechRunRecord {
public:
    void Open() {
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::Data->Money["gold"] = 0;
        SaveData::Data->ProfessionsList = {"pro_a"};
        UserData::Data = std::make_unique<UserDataStruct>();
        human = std::make_unique<Player>("side_human");
        human->PlayerOwnership = EPlayerOwnership::Player;
        PlayerManager::Instance().PlayerList.push_back(human.get());
    }
    void Close() {
        PlayerManager::Instance().PlayerList.clear();
        human.reset();
        SaveData::Data.reset();
        UserData::Data.reset();
    }
    std::unique_ptr<Player> human;
};

}  // namespace campaign_test
