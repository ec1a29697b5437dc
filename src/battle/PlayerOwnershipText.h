#pragma once
// Side kinds as rows name them: the value names "Player", "Opponent" and "Neutral".
#include <optional>
#include <string_view>

#include "data/records/EPlayerOwnership.h"

inline std::optional<EPlayerOwnership> ParsePlayerOwnership(std::string_view text) {
    if (text == "Player") return EPlayerOwnership::Player;
    if (text == "Opponent") return EPlayerOwnership::Opponent;
    if (text == "Neutral") return EPlayerOwnership::Neutral;
    return std::nullopt;
}
