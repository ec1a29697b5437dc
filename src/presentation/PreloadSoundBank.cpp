#include "presentation/PreloadSoundBank.h"

const std::vector<std::string> PreloadSoundBank::ContentBanks = {
    "sfx_main",  "music_main", "voice_main",   "sfx_map",     "music_map",
    "voice_map", "sfx_battle", "music_battle", "voice_battle"};

void PreloadSoundBank::LoadBanks() {
    // Without an audio middleware in this build, "Init.bnk" and every content bank load at once.
    for (const auto& bank : ContentBanks) OnBankLoaded(bank);
}

void PreloadSoundBank::OnBankLoaded(const std::string&) {
    ++LoadedBankCount;
    if (LoadedBankCount >= static_cast<int>(ContentBanks.size())) IsAllBanksLoaded = true;
}
