// Role creation's confirmation and the start of the journey: the checks of OK, the custom role kept
// in the profile, and the new run record with the chosen difficulty rows applied.
#include <cmath>

#include "campaign/StrategyManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/StringIntPair.h"
#include "data/StringStringArray.h"
#include "data/TernaryBool.h"
#include "data/TranslatedString.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/CustomRoleSet.h"
#include "data/records/OneCard.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/StarMapTables.h"
#include "frontend/FrontendTexts.h"
#include "frontend/UIItemIconBox.h"
#include "frontend/UIPanelCreateRole.h"
#include "platform/widgets/InputField.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "ui/UIManager.h"

namespace {

using frontend_text::Text;
using frontend_text::TextOf;
using frontend_text::PlaySound;
using frontend_text::Settings;

// Difficulty ratios are floats, so values within a millionth of zero count as "not given"; a ratio
// of 0.01 still counts as given.
bool IsZero(float value) {
    return std::fabs(value) < 1e-6f;
}

// Adds each pair's value to the first entry of its key, or appends a copy of the pair.
void AddPairs(std::vector<std::shared_ptr<StringIntPair>>& into, const std::vector<std::shared_ptr<StringIntPair>>& pairs) {
    // Starting from A:2, the pairs A:3, B:1, B:4 give A:5 and B:5, because an entry appended by
    // one pair is found by the next. Null pairs are skipped.
    for (const auto& pair : pairs) {
        if (!pair) continue;
        const std::string key = MyString::ToText(pair->Str);
        const int value = ValueOr(pair->Int);
        bool found = false;
        for (auto& entry : into)
            if (entry && MyString::ToText(entry->Str) == key) {
                // The entry is changed in place, so the list must own its entries. That is why a
                // new key gets a fresh pair below: pushing the configuration row's own pointer
                // would let a later row's addition alter the configuration.
                entry->Int = MyInt::From(ValueOr(entry->Int) + value);
                found = true;
                break;
            }
        if (!found) into.push_back(StringIntPair::From(key, value));
    }
}

}  // namespace

bool UIPanelCreateRole::IsProFull() const {
    return SelectedProfession && SelectedProfession->IsFull();
}

// True when there are no boxes at all, so a profession without specialization slots does not block
// OK.
bool UIPanelCreateRole::IsSpeFull() const {
    for (UIItemIconBox* box : SpecializationBoxes())
        if (!box->IsFull()) return false;
    return true;
}

// Both slots must be filled; one weapon alone is not enough.
bool UIPanelCreateRole::IsWeaponsFull() const {
    return PrimaryWeapon && PrimaryWeapon->IsFull() && SecondaryWeapon && SecondaryWeapon->IsFull();
}

void UIPanelCreateRole::OnClickBtnOK() {
    const std::string name = RoleName ? RoleName->text() : std::string();
    const std::string title = RoleTitle ? RoleTitle->text() : std::string();
    // The first failed check decides the message, so the player is told of one gap at a time, from
    // profession down to title. Nothing is stored or started before all five checks pass, and
    // IsProFull also guarantees that SelectedProfession can be dereferenced afterwards.
    const char* refusal = nullptr;
    if (!IsProFull())
        refusal = "Menu|Not_Select_Profession";
    else if (!IsSpeFull())
        refusal = "Menu|Not_Select_Specializations";
    else if (!IsWeaponsFull())
        refusal = "Menu|Not_Select_Weapons";
    else if (name.empty())
        refusal = "Menu|Need_Name";
    else if (title.empty())
        refusal = "Menu|Need_Title";
    if (refusal) {
        Refuse(Text(refusal));
        return;
    }
    // The primary profession goes first and the specializations follow in box order;
    // GetIsRoleExist and the stored role both rely on this layout.
    std::vector<std::string> selected{SelectedProfession->GetProfessionID()};
    for (UIItemIconBox* box : SpecializationBoxes()) selected.push_back(box->GetProfessionID());
    // Done before the comparison and the save, so both see exactly two weapon entries, primary
    // then secondary.
    ChronoWeaponList.resize(2);
    // Only a role that matches no preset and no stored role is added, so pressing OK again with
    // the same choices makes no duplicate. Without a loaded profile nothing is stored, but the
    // journey still starts.
    if (!GetIsRoleExist(selected) && UserData::Data) {
        auto set = std::make_shared<CustomRoleSet>();
        set->Name = name;
        set->Title = title;
        set->RolePortrait = SelectRolePortrait;
        set->Professions = selected;
        set->ChronoWeapons = ChronoWeaponList;
        UserData::Data->CustomRoles.push_back(set);
        UserData::Save();
    }
    // The common professions join only after the role was compared and stored; otherwise the
    // stored list would no longer equal the boxes' choice next time. They go right behind the
    // primary: [P, S1, S2] with common [C1] becomes [P, C1, S1, S2].
    if (auto settings = Settings()) {
        std::vector<std::string> common;
        for (const auto& id : settings->CommonProfessions) common.push_back(MyString::ToText(id));
        selected.insert(selected.begin() + 1, common.begin(), common.end());
    }
    StartJourney(selected, SelectRolePortrait, {name, title}, ChronoWeaponList);
}

// A role counts as existing only when name, title, portrait, professions and weapons all match.
// Order matters too: the same specializations in other boxes, or the two weapons swapped, make a
// different role.
bool UIPanelCreateRole::GetIsRoleExist(const std::vector<std::string>& selected) const {
    const std::string name = RoleName ? RoleName->text() : std::string();
    const std::string title = RoleTitle ? RoleTitle->text() : std::string();
    if (auto* roles = ConfigManager::Instance().GetConfig<ConfigRole>())
        for (const auto& [id, row] : roles->GetAllItems()) {
            if (!row || id == "default") continue;
            if (name != TextOf(row->Name) || title != TextOf(row->Title) ||
                SelectRolePortrait != MyString::ToText(row->RolePortrait))
                continue;
            // The selection holds the primary plus the specializations, so a preset with two
            // specializations needs three entries, and its specialization 0 is compared with entry
            // 1. The size test comes first and keeps the indexing below in range.
            if (selected.size() != row->Specilizations.size() + 1 || selected[0] != MyString::ToText(row->Profession))
                continue;
            bool same = true;
            for (size_t i = 0; same && i < row->Specilizations.size(); ++i)
                same = selected[i + 1] == MyString::ToText(row->Specilizations[i]);
            // Equal sizes are required before the weapons are compared by index.
            if (!same || ChronoWeaponList.size() != row->ChronoWeapons.size()) continue;
            for (size_t i = 0; same && i < row->ChronoWeapons.size(); ++i)
                same = ChronoWeaponList[i] == MyString::ToText(row->ChronoWeapons[i]);
            if (same) return true;
        }
    if (UserData::Data)
        for (const auto& set : UserData::Data->CustomRoles)
            if (set && set->Name == name && set->Title == title && set->RolePortrait == SelectRolePortrait &&
                set->Professions == selected && set->ChronoWeapons == ChronoWeaponList)
                return true;
    return false;
}

void UIPanelCreateRole::StartJourney(std::vector<std::string> professions, std::string rolePortrait,
                                     std::vector<std::string> roleNameAndTitle, std::vector<std::string> chronoWeapons) {
    auto settings = Settings();
    if (settings) PlaySound(settings->StartJourneySFX);
    // The chapter text stays empty when the custom galaxy has no row; the transition is told so by
    // the chapter.empty() argument.
    std::string chapter;
    if (auto* galaxies = ConfigManager::Instance().GetConfig<ConfigGalaxy>())
        if (auto row = galaxies->GetItem(settings ? MyString::ToText(settings->CustomGalaxy) : std::string()))
            chapter = TextOf(row->Chapter);
    // The first step reads entries 0 and 1, so a shorter list is padded with empty strings.
    roleNameAndTitle.resize(2);
    // The transition gets two steps: the first creates the run, the second opens the star map.
    // Each receives the continuation to call when its work is done, and the lambdas hold copies
    // because this function's arguments are gone once it returns.
    UIManager::Instance().StartTransition(
        "", chapter,
        [professions, rolePortrait, roleNameAndTitle, chronoWeapons](UIManager::Action next) {
            StartJourneyBefore(professions, rolePortrait, roleNameAndTitle[0], roleNameAndTitle[1], chronoWeapons,
                               std::move(next), true);
        },
        [](UIManager::Action next) { StartJourneyAfter(std::move(next), true); }, chapter.empty(), false, -1, false,
        false);
}

// The same two steps without the transition and without the fade sounds: the second step is passed
// as the first one's continuation, so the star map starts only after the run record exists.
void UIPanelCreateRole::StartJourneyImmediately(const std::vector<std::string>& professions, const std::string& rolePortrait,
                                                const std::string& roleName, const std::string& roleTitle,
                                                const std::vector<std::string>& chronoWeapons, Action finishCall) {
    StartJourneyBefore(professions, rolePortrait, roleName, roleTitle, chronoWeapons,
                       [finishCall] { StartJourneyAfter(finishCall, false); }, false);
}

void UIPanelCreateRole::StartJourneyBefore(const std::vector<std::string>& professions, const std::string& rolePortrait,
                                           const std::string& roleName, const std::string& roleTitle,
                                           const std::vector<std::string>& chronoWeapons, Action call,
                                           bool isPlayFadeInSFX) {
    if (isPlayFadeInSFX)
        if (auto settings = Settings()) PlaySound(settings->FadeInStrategySFX);
    UIManager::Instance().HideMainMenuPanels();
    // The profile's game count and weapon slots are saved before the run is created, so they stay
    // even if creating the run does not complete.
    if (UserData::Data) {
        ++UserData::Data->StartNewGameCount;
        UserData::Data->WeaponSlots = chronoWeapons;
        UserData::Save();
    }
    // The difficulty rows are applied inside the callback, when the new record is there, and
    // before the continuation, because StartJourneyAfter reads the galaxy id that
    // ApplyDifficulties sets. Weapons and continuation are captured by value so that a later
    // callback stays valid.
    SaveData::Create(professions, rolePortrait, roleName, roleTitle, [chronoWeapons, call] {
        if (SaveData::Data) ApplyDifficulties(*SaveData::Data, chronoWeapons);
        if (call) call();
    });
}

// Meant to run once per new record: most values are added to what the record already holds, so a
// second call would double the bandwidth, cards and enhancements.
void UIPanelCreateRole::ApplyDifficulties(SaveDataStruct& run, const std::vector<std::string>& chronoWeapons) {
    // The ids are recorded in hand-over order, which is also the order in which the rows take
    // effect below.
    for (const auto& row : SelectedDifficultyList)
        if (row) run.DifficultyList.push_back(row->ID);
    int bandwidth = 0, opponentBandwidth = 0;
    float health = 0, opponentHealth = 0, awake = 0, ironMan = 0;
    // These flags remember that some row gave a value, which the sums alone cannot tell: a sum of
    // 0 may come from no ratio or from ratios that cancel out.
    bool hasHealthRatio = false, hasOpponentHealthRatio = false, hasStrangeletFactor = false;
    for (const auto& row : SelectedDifficultyList) {
        if (!row) continue;
        bandwidth += ValueOr(row->PlayerExtraBandwidthLimit);
        opponentBandwidth += ValueOr(row->OpponentExtraBandwidthLimit);
        const float ratio = ValueOr(row->PlayerMotherShipHealthRatio);
        const float opponentRatio = ValueOr(row->OpponentMotherShipHealthRatio);
        hasHealthRatio = hasHealthRatio || !IsZero(ratio);
        hasOpponentHealthRatio = hasOpponentHealthRatio || !IsZero(opponentRatio);
        health += ratio;
        opponentHealth += opponentRatio;
        awake += ValueOr(row->AwakeEventProbability);
        ironMan += ValueOr(row->IronManModeMaxHPFactor);
        AddPairs(run.PlayerWorldEnhancements, row->AddWorldEnhancementForPlayer);
        AddPairs(run.OpponentWorldEnhancements, row->AddWorldEnhancementForOpponent);
        for (const auto& pair : row->StartCards) {
            if (!pair) continue;
            const std::string card = MyString::ToText(pair->Str);
            // A count of 3 adds three separately created cards, not one card shared three times; a
            // count of 0 or less adds none.
            for (int i = 0; i < ValueOr(pair->Int); ++i) run.AddCardToDeck(OneCard::Create(card));
        }
        for (const auto& key : row->AddBonusCardsToOpponentDeckKeys) run.OpponentBonusCardSetKeys.push_back(MyString::ToText(key));
        const float factor = ValueOr(row->StrangeletRewardFactor);
        if (Util::Float2Int(factor) != 0) {
            run.StrangeletRewardFactor += factor;
            hasStrangeletFactor = true;
        }
        if (!row->RewardsMapping.empty()) {
            // The list is created only when a row brings mappings, so the pointer stays as it was
            // for runs without any. The appended entries are shared with the configuration rows,
            // not copied.
            if (!run.RewardsMapping) run.RewardsMapping = std::make_shared<std::vector<std::shared_ptr<StringStringArray>>>();
            run.RewardsMapping->insert(run.RewardsMapping->end(), row->RewardsMapping.begin(), row->RewardsMapping.end());
        }
        // An undecided switch leaves the earlier value alone, and the last row that decides wins:
        // on, undecided, off ends as off.
        if (auto on = TernaryBool::ValueOf(row->IronManMode)) run.IsIronManMode = *on;
        if (auto on = TernaryBool::ValueOf(row->AllowAwakeEvent)) run.IsAllowAwakeEvent = *on;
        if (auto on = TernaryBool::ValueOf(row->EnhanceAI)) run.IsEnhanceAI = *on;
        if (auto on = TernaryBool::ValueOf(row->AllowWhiteHoleExplode)) run.IsAllowWhiteHoleExplode = *on;
    }
    run.ExtraPlayerBandwidthLimit += bandwidth;
    run.ExtraOpponentBandwidthLimit += opponentBandwidth;
    // Rows that carry no ratio (a chapter without forced difficulties) keep the profession's health
    // and the opponents' full factor instead of one hit point and none.
    if (hasHealthRatio) {
        // The rows' ratios are summed, then scale the current and the maximum health alike: 0.5
        // and 0.25 turn 80 into 60. The floor of 1 keeps a tiny or negative sum from starting the
        // run with no health.
        run.PlayerHealth = std::max(1, Util::Float2Int(health * static_cast<float>(run.PlayerHealth)));
        run.PlayerMaxHealth = std::max(1, Util::Float2Int(health * static_cast<float>(run.PlayerMaxHealth)));
    }
    run.AwakeEventProbability += awake;
    // Unlike the bandwidth and the event probability, this sum replaces the record's value, so
    // without rows it becomes 0.
    run.IronManMaxHPFactor = ironMan;
    if (hasOpponentHealthRatio) run.OpponentHealthFactor = opponentHealth;
    // Likewise rows that add no strangelet factor pay the galaxy's strangelets as they stand, not none.
    if (!hasStrangeletFactor) run.StrangeletRewardFactor = 1.0f;
    run.ChronoWeapons.insert(run.ChronoWeapons.end(), chronoWeapons.begin(), chronoWeapons.end());
    // A chapter's galaxy takes precedence; a custom game leaves it empty and uses the shape from
    // the profile.
    run.GalaxyID = !ChapterGalaxy.empty() ? ChapterGalaxy : UserData::Data ? UserData::Data->GetGalaxyShape() : std::string();
    auto* galaxies = ConfigManager::Instance().GetConfig<ConfigGalaxy>();
    auto galaxy = galaxies ? galaxies->GetItem(run.GalaxyID) : nullptr;
    // Looked up through the id just set, so it must follow that line. An id without a
    // configuration row leaves the overlord empty.
    run.GalaxyOverlordID = galaxy ? galaxy->GetOverlord() : std::string();
}

void UIPanelCreateRole::StartJourneyAfter(Action call, bool isPlayFadeOutSFX) {
    if (isPlayFadeOutSFX)
        if (auto settings = Settings()) PlaySound(settings->FadeOutStrategySFX);
    // Taken from the run record, so the star map opens on the galaxy that ApplyDifficulties fixed;
    // without a record the id is empty.
    const std::string galaxy = SaveData::Data ? SaveData::Data->GalaxyID : std::string();
    StrategyManager::Instance().InitStrategy(true, std::move(call), false, true, galaxy);
}
