#pragma once
// Loads the sound banks at start-up: first "Init.bnk", then the nine content banks; the start-up
// waits until all of them are there.
#include <string>
#include <vector>
#include "platform/engine/WorldState.h"

class PreloadSoundBank {
public:
    static inline int& LoadedBankCount = platform::WorldState::Static(0);
    static inline bool& IsAllBanksLoaded = platform::WorldState::Static(false);
    static const std::vector<std::string> ContentBanks;

    static void LoadBanks();
    // Called for each content bank once it is loaded.
    static void OnBankLoaded(const std::string& bank);
};
