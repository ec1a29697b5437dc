#pragma once
// The game status kept by WorldManager; every change is announced with the old and the new value.
#include <cstdint>

enum class EGameStatus : int32_t {
    Run = 0,
    Init = 1,
    Op = 2,
    MainMenu = 3,
    Play = 4,
    ED = 5,
    Editor = 6,
};
