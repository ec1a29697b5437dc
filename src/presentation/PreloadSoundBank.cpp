/*
 * Asks the middleware for the init bank, whose report sets off the content banks, and counts their
 * reports until the last one raises IsAllBanksLoaded. The content banks are requested from the
 * init bank's callback rather than from LoadBanks, so none of them is asked for before the init
 * bank has reported.
 */
#include "presentation/PreloadSoundBank.h"

#include "platform/text/Format.h"

#include "core/Logger.h"
#include "platform/audio/Middleware.h"
#include "presentation/EventAudioManager.h"

const std::vector<std::string> PreloadSoundBank::ContentBanks = {
    "sfx_main",  "music_main", "voice_main",   "sfx_map",     "music_map",
    "voice_map", "sfx_battle", "music_battle", "voice_battle"};

namespace {
using platform::audio::BankReport;

void OnInitBankLoaded(const BankReport& report) {
    Logger::PrintMsg(fmt::format("FinishLoadInitBank    {}    {}    {}    {}", report.bankID,
                                 fmt::ptr(report.memory),
                                 report.result == platform::audio::BankResult::Success ? "Success" : "Fail",
                                 report.cookie));
    // Whatever the result: the content banks are asked for together.
    for (const std::string& bank : PreloadSoundBank::ContentBanks)
        EventAudioManager::Instance().LoadBank(bank, &PreloadSoundBank::OnBankLoaded);
}
}  // namespace

void PreloadSoundBank::LoadBanks() {
    Logger::PrintMsg("StartLoadBanks");
    // Static, so that the callback object outlives this call; the report may come after it has
    // returned.
    static const platform::audio::BankCallback initBankLoaded = &OnInitBankLoaded;
    platform::audio::Middleware::Get().LoadBank("Init.bnk", initBankLoaded, -1);
}

// Each bank must report once for the count to come out. The ninth call raises the flag; further
// calls would only raise the count.
void PreloadSoundBank::OnBankLoaded() {
    ++LoadedBankCount;
    if (LoadedBankCount == static_cast<int>(ContentBanks.size())) IsAllBanksLoaded = true;
}
