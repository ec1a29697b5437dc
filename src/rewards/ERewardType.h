#pragma once
// The fourteen kinds of battle reward a reward row's RewardType names.
#include <optional>
#include <string_view>

enum class ERewardType : int {
    NewCard = 0,
    RemoveCard = 1,
    NewCardFromOpponentDeck = 2,
    Repair = 3,
    ExpandBandwidth = 4,
    SelectOneOfRewards = 5,
    ShowText = 6,
    AddMoney = 7,
    NewTech = 8,
    RandomAttachments = 9,
    ChooseOneCardFromOpponentDeck = 10,
    CertainRandomCards = 11,
    ChooseOneProfession = 12,
    AddStrangelet = 13,
};

// The kind a RewardType text names; none for a text that names no kind.
std::optional<ERewardType> ParseERewardType(std::string_view text);
