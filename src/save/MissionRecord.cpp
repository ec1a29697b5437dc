/*
 * Condenses the current run and the profile into one record. Plain figures are copied across,
 * while two helpers work out the ladder level and the dominant profession by looking ids up in the
 * config tables. Without a run the record carries just the profile's game count and the finish
 * time, so the caller gets a record in either case.
 */
#include "save/MissionRecord.h"

#include <algorithm>

#include "data/records/OneCard.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/StarMapTables.h"
#include "save/SaveData.h"
#include "save/UserData.h"

namespace {

// The id of the last ladder level (a difficulty row that is not an option) of the run.
std::string EnergyLevelOf(const std::vector<std::string>& difficulties) {
    // Later rows overwrite earlier ones: with ladder rows A and B and option row X, the list A, X,
    // B gives B, and A, X gives A. Ids without a row are skipped; with no ladder row the result is
    // empty.
    std::string level;
    auto* table = ConfigManager::Instance().GetConfig<ConfigDifficulty>();
    for (const auto& id : difficulties) {
        auto row = table->GetItem(id);
        if (row && !ValueOr(row->IsOption)) level = row->ID;
    }
    return level;
}

// The profession with most cards in the deck; on a tie the one met first in the deck.
std::string MostCardsFromOf(const std::vector<std::shared_ptr<OneCard>>& deck) {
    // A vector and not a map, because the order of first appearance settles ties.
    std::vector<std::pair<std::string, int>> counts;
    auto* cards = ConfigManager::Instance().GetConfig<ConfigCard>();
    for (const auto& card : deck) {
        if (!card) continue;
        auto row = cards->GetItem(card->ID);
        std::string profession = row ? ValueOr(row->Profession) : std::string{};
        auto it =
            std::find_if(counts.begin(), counts.end(), [&](const auto& c) { return c.first == profession; });
        if (it == counts.end())
            counts.emplace_back(profession, 1);
        else
            ++it->second;
    }
    std::string best;
    int bestCount = -1;
    // The strict comparison keeps the earlier entry on a tie: a deck of professions A, B, B, A
    // counts two each and gives A. An empty deck gives an empty text.
    for (const auto& [profession, count] : counts)
        if (count > bestCount) {
            best = profession;
            bestCount = count;
        }
    return best;
}
}  // namespace

std::shared_ptr<MissionRecord> MissionRecord::Create() {
    auto record = std::make_shared<MissionRecord>();
    const SaveDataStruct* run = SaveData::Data.get();
    const UserDataStruct* profile = UserData::Data.get();
    if (profile) record->XTimes = profile->StartNewGameCount;
    record->FinishDate = platform::Application::Now();
    if (!run) return record;

    record->Professions = run->ProfessionsList;
    record->DeckSize = static_cast<int>(run->PlayerDeck.size());
    for (const auto& [id, amount] : run->Money) {
        auto pair = std::make_shared<StringIntPair>();
        pair->Str = std::make_shared<MyString>(id);
        pair->Int = std::make_shared<MyInt>(amount);
        record->Money.push_back(pair);
    }
    record->RoundCount = run->RoundCount;
    record->StructureCount = run->StructureCount;
    // Includes the stretch since the last save, so the run need not be saved first.
    record->MinutesPlayed = run->GetPlayTimeMinutes();
    record->DeathCount = run->DeathCount;
    record->Level = run->DeathCount;
    record->SLCount = run->SLCount;
    record->MAXSingleDamage = run->MAXSingleDamage;
    record->IsMAXSingleDamageNewRecord = run->IsMAXSingleDamageNewRecord;
    record->MAXOneTurnDamages = run->MAXOneTurnDamage;
    record->IsMAXOneTurnDamagesNewRecord = run->IsMAXOneTurnDamageNewRecord;
    auto galaxy = ConfigManager::Instance().GetConfig<ConfigGalaxy>()->GetItem(run->GalaxyID);
    // The size counts only for a galaxy that can be customised; any other, or an id without a row,
    // records 0.
    record->GalaxySizeIndex = galaxy && ValueOr(galaxy->IsCanCustomize) ? run->GalaxySizeIndex : 0;
    record->EnergyLevel = EnergyLevelOf(run->DifficultyList);
    record->MostCardsFrom = MostCardsFromOf(run->PlayerDeck);
    if (auto settings = ConfigGlobalSetting::GetConfig()) {
        const std::string doom = ValueOr(settings->DoomModeDiffID);
        record->IsOpenDoomMode = std::find(run->DifficultyList.begin(), run->DifficultyList.end(), doom) !=
                                 run->DifficultyList.end();
    }
    record->Weapons = run->ChronoWeapons;
    record->RoleName = run->RoleName;
    record->RoleTitle = run->RoleTitle;
    // Copies the pointers: the record shares its card objects with the run, so a later change to a
    // card shows in both.
    record->Deck = run->PlayerDeck;
    return record;
}
