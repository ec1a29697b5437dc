#pragma once
// Loads the sound banks at start-up: first "Init.bnk", then the nine content banks at once; the
// start-up waits until all nine have reported, failed ones included.
#include <string>
#include <vector>

#include "platform/engine/WorldState.h"

class PreloadSoundBank {
public:
    static inline int& LoadedBankCount = platform::WorldState::Static(0);
    static inline bool& IsAllBanksLoaded = platform::WorldState::Static(false);
    static const std::vector<std::string> ContentBanks;

    static void LoadBanks();
    // The finish call of each content bank.
    static void OnBankLoaded();
};
