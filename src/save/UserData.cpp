/*
 * Holds the one current player profile in memory and moves it to and from its save file.
 * LoadOrCreate picks the user, then either fills Data from the stored record or hands over to
 * Create, which ends in a save of its own. The profile's methods change the record in place and do
 * not write it; a write happens when Save is called. Save, SaveOnceAfter and SavePending share a
 * depth counter and a pending flag, so a group of changes can end in one write. The file path is
 * built from CurrentUserName on each call, so changing that name redirects later saves, checks and
 * deletes.
 */
#include "save/UserData.h"

#include <algorithm>
#include <filesystem>
#include <utility>

#include "platform/text/Format.h"

#include "core/CommonValue.h"
#include "core/AppRoot.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/FilePathAndExtensionManager.h"
#include "data/JsonStruct.h"
#include "data/StringStringArray.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Screen.h"
#include "platform/engine/WorldState.h"
#include "platform/store/TavoAuxsSDK.h"
#include "save/AchievementManager.h"
#include "save/OptionManager.h"
#include "save/SaveCheck.h"
#include "save/SaveRecordFields.h"

// A world (a test) starts without a profile.
std::string& UserData::CurrentUserName = platform::WorldState::Static(std::string("default"));
std::unique_ptr<UserDataStruct>& UserData::Data =
    platform::WorldState::Static<std::unique_ptr<UserDataStruct>>();
// Set when a bad profile file could not be moved aside, and cleared by the next LoadOrCreate.
// While it is true, Save returns false before it touches the store.
bool& UserData::s_isSaveRefused = platform::WorldState::Static(false);
// Number of SaveOnceAfter calls now running, one inside the other. Above zero, Save only notes the
// change.
int& UserData::s_saveOnceDepth = platform::WorldState::Static(0);
// True when Save was called inside SaveOnceAfter and the write is still owed. SavePending and
// Delete clear it.
bool& UserData::s_isSavePending = platform::WorldState::Static(false);

// Pairs each stored key with the member that holds it. The keys are the names found in existing
// save files, so renaming one here cuts old files off from that value, while renaming only the
// member does no harm. A member with no line here is not kept across runs.
template <>
struct SaveFields<UserDataStruct> {
    static constexpr bool kRecord = true;
    template <class F>
    static void Visit(UserDataStruct& r, F&& f) {
        f("UserName", r.UserName);
        f("IsGuidePlayed", r.IsGuidePlayed);
        f("IsChapter1Played", r.IsChapter1Played);
        f("IsChapter2Played", r.IsChapter2Played);
        f("IsChapter3Played", r.IsChapter3Played);
        f("StartNewGameCount", r.StartNewGameCount);
        f("FinishChapterList", r.FinishChapterList);
        f("ScreenResolutionX", r.ScreenResolutionX);
        f("ScreenResolutionY", r.ScreenResolutionY);
        f("ScreenRefreshRate", r.ScreenRefreshRate);
        f("IsFullScreen", r.IsFullScreen);
        f("IsOpenVSync", r.IsOpenVSync);
        f("Quality", r.Quality);
        f("TargetFrameRateIndex", r.TargetFrameRateIndex);
        f("MainVolume", r.MainVolume);
        f("SoundVolume", r.SoundVolume);
        f("MusicVolume", r.MusicVolume);
        f("IsPauseGameWhenLeaveGame", r.IsPauseGameWhenLeaveGame);
        f("Language", r.Language);
        f("IsOpenCameraShake", r.IsOpenCameraShake);
        f("GameSpeed", r.GameSpeed);
        f("IsCameraMoveFree", r.IsCameraMoveFree);
        f("IsFocusCamera", r.IsFocusCamera);
        f("IsMultiFlip", r.IsMultiFlip);
        f("IsBrieflyKeyword", r.IsBrieflyKeyword);
        f("IsOpenSwiftBattleCameraAnimMode", r.IsOpenSwiftBattleCameraAnimMode);
        f("CustomRoles", r.CustomRoles);
        f("ShowedGuide", r.ShowedGuide);
        f("IsNeverRemindYouHaveRestOfBandwidthsToCost", r.IsNeverRemindYouHaveRestOfBandwidthsToCost);
        f("IsNeverRemindYouHaveRestOfShipsToCommand", r.IsNeverRemindYouHaveRestOfShipsToCommand);
        f("IsNeverRemindYouHaveRestOfCardsToPlay", r.IsNeverRemindYouHaveRestOfCardsToPlay);
        f("IsNeverRemindYouAttachmentInstallTips", r.IsNeverRemindYouAttachmentInstallTips);
        f("IsNeverRemindYouSelectNoCard", r.IsNeverRemindYouSelectNoCard);
        f("IsNeverRemindYouOpenNoShipMode", r.IsNeverRemindYouOpenNoShipMode);
        f("IsNeverRemindYouDemolishPreviousStructure", r.IsNeverRemindYouDemolishPreviousStructure);
        f("CardsInBox", r.CardsInBox);
        f("FinishDifficultyList", r.FinishDifficultyList);
        f("Items", r.Items);
        f("NewUnlockItems", r.NewUnlockItems);
        f("Emblems", r.Emblems);
        f("WeaponSlots", r.WeaponSlots);
        f("Strangelet", r.Strangelet);
        f("NextGameCard", r.NextGameCard);
        f("NextGameCardLastSelectID", r.NextGameCardLastSelectID);
        f("NextGameBandwidthLimit", r.NextGameBandwidthLimit);
        f("NextGameMoney", r.NextGameMoney);
        f("SeenCards", r.SeenCards);
        f("GalaxyShapeOption", r.GalaxyShapeOption);
        f("GalaxySizeOption", r.GalaxySizeOption);
        f("GalaxyAgeOption", r.GalaxyAgeOption);
        f("GalaxyEventOption", r.GalaxyEventOption);
        f("Records", r.Records);
        f("MAXSingleDamageInHistory", r.MAXSingleDamageInHistory);
        f("MAXOneTurnDamagesInHistory", r.MAXOneTurnDamagesInHistory);
        f("IsBottomPolicyAgree", r.IsBottomPolicyAgree);
        f("IsPolicyAgree", r.IsPolicyAgree);
        f("IsFirstStartGame", r.IsFirstStartGame);
        f("DataDict", r.DataDict);
    }
};

UserDataStruct::UserDataStruct() = default;
UserDataStruct::~UserDataStruct() = default;

// The balance changes first, so achievement checks and event listeners already find the new value.
void UserDataStruct::AddStrangelet(int delta) {
    Strangelet += delta;
    AchievementManager::Instance().CheckAchievements(EAchievement::StrangeletMoreThan);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_StrangeletChanged);
}

// Spending only lowers the balance, so unlike AddStrangelet it has no "more than" achievement to
// check.
void UserDataStruct::CostStrangelet(int delta) {
    Strangelet -= delta;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Strategy_StrangeletChanged);
}

// Keeps SeenCards free of duplicates by a linear search before each insert; the list stays in the
// order the cards were first seen.
void UserDataStruct::PlayerSeeCard(const std::string& id) {
    if (!IsPlayerSeenCard(id)) SeenCards.push_back(id);
}

bool UserDataStruct::IsPlayerSeenCard(const std::string& id) const {
    return std::find(SeenCards.begin(), SeenCards.end(), id) != SeenCards.end();
}

// The option is a position in the configured list. With four shapes, option 1 gives list[1], while
// -1 or 4 lies outside and a random entry is drawn. Each such call draws again, so a caller that
// needs one stable shape must keep the result. An empty list gives an empty string.
std::string UserDataStruct::GetGalaxyShape() const {
    const auto& list = ConfigGlobalSetting::GetConfig()->AvailableGalaxy;
    if (list.empty()) return {};
    std::size_t i = GalaxyShapeOption >= 0 && static_cast<std::size_t>(GalaxyShapeOption) < list.size()
                        ? static_cast<std::size_t>(GalaxyShapeOption)
                        : static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(list.size())));
    return MyString::ToText(list[i]);
}

// Finds the sizes listed for this galaxy and writes the chosen position to index, so the caller
// learns which size was taken even when it was drawn at random. With three sizes, option 1 sets
// index to 1 and option 3 draws one.
int UserDataStruct::GetGalaxyDiameter(const std::string& galaxyID, int& index) const {
    for (const auto& entry : ConfigGlobalSetting::GetConfig()->GalaxySizeDiameters) {
        if (!entry || MyString::ToText(entry->Str) != galaxyID) continue;
        const int count = static_cast<int>(entry->Array.size());
        // Leaves the loop for the fallback below; a later entry with the same galaxy id is not
        // looked at.
        if (count == 0) break;
        index = GalaxySizeOption >= 0 && GalaxySizeOption < count ? GalaxySizeOption
                                                                  : platform::Random::Range(0, count);
        return CellConvert::MyChangeType<int>(std::any(MyString::ToText(entry->Array[index])));
    }
    // Reached when the galaxy has no entry or its entry lists no sizes: the diameter is 5, and
    // index 0 then points at no real size.
    index = 0;
    return 5;
}

// Chooses a row by the same rule as GetGalaxyShape, then parses each of its texts as JSON into a
// pair. Texts that yield no pair are left out, so the result may be shorter than the row. An empty
// table or an empty row gives an empty list.
std::vector<std::shared_ptr<StringIntPair>> UserDataStruct::GetGalaxyAge() const {
    std::vector<std::shared_ptr<StringIntPair>> result;
    const auto& list = ConfigGlobalSetting::GetConfig()->GalaxyAgeMiracles;
    if (list.empty()) return result;
    std::size_t i = GalaxyAgeOption >= 0 && static_cast<std::size_t>(GalaxyAgeOption) < list.size()
                        ? static_cast<std::size_t>(GalaxyAgeOption)
                        : static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(list.size())));
    if (!list[i]) return result;
    for (const auto& text : list[i]->Array)
        if (auto pair = StringIntPair::__Create(JsonStruct::Parse(MyString::ToText(text))))
            result.push_back(pair);
    return result;
}

// Null when the table has no entries, so the caller must test the result.
std::shared_ptr<StringStringArray> UserDataStruct::GetGalaxtEvent() const {
    const auto& list = ConfigGlobalSetting::GetConfig()->GalaxyEventCounts;
    if (list.empty()) return nullptr;
    return list[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
}

void UserDataStruct::AddMissionRecord(std::shared_ptr<MissionRecord> record) {
    Records.push_back(std::move(record));
    // One record comes in per call, so removing one is enough to hold the size: the eleventh
    // pushes out the one at the front.
    if (Records.size() > 10) Records.erase(Records.begin());
}

void UserDataStruct::AddItem(std::shared_ptr<ItemData> data) {
    // The id is copied before the move below empties data. A null item is still appended, and the
    // check then receives an empty id.
    const std::string id = data ? data->ID : std::string();
    Items.push_back(std::move(data));
    AchievementManager::Instance().CheckAchievements(EAchievement::GetItem, {std::any(id)});
}

// A chapter counts once: finishing it again returns early, so the comment dialog for
// "main_chapter_2" opens only when that chapter first enters the list.
void UserDataStruct::FinishChapter(const std::string& id) {
    if (std::find(FinishChapterList.begin(), FinishChapterList.end(), id) != FinishChapterList.end()) return;
    FinishChapterList.push_back(id);
    if (id == "main_chapter_2") platform::store::TavoAuxsSDK::openCommentDialog();
}

// Falls back to 1, which leaves a multiplied value unchanged, when there is no card, its rank has
// no row, or the row has no factor.
float UserDataStruct::GetNextGameHPFct() const {
    if (!NextGameCard) return 1;
    auto rank = ConfigManager::Instance().GetConfig<ConfigCardRank>()->GetItem(NextGameCard->RankID());
    return rank && rank->FactorOfOpponentHPInNextMission ? rank->FactorOfOpponentHPInNextMission->Value()
                                                         : 1.0f;
}

// ---- UserData

std::string UserData::FilePath() {
    return fmt::format("MyGame/DemoSaves/{0}.sv", CurrentUserName);
}

bool UserData::IsFileExist() {
    return SaveTypes::Store().FileExists(FilePath());
}

// Removes only the file. Data stays in memory, so a later Save would write the profile again.
void UserData::Delete() {
    // A save still to come would bring the deleted profile back.
    s_isSavePending = false;
    SaveTypes::Store().DeleteFile(FilePath());
}

// True means written, or only noted when inside SaveOnceAfter. In the second case a failure of the
// later write reaches the log but not this caller.
bool UserData::Save() {
    // Refused saves were announced when the profile was loaded.
    if (!Data || s_isSaveRefused) return false;
    if (s_saveOnceDepth > 0) {
        s_isSavePending = true;
        return true;
    }
    auto result = SaveTypes::Store().Save(SaveFileName, *Data, FilePath());
    if (!result)
        platform::Log::Error(
            fmt::format("The profile could not be saved to {}: {}", result.path, result.message));
    return result.Ok();
}

// The flag is cleared before the write, so a second call does nothing.
void UserData::SavePending() {
    if (!std::exchange(s_isSavePending, false)) return;
    // The depth is set to zero for the moment because LoadOrCreate may call this inside
    // SaveOnceAfter; Save would otherwise just note the change again. It is put back afterwards so
    // the enclosing calls still count down correctly.
    const int depth = std::exchange(s_saveOnceDepth, 0);
    Save();
    s_saveOnceDepth = depth;
}

// With one call nested in another the depth goes 1, 2, 1, 0, and the write happens only at 0,
// however many saves were asked for. If none was, nothing is written.
void UserData::SaveOnceAfter(const std::function<void()>& steps) {
    ++s_saveOnceDepth;
    try {
        steps();
    } catch (...) {
        // What was changed before the throw is kept as the saves one by one would have kept it.
        if (--s_saveOnceDepth == 0) SavePending();
        throw;
    }
    if (--s_saveOnceDepth == 0) SavePending();
}

std::string UserData::CheckedLanguage(const std::string& code) {
    // The character test comes before the path is built, so a code with a dot or a slash is turned
    // down without a look at the disk. "zh_CN" passes, "../x" does not.
    const bool plain = !code.empty() && std::all_of(code.begin(), code.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-';
    });
    if (plain) {
        std::error_code ec;
        const std::filesystem::path folder =
            std::filesystem::path(FilePathAndExtensionManager::Instance().MainLocalizationPath()) / code;
        // The error_code form makes a failed lookup count as no folder instead of throwing.
        if (std::filesystem::is_directory(folder, ec)) return code;
    }
    platform::Log::Warning(
        fmt::format("The language \"{}\" has no localization folder; \"en_US\" is used instead.", code));
    return "en_US";
}

namespace {
// The root keeps the command line; before it exists (tools, tests) the process's own is read.
std::string LangArg() {
    if (AppRoot::Root()) return AppRoot::Get()->GetLangArg();
    for (const auto& a : platform::Application::GetCommandLineArgs())
        if (a.starts_with("-lang-")) return a.substr(6);
    return {};
}
}  // namespace

// Changes only the profile in memory; Create and LoadOrCreate save after it.
void UserData::ApplyLangArg() {
    const std::string code = LangArg();
    if (code.empty() || !Data) return;
    Data->Language = CheckedLanguage(code);
}

// Replaces Data at once, dropping whatever profile was there. The save goes to the path of
// CurrentUserName, not of userName, so LoadOrCreate sets that name first.
void UserData::Create(const std::string& userName) {
    Data = std::make_unique<UserDataStruct>();
    UserDataStruct& d = *Data;
    d.UserName = userName;
    const platform::Resolution resolution = OptionManager::Instance().CurrentResolution();
    d.ScreenResolutionX = resolution.width;
    d.ScreenResolutionY = resolution.height;
    d.IsFullScreen = platform::Screen::fullScreen();
    d.IsOpenVSync = platform::QualitySettings::vSyncCount() != 0;
    d.Quality = platform::QualitySettings::GetQualityLevel();
    d.TargetFrameRateIndex = 0;
    d.MainVolume = 1;
    d.SoundVolume = 0.6f;
    d.MusicVolume = 1;
    // The option is the reverse of the engine's setting: running in the background means no pause
    // on leaving.
    d.IsPauseGameWhenLeaveGame = !platform::Application::runInBackground();
    d.Language = "zh_CN";
    d.IsOpenCameraShake = true;
    d.IsMultiFlip = true;
    d.IsBrieflyKeyword = true;
    // Shape, size and age options are positions counted from zero, so 1 asks for the second entry
    // of each list.
    d.GalaxyShapeOption = 1;
    d.GalaxySizeOption = 1;
    d.GalaxyAgeOption = 1;
    d.GalaxyEventOption = 1;
    // Must follow the default language above, or that default would overwrite the one from the
    // command line, and must come before the save.
    ApplyLangArg();
    Save();
}

namespace {
// Something that is not a file (a folder, a broken link) where the profile file belongs.
bool IsNonFileAt(const std::string& file) {
    std::optional<std::filesystem::path> path = SaveTypes::Store().ResolvePath(file);
    std::error_code ec;
    return path && std::filesystem::exists(std::filesystem::symlink_status(*path, ec));
}
}  // namespace

// A fresh read goes into a separate record, and Data is replaced only once that read has
// succeeded. Every other outcome ends in Create; they differ in what becomes of the old file
// first.
void UserData::LoadOrCreate(const std::string& userName) {
    // The profile being replaced keeps the changes it was saved with.
    SavePending();
    CurrentUserName = userName;
    s_isSaveRefused = false;
    auto& store = SaveTypes::Store();
    platform::KvResult read;
    auto loaded = std::make_unique<UserDataStruct>();
    if (IsFileExist()) {
        platform::JsonNode node;
        read = store.LoadNode(SaveFileName, node, FilePath());
        // Readable data that does not fit the record is turned into a failed read, so it takes the
        // same move-aside path as a damaged file.
        if (read && !platform::KvReadInto(node, *loaded)) {
            read.status = platform::KvStatus::BadValue;
            read.message = "the stored profile does not have the shape of a profile";
        }
    } else if (IsNonFileAt(FilePath())) {
        // No profile could ever be saved in its place: it goes aside like an unreadable file.
        read = {platform::KvStatus::Unreadable, store.ResolvePath(FilePath())->string(), "not a file"};
    } else {
        Create(userName);
        return;
    }
    if (read) {
        Data = std::move(loaded);
        // Saves only when a language was given, so an ordinary load does not write the file.
        if (!LangArg().empty()) {
            ApplyLangArg();
            Save();
        }
        return;
    }
    if (read.status == platform::KvStatus::KeyNotFound) {
        platform::Log::Warning(
            fmt::format("The profile file {} holds no profile; a new profile is created.", read.path));
        Create(userName);
        return;
    }
    // Never write over a profile we could not read: keep its bytes beside the new one.
    platform::KvResult aside = store.MoveAside(FilePath());
    if (!aside) {
        platform::Log::Error(
            fmt::format("The profile {} could not be read ({}) nor moved aside ({}); a new profile "
                        "is used for this session and not saved.",
                        read.path, read.message, aside.message));
        // A profile the store could still parse would otherwise be written over by the first save.
        s_isSaveRefused = true;
        Create(userName);
        return;
    }
    platform::Log::Warning(
        fmt::format("The profile {} could not be read ({}); it was moved to {} and a new "
                    "profile was created.",
                    read.path, read.message, aside.path));
    Create(userName);
}

// Works on the loaded profile in place, and does nothing when there is none. The relative path
// stands in when the full one cannot be resolved.
void UserData::CheckAgainstTables() {
    if (!Data) return;
    auto path = SaveTypes::Store().ResolvePath(FilePath());
    SaveCheck::MendProfile(*Data, path ? path->string() : FilePath());
}

// Replaces any earlier value under the key, whatever its type. It stays in memory until the next
// save.
void UserData::SetData(const std::string& key, std::any value) {
    if (!Data) return;
    Data->DataDict[key] = std::move(value);
}
