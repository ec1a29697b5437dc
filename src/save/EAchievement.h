/*
 * Gives each trigger kind a number and a text that are tied together only by position, since
 * NameOf uses the enumerator's value as an index into the name table.
 */
#pragma once
// The trigger kinds of achievement rows; a row's Prerequisite names one of them exactly.
#include <array>
#include <string_view>

enum class EAchievement {
    FinishGuide,
    FinishGalaxy,
    GetEmblem,
    FinishDifficulty,
    FinishGalaxySizeOption,
    FinishGalaxyWithFullHP,
    StarNodePowerMoreThan,
    MoneyMoreThan,
    StrangeletMoreThan,
    GetCardRank,
    FinishStageObjective,
    FinishStage,
    FinishOneOfStages,
    WorldenhancementStackMoreThan,
    BuildStructure,
    WinInCombat,
    WinInCombatWithFullHP,
    UpgradeUnitToEXP,
    UpgradeWeaponToLevel,
    FinishGalaxyWithProfession,
    GetItem,
};

// The order must match the enumerators exactly: GetEmblem has the value 2 and so reads the third
// entry. A kind inserted in one list and not at the same place in the other shifts the names after
// it.
inline constexpr std::array<std::string_view, 21> kEAchievementNames = {
    "FinishGuide",
    "FinishGalaxy",
    "GetEmblem",
    "FinishDifficulty",
    "FinishGalaxySizeOption",
    "FinishGalaxyWithFullHP",
    "StarNodePowerMoreThan",
    "MoneyMoreThan",
    "StrangeletMoreThan",
    "GetCardRank",
    "FinishStageObjective",
    "FinishStage",
    "FinishOneOfStages",
    "WorldenhancementStackMoreThan",
    "BuildStructure",
    "WinInCombat",
    "WinInCombatWithFullHP",
    "UpgradeUnitToEXP",
    "UpgradeWeaponToLevel",
    "FinishGalaxyWithProfession",
    "GetItem",
};

// The kind's name; empty outside the 21 kinds.
inline std::string_view NameOf(EAchievement ea) {
    // A negative value wraps to a very large index here, so it gets the empty name too.
    auto i = static_cast<std::size_t>(ea);
    return i < kEAchievementNames.size() ? kEAchievementNames[i] : std::string_view{};
}
