#pragma once
// The kinds of sides in battle.
enum class EPlayerOwnership : int {
    Player = 0,
    Opponent = 1,
    Neutral = 2,
};
