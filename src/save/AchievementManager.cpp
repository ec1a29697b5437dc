/*
 * Matches game events against the achievement rows of the config and unlocks on the platform those
 * whose condition holds. A trigger enters through CheckAchievements with an event and loose
 * arguments; rows whose Prerequisite equals the event's name go to CheckCertainAchievement, and
 * the ones that pass go to GetAchievement. The conditions read the trigger's arguments, the
 * current run or the profile, and compare them with the row's PrerequisiteTarget text. Rows are
 * cached on the first check, while the achieved state is asked of the platform each time.
 */
#include "save/AchievementManager.h"

#include <algorithm>

#include "core/CommonValue.h"
#include "core/GameHooks.h"
#include "core/GameEventDispatcher.h"
#include "core/PlatformManager.h"
#include "data/CellConvert.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "save/SaveData.h"
#include "save/UserData.h"

namespace {
// Trigger arguments arrive as texts or integers.
std::string ArgText(const std::vector<std::any>& args, std::size_t i) {
    // A missing argument, a null C string or an unsupported type all end up as empty text, so a
    // trigger may pass fewer arguments than a condition reads.
    if (i >= args.size()) return {};
    const std::any& a = args[i];
    if (auto* s = std::any_cast<std::string>(&a)) return *s;
    if (auto* c = std::any_cast<const char*>(&a)) return *c ? *c : "";
    if (auto* n = std::any_cast<int>(&a)) return std::to_string(*n);
    return {};
}
int ArgInt(const std::vector<std::any>& args, std::size_t i) {
    if (i >= args.size()) return 0;
    if (auto* n = std::any_cast<int>(&args[i])) return *n;
    return CellConvert::ToInt(ArgText(args, i));
}
// Splits at the first bar only: "a|b|c" gives "a" and "b|c", and a text without a bar gives the
// whole text and an empty second part.
std::pair<std::string, std::string> SplitBar(const std::string& s) {
    auto bar = s.find('|');
    if (bar == std::string::npos) return {s, {}};
    return {s.substr(0, bar), s.substr(bar + 1)};
}
bool Contains(const std::vector<std::string>& list, const std::string& v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}
}  // namespace

AchievementManager::AchievementManager() {
    auto& p = PlatformManager::Instance();
    // The lambdas refer to the singleton itself, not to a local of the constructor, so they stay
    // usable after it returns.
    Platform.IsPlatformOK = [&p] { return p.IsPlatformOK(); };
    Platform.IsAchievementAchieved = [&p](const std::string& id) { return p.IsAchievementAchieved(id); };
    Platform.AchieveAchievement = [&p](const std::string& id) { p.AchieveAchievement(id); };
    Platform.RefreshUserStates = [&p] { p.RefreshUserStates(); };
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_FinishGuide, this,
                                                [this] { CheckAchievements(EAchievement::FinishGuide); });
}

// The new list is filled completely before it replaces the old one. CheckAchievements calls this
// only while no list exists, so rows changed in the config later are not seen until this runs
// again.
void AchievementManager::UpdateAllAchievements() {
    auto list = std::make_unique<RowList>();
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigAchievement>()->GetAllItems())
        list->emplace_back(id, row);
    AllAchievementList = std::move(list);
}

void AchievementManager::CheckAchievements(EAchievement ea, const std::vector<std::any>& args) {
    if (!Platform.IsPlatformOK()) return;
    // Finishing the guide is the one event that still counts inside the guide galaxy. The hook may
    // be unset, in which case nothing is held back.
    if (ea != EAchievement::FinishGuide && GameHooks::IsInGuideGalaxy && GameHooks::IsInGuideGalaxy()) return;
    if (!AllAchievementList) UpdateAllAchievements();
    const std::string_view name = NameOf(ea);
    for (const auto& [id, row] : *AllAchievementList)
        if (row && ValueOr(row->Prerequisite) == name && CheckCertainAchievement(ea, row, args))
            GetAchievement(row);
}

bool AchievementManager::CheckCertainAchievement(EAchievement ea, const Row& item,
                                                 const std::vector<std::any>& args) {
    if (!item || Platform.IsAchievementAchieved(item->ID)) return false;
    // An event without a name would equal a blank Prerequisite in the caller's comparison, so it
    // is turned down here.
    if (NameOf(ea).empty()) return false;
    const std::string target = ValueOr(item->PrerequisiteTarget);
    auto number = [&target] { return CellConvert::ToFloat(target); };
    // Either pointer can be null, so each case that reads the run or the profile tests it first
    // and counts null as not fulfilled.
    SaveDataStruct* run = SaveData::Data.get();
    UserDataStruct* profile = UserData::Data.get();
    const auto fullHP = [run] { return run && run->PlayerHealth >= run->PlayerMaxHealth; };

    switch (ea) {
        case EAchievement::FinishGuide:
        case EAchievement::WinInCombat:
            return true;
        case EAchievement::FinishGalaxy: {
            const auto galaxy = GameHooks::CurrentGalaxy ? GameHooks::CurrentGalaxy() : nullptr;
            return galaxy && galaxy->ID == target;
        }
        case EAchievement::GetEmblem:
            return profile && !profile->Emblems.empty() && Contains(profile->Emblems, target);
        case EAchievement::FinishDifficulty:
            return run && !run->DifficultyList.empty() && Contains(run->DifficultyList, target);
        case EAchievement::FinishGalaxySizeOption:
            return profile && static_cast<float>(profile->GalaxySizeOption) == number();
        case EAchievement::FinishGalaxyWithFullHP:
        case EAchievement::WinInCombatWithFullHP:
            return fullHP();
        case EAchievement::StarNodePowerMoreThan:
            // Strictly more: with target "5", a power of 5 fails and 6 passes. The weapon level
            // case below uses at least, so there level 5 passes.
            return static_cast<float>(ArgInt(args, 0)) > number();
        case EAchievement::MoneyMoreThan: {
            // The target holds currency and amount: "x|100" needs more than 100 of x, so holding
            // exactly 100 fails, as does not having x at all.
            auto [currency, amount] = SplitBar(target);
            if (!run || run->Money.Count() == 0) return false;
            const int* held = run->Money.Find(currency);
            return held && static_cast<float>(*held) > CellConvert::ToFloat(amount);
        }
        case EAchievement::StrangeletMoreThan:
            return profile && static_cast<float>(profile->Strangelet) > number();
        case EAchievement::GetCardRank:
        case EAchievement::FinishStageObjective:
        case EAchievement::FinishStage:
        case EAchievement::BuildStructure:
        case EAchievement::UpgradeUnitToEXP:
        case EAchievement::GetItem:
            return ArgText(args, 0) == target;
        case EAchievement::FinishOneOfStages: {
            const std::string stage = ArgText(args, 0);
            // Walks the bar-separated stages without copying them; the view stays valid because
            // target outlives the loop. For "s1|s2" and stage "s2", the first pass compares "s1",
            // the second "s2". The last piece has no bar, so substr takes all that remains, and a
            // mismatch there ends the search.
            std::string_view rest = target;
            while (true) {
                auto bar = rest.find('|');
                if (rest.substr(0, bar) == stage) return true;
                if (bar == std::string_view::npos) return false;
                rest = rest.substr(bar + 1);
            }
        }
        case EAchievement::WorldenhancementStackMoreThan: {
            auto [id, count] = SplitBar(target);
            return ArgText(args, 0) == id &&
                   static_cast<float>(ArgInt(args, 1)) > CellConvert::ToFloat(count);
        }
        case EAchievement::UpgradeWeaponToLevel:
            return static_cast<float>(ArgInt(args, 0)) >= number();
        case EAchievement::FinishGalaxyWithProfession:
            return run && Contains(run->ProfessionsList, target);
    }
    // Reached only by events that have no case above; they never unlock anything.
    return false;
}

void AchievementManager::GetAchievement(const Row& item) {
    if (!item) return;
    // Asks the platform again, so a direct call for a row already achieved does nothing.
    if (!Platform.IsAchievementAchieved(item->ID)) Platform.AchieveAchievement(item->ID);
}

std::vector<std::pair<std::string, bool>> AchievementManager::GetAchievements() {
    // The refresh comes before the loop because each flag below is read from the platform's user
    // state.
    Platform.RefreshUserStates();
    std::vector<std::pair<std::string, bool>> result;
    for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigAchievement>()->GetAllItems())
        result.emplace_back(id, Platform.IsAchievementAchieved(id));
    return result;
}
