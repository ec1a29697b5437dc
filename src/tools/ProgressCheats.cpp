/*
 * Applies unlocks and grants, mostly by walking a whole config table and passing each suitable
 * row's id to the profile, the save or a manager. Functions that work on UserData::Data or
 * SaveData::Data return at once when it is null. The others do not check for an active star map or
 * battle; the GM panel does that before calling them.
 */
#include "tools/ProgressCheats.h"

#include <algorithm>

#include "campaign/MoneyManager.h"
#include "campaign/StrategyManager.h"
#include "data/ConfigManager.h"
#include "data/tables/CardTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "starmap/StarNodeManager.h"

namespace progress_cheats {
namespace {
template <class TConfig>
TConfig* Table() {
    return ConfigManager::Instance().GetConfig<TConfig>();
}

template <class TRow>
bool TypeIs(const TRow& row, const char* type) {
    return row && row->Type && row->Type->Value() == type;
}
}  // namespace

void AddStrangelets(int count) {
    if (!UserData::Data) return;
    UserData::Data->AddStrangelet(count);
    UserData::Save();
}

void ClearChapters() {
    if (!UserData::Data) return;
    for (const auto& [id, row] : Table<ConfigChapter>()->GetAllItems()) UserData::Data->FinishChapter(id);
    UserData::Save();
}

void UnlockDifficulties() {
    if (!UserData::Data) return;
    auto& done = UserData::Data->FinishDifficultyList;
    // The search keeps ids already in the list from being added twice, so repeated use changes
    // nothing further.
    for (const auto& [id, row] : Table<ConfigDifficulty>()->GetAllItems())
        if (std::find(done.begin(), done.end(), id) == done.end()) done.push_back(id);
    UserData::Save();
}

void MoneyOfShownCurrencies() {
    // A currency without the IsShowInUI flag is treated as hidden and gets nothing.
    for (const auto& [id, row] : Table<ConfigMoney>()->GetAllItems())
        if (row->IsShowInUI && row->IsShowInUI->Value()) MoneyManager::Instance().AddMoney(id, 10000);
}

void SetAllNodes(EStarNodeStatus status, bool skipCentre) {
    auto& map = StarNodeManager::Instance();
    // Fetched once before the walk; if it is null, no node is spared even when skipCentre is set.
    auto centre = map.GetCenterAreaNodes();
    map.Foreach([&](StarNode* node) {
        if (skipCentre && centre && std::find(centre->begin(), centre->end(), node) != centre->end()) return;
        node->SetStatus(status, true, false, false, false);
    });
}

void SeeAllCards() {
    if (!UserData::Data) return;
    for (const auto& [id, row] : Table<ConfigCard>()->GetAllItems()) UserData::Data->PlayerSeeCard(id);
}

void AcquireAllTechs() {
    // Techs and awakenings share this table and are told apart by Type; a row without one fits
    // neither.
    for (const auto& [id, row] : Table<ConfigTech>()->GetAllItems())
        if (TypeIs(row, "Tech")) StrategyManager::Instance().AcquireTech(id);
}

void CompleteAllAwakenings() {
    for (const auto& [id, row] : Table<ConfigTech>()->GetAllItems())
        if (TypeIs(row, "Awakeness")) StrategyManager::Instance().CompleteAwakeEvent(id, true, false, false);
}

void AddAllAttachments() {
    if (!SaveData::Data) return;
    // A missing flag counts as obtainable; only a flag that is present and true excludes the
    // attachment.
    for (const auto& [id, row] : Table<ConfigAttachment>()->GetAllItems())
        if (!(row->IsCannotObtain && row->IsCannotObtain->Value())) SaveData::Data->AddAttachment(id);
}

}  // namespace progress_cheats
