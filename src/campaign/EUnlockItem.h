/*
 * Ties an enumeration of unlock kinds to their texts, so that code can compare a kind with a row's
 * prerequisite without spelling it out.
 */
#pragma once
// What unlocks an item; item rows store the kind's name as text.
#include <array>
#include <string_view>

enum class EUnlockItem {
    AcquireCard = 0,
    AcquireTech = 1,
    BuildStructure = 2,
    ExploreMiracle = 3,
    FinishGameWithProfession = 4,
    FinishGuide = 5,
    Buy = 6,
    Locked = 7,
    Unknown = 8,
    Need = 9,
    Suit = 10,
    Develop = 11,
};

// Indexed by the enumerator's value, so both lists must keep the same order and length.
inline constexpr std::array<std::string_view, 12> EUnlockItemNames = {
    "AcquireCard", "AcquireTech", "BuildStructure", "ExploreMiracle", "FinishGameWithProfession",
    "FinishGuide", "Buy",         "Locked",         "Unknown",        "Need",
    "Suit",        "Develop"};

inline constexpr std::string_view NameOf(EUnlockItem kind) {
    return EUnlockItemNames[static_cast<std::size_t>(kind)];
}
