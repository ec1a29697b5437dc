#pragma once
// How a reward offers cards: how many are drawn, how many the player keeps, the bandwidth cost
// range they come from and the professions they belong to.
#include <memory>
#include <string>
#include <vector>

#include "core/Reflected.h"
#include "data/MyInt.h"
#include "data/MyString.h"

struct JsonStruct;
class Player;
class RandomInt;

class CardRewardSetting {
public:
    REFLECTED(CardRewardSetting);

    MyIntPtr RandomCount;
    MyIntPtr SelectCount;
    std::shared_ptr<RandomInt> MinMaxBandwidthCost;  // none: any cost
    std::vector<MyStringPtr> ProfessionsSet;         // empty: not given

    // [random count, select count, min-max bandwidth cost (optional), professions set (optional)];
    // none when the cell is no array.
    static std::shared_ptr<CardRewardSetting> __Create(const JsonStruct& info);

    // Card ids offered to `player`: the starting reward cards of its professions while no node is
    // explored (when any fall in the cost range), else the obtainable primary cards of the set's
    // professions (or of its own), drawn RandomCount times. Defined with the card rules.
    std::vector<std::string> GetReward(Player* player, bool isStartingReward) const;
    std::vector<std::string> GetRewardWithCertainProfession(Player* player, const std::string& proID) const;
};
