#pragma once
// How a battle ended for the human side.
enum class EBattleResult : int { Win = 0, Lose = 1, Draw = 2 };
