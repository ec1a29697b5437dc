/*
 * Holds the record of the current run and moves it between memory and the save store. Create fills
 * a new record from the chosen professions and Load takes the stored one; both work inside the
 * callback of a config reload, so the record should be used only once their own callback has been
 * called. Save writes it back under SaveFileName. The SaveDataStruct methods change the deck and
 * attachments and announce gains through events. Playing time is banked in PlayTimeMinutes, with
 * LastStartPlayTime marking where the unbanked stretch begins.
 */
#include "save/SaveData.h"

#include <algorithm>

#include "platform/text/Format.h"

#include "data/records/OneCard.h"
#include "core/CommonValue.h"
#include "core/GameHooks.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/ConfigVal.h"
#include "data/StringStringArray.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/WorldState.h"
#include "save/AchievementManager.h"
#include "save/SaveRecordFields.h"
#include "save/UserData.h"

// A world (a test) starts without a run record.
std::unique_ptr<SaveDataStruct>& SaveData::Data =
    platform::WorldState::Static<std::unique_ptr<SaveDataStruct>>();

// Has to stay above the code that stores and reads the record, because a specialization must be
// declared before the first use that would otherwise instantiate the general template.
template <>
struct SaveFields<SaveDataStruct> {
    static constexpr bool kRecord = true;
    template <class F>
    static void Visit(SaveDataStruct& r, F&& f) {
        // The text names the field to the save code and is separate from the member. A member can
        // be renamed without touching the save, but changing a text cuts the field off from saves
        // already written. A new field needs its own line here to be saved.
        f("ProfessionsList", r.ProfessionsList);
        f("PlayerHealth", r.PlayerHealth);
        f("PlayerMaxHealth", r.PlayerMaxHealth);
        f("ExtraPlayerBandwidthLimit", r.ExtraPlayerBandwidthLimit);
        f("ExtraOpponentBandwidthLimit", r.ExtraOpponentBandwidthLimit);
        f("ExtraOpponentBandwidthLimitIfInHybridStage", r.ExtraOpponentBandwidthLimitIfInHybridStage);
        f("PlayerDeck", r.PlayerDeck);
        f("RolePortrait", r.RolePortrait);
        f("RoleName", r.RoleName);
        f("RoleTitle", r.RoleTitle);
        f("PlayerWorldEnhancements", r.PlayerWorldEnhancements);
        f("OpponentWorldEnhancements", r.OpponentWorldEnhancements);
        f("Money", r.Money);
        f("GalaxyID", r.GalaxyID);
        f("GalaxySizeIndex", r.GalaxySizeIndex);
        f("StarNodeData", r.StarNodeData);
        f("AwakeEventProbability", r.AwakeEventProbability);
        f("GalaxySizeDiscount", r.GalaxySizeDiscount);
        f("GalaxyOverlordID", r.GalaxyOverlordID);
        f("BlackMarketID", r.BlackMarketID);
        f("BlackMarketData", r.BlackMarketData);
        f("BuyCount", r.BuyCount);
        f("PlayerTeches", r.PlayerTeches);
        f("ExploredStarNodeCount", r.ExploredStarNodeCount);
        f("IsAwakeEventHappensAfterNextExploredStarNode", r.IsAwakeEventHappensAfterNextExploredStarNode);
        f("CompletedAwakeEvent", r.CompletedAwakeEvent);
        f("EventEffects", r.EventEffects);
        f("LastStartPlayTime", r.LastStartPlayTime);
        f("PlayTimeMinutes", r.PlayTimeMinutes);
        f("RoundCount", r.RoundCount);
        f("StructureCount", r.StructureCount);
        f("DeathCount", r.DeathCount);
        f("SLCount", r.SLCount);
        f("MAXSingleDamage", r.MAXSingleDamage);
        f("IsMAXSingleDamageNewRecord", r.IsMAXSingleDamageNewRecord);
        f("MAXOneTurnDamage", r.MAXOneTurnDamage);
        f("IsMAXOneTurnDamageNewRecord", r.IsMAXOneTurnDamageNewRecord);
        f("IsMetOverlord", r.IsMetOverlord);
        f("DataDict", r.DataDict);
        f("StageIDsEntered", r.StageIDsEntered);
        f("StarNodeSelected", r.StarNodeSelected);
        f("IsRefreshBlackMarket", r.IsRefreshBlackMarket);
        f("DifficultyList", r.DifficultyList);
        f("IsOpenRoguelike", r.IsOpenRoguelike);
        f("StrangeletRewardFactor", r.StrangeletRewardFactor);
        f("RewardsMapping", r.RewardsMapping);
        f("IsIronManMode", r.IsIronManMode);
        f("IsAllowAwakeEvent", r.IsAllowAwakeEvent);
        f("IsEnhanceAI", r.IsEnhanceAI);
        f("IsAllowWhiteHoleExplode", r.IsAllowWhiteHoleExplode);
        f("IronManMaxHPFactor", r.IronManMaxHPFactor);
        f("OpponentHealthFactor", r.OpponentHealthFactor);
        f("OpponentBonusCardSetKeys", r.OpponentBonusCardSetKeys);
        f("ChronoWeapons", r.ChronoWeapons);
        f("IsFirstEnterStrategy", r.IsFirstEnterStrategy);
        f("Attachments", r.Attachments);
        f("RandomCardPriority", r.RandomCardPriority);
        f("LastMusicProgressStateAfterBattle", r.LastMusicProgressStateAfterBattle);
        f("IsLastMusicProgressStateChanged", r.IsLastMusicProgressStateChanged);
        f("DBT", r.DBT);
    }
};

namespace {
// Does nothing when no hook is set.
void ShowOnlyOneCardMessage() {
    if (GameHooks::ShowOnlyOneCardInDeck) GameHooks::ShowOnlyOneCardInDeck();
}

std::vector<std::string> Texts(const std::vector<MyStringPtr>& column) {
    std::vector<std::string> texts;
    for (const auto& v : column) texts.push_back(MyString::ToText(v));
    return texts;
}
}  // namespace

// ---- SaveDataStruct

SaveDataStruct::SaveDataStruct() = default;
SaveDataStruct::~SaveDataStruct() = default;

// The banked minutes plus the open stretch: 30 banked and a mark set 12 minutes ago give 42.
// Neither value is changed, so this can be asked at any time between saves.
double SaveDataStruct::GetPlayTimeMinutes() const {
    return PlayTimeMinutes + MinutesBetween(LastStartPlayTime, platform::Application::Now());
}

void SaveDataStruct::AddCardToDeck(std::shared_ptr<OneCard> oneCard) {
    if (!oneCard) return;
    // The card joins the deck before the achievement check and the event, so listeners already
    // find it there. The event carries a bare pointer; ownership stays with the shared pointers.
    PlayerDeck.push_back(oneCard);
    if (UserData::Data) UserData::Data->PlayerSeeCard(oneCard->ID);
    AchievementManager::Instance().CheckAchievements(EAchievement::GetCardRank, {std::any(oneCard->RankID())});
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerAcquireCard,
                                             oneCard.get());
}

std::shared_ptr<OneCard> SaveDataStruct::RemoveCardInDeck(int index) {
    // The last card can't be removed. This test comes before the index test, so with one card left
    // even a bad index brings up the message.
    if (PlayerDeck.size() <= 1) {
        ShowOnlyOneCardMessage();
        return nullptr;
    }
    if (index < 0 || static_cast<std::size_t>(index) >= PlayerDeck.size()) return nullptr;
    auto card = PlayerDeck[static_cast<std::size_t>(index)];
    PlayerDeck.erase(PlayerDeck.begin() + index);
    return card;
}

std::shared_ptr<OneCard> SaveDataStruct::RemoveCardInDeck(const std::shared_ptr<OneCard>& oneCard) {
    if (PlayerDeck.size() <= 1) {
        ShowOnlyOneCardMessage();
        return nullptr;
    }
    // Compares the pointers, not the ids, so another copy of the same card is left alone.
    auto it = std::find(PlayerDeck.begin(), PlayerDeck.end(), oneCard);
    if (it != PlayerDeck.end()) PlayerDeck.erase(it);
    return oneCard;
}

std::shared_ptr<OneCard> SaveDataStruct::RemoveFirstCardInDeckWithID(const std::string& id) {
    if (PlayerDeck.size() <= 1) {
        ShowOnlyOneCardMessage();
        return nullptr;
    }
    // Takes the match nearest the front and leaves further copies in the deck. Null entries are
    // passed over, and null is returned when no card has the id.
    auto it =
        std::find_if(PlayerDeck.begin(), PlayerDeck.end(), [&](const auto& c) { return c && c->ID == id; });
    if (it == PlayerDeck.end()) return nullptr;
    auto card = *it;
    PlayerDeck.erase(it);
    return card;
}

void SaveDataStruct::AddAttachment(const std::string& id) {
    Attachments.push_back(id);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_AttachmentAcquired, id);
}

void SaveDataStruct::AddAttachments(const std::vector<std::string>& ids) {
    // All ids are added before the first event goes out, so a listener called for the first one
    // already sees the whole group.
    Attachments.insert(Attachments.end(), ids.begin(), ids.end());
    for (const auto& id : ids)
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_AttachmentAcquired, id);
}

void SaveDataStruct::RemoveAttachment(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Attachments.size()) return;
    // Copied before the erase, because the event needs the id after the entry is gone.
    std::string id = Attachments[static_cast<std::size_t>(index)];
    Attachments.erase(Attachments.begin() + index);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_AttachmentRemoved, id);
}

// ---- SaveData

void SaveData::Create(const std::vector<std::string>& selectedProfessions, const std::string& rolePortrait,
                      const std::string& roleName, const std::string& roleTitle,
                      std::function<void()> finishCall) {
    IsLoaded = true;
    // Captures by value, so the work inside does not depend on the caller's arguments still being
    // alive when it runs.
    ConfigVal::ReloadConfigVal([=] {
        auto* professions = ConfigManager::Instance().GetConfig<ConfigProfession>();
        // Replaces any earlier record and destroys it; pointers or references into the old one
        // must not be used after this.
        Data = std::make_unique<SaveDataStruct>();
        SaveDataStruct& d = *Data;
        d.ProfessionsList = selectedProfessions;
        std::vector<std::shared_ptr<ItemConfigProfession>> rows;
        // The rows stay in step with the ids and may include null for an id without a row, which
        // is why the loops below test each one.
        for (const auto& id : d.ProfessionsList) rows.push_back(professions->GetItem(id));

        // Health comes from the first profession alone: with 60 on the first and 80 on the second,
        // the run starts at 60 of 60. No profession, or a first one without a row or health, gives
        // 0.
        const auto& first = rows.empty() ? nullptr : rows.front();
        d.PlayerHealth = first && first->Health ? first->Health->Value() : 0;
        d.PlayerMaxHealth = d.PlayerHealth;
        d.RolePortrait = rolePortrait;
        d.RoleName = roleName;
        d.RoleTitle = roleTitle;

        // Done in two passes: the card sets of all professions are gathered before the first
        // mapping, so MappingInitDeck is handed the combined list and not just the row's own
        // cards. Ids that are empty after that make no card.
        std::vector<std::string> deckIDs;
        for (const auto& row : rows)
            if (row) {
                auto set = row->GetInitCardSet();
                deckIDs.insert(deckIDs.end(), set.begin(), set.end());
            }
        for (const auto& row : rows)
            if (row) row->MappingInitDeck(deckIDs);
        for (const auto& id : deckIDs)
            if (!id.empty()) d.PlayerDeck.push_back(OneCard::Create(id, false));
        // The starting cards go into the deck directly and not through AddCardToDeck, so they are
        // marked as seen but cause no acquire event and no achievement check.
        if (UserData::Data)
            for (const auto& card : d.PlayerDeck) UserData::Data->PlayerSeeCard(card->ID);

        for (const auto& row : rows)
            if (row) {
                auto teches = Texts(row->InitialTeches);
                d.PlayerTeches.insert(d.PlayerTeches.end(), teches.begin(), teches.end());
            }
        // Gives each currency an entry at zero, which also fixes the order in which the run lists
        // its money.
        for (const auto& [id, row] : ConfigManager::Instance().GetConfig<ConfigMoney>()->GetAllItems())
            d.Money[id] = 0;
        d.BlackMarketID = MyString::ToText(ConfigGlobalSetting::GetConfig()->InitBlackMarketLevel);
        d.IsRefreshBlackMarket = true;
        d.LastStartPlayTime = platform::Application::Now();
        d.PlayTimeMinutes = 0;
        d.IsOpenRoguelike = true;
        d.OpponentHealthFactor = 1;
        d.GalaxySizeDiscount = 1;
        d.IsFirstEnterStrategy = true;
        for (const auto& row : rows)
            if (row) {
                auto attachments = Texts(row->InitialAttachments);
                d.Attachments.insert(d.Attachments.end(), attachments.begin(), attachments.end());
            }
        d.LastMusicProgressStateAfterBattle = CommonValue::AudioState::v_progress_1;
        // Needs the health set above, so it must come after it.
        d.DBT = DynamicBattleTier::Get(d.PlayerHealth);

        // Sent once the record is complete, and before the caller's own callback.
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Saves_SaveLoaded);
        if (finishCall) finishCall();
    });
}

// Returns null in two different cases: silently when there is no file or no stored run, and with a
// logged error when there is one that cannot be read. The flag decides whether the unreadable file
// is also moved out of the way.
std::unique_ptr<SaveDataStruct> SaveData::ReadRecord(bool moveAsideWhenUnreadable) {
    auto& store = SaveTypes::Store();
    platform::JsonNode node;
    platform::KvResult read = store.LoadNode(SaveFileName, node);
    if (read.status == platform::KvStatus::KeyNotFound || read.status == platform::KvStatus::FileNotFound)
        return nullptr;
    auto record = std::make_unique<SaveDataStruct>();
    // Data that was read but doesn't fit the record is turned into a failed result here, so it
    // takes the same error path below as a file that could not be read.
    if (read && !platform::KvReadInto(node, *record)) {
        read.status = platform::KvStatus::BadValue;
        read.message = "the stored run does not have the shape of a run record";
    }
    if (read) return record;
    // Used by LoadMoney, which only looks at the file and leaves it where it is.
    if (!moveAsideWhenUnreadable) {
        platform::Log::Error(fmt::format("The run save {} could not be read: {}", read.path, read.message));
        return nullptr;
    }
    // Keep the bytes for a later look; a fresh run then saves beside them.
    platform::KvResult aside = store.MoveAside();
    platform::Log::Error(
        aside ? fmt::format("The run save {} could not be read ({}); it was moved to {}.", read.path,
                            read.message, aside.path)
              : fmt::format("The run save {} could not be read ({}).", read.path, read.message));
    return nullptr;
}

void SaveData::Load(std::function<void(bool)> finishCallback) {
    // Without a file the current record is left as it is. With an unreadable one, Data ends up
    // null and any earlier record is gone; the callback gets false both times.
    if (!IsSaveFileExist()) {
        if (finishCallback) finishCallback(false);
        return;
    }
    IsLoaded = true;
    ConfigVal::ReloadConfigVal([finishCallback] {
        Data = ReadRecord(true);
        if (Data) {
            // Restarts the clock, so the time between the last save and this load is not played
            // time. A run saved at 20:00 and loaded at 08:00 would otherwise gain twelve hours at
            // its next save.
            Data->LastStartPlayTime = platform::Application::Now();
            GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Saves_SaveLoaded);
        }
        if (finishCallback) finishCallback(Data != nullptr);
    });
}

bool SaveData::Save() {
    if (!Data) return false;
    // Read once and used for both the sum and the new mark, so no time falls between them. With
    // the mark at 10:00, a save at 10:20 banks 20 minutes and one at 10:25 banks 5 more. This
    // happens before the write, so the stored total is up to date.
    const platform::LocalDateTime now = platform::Application::Now();
    Data->PlayTimeMinutes += MinutesBetween(Data->LastStartPlayTime, now);
    Data->LastStartPlayTime = now;
    auto result = SaveTypes::Store().Save(SaveFileName, *Data);
    if (!result)
        platform::Log::Error(
            fmt::format("The run could not be saved to {}: {}", result.path, result.message));
    return result.Ok();
}

void SaveData::Delete() {
    // Removes the file only; the record in memory stays and a later Save writes it again.
    SaveTypes::Store().DeleteFile();
}

bool SaveData::IsSaveFileExist() {
    return SaveTypes::Store().FileExists();
}

std::string SaveData::FilePath() {
    // When no path can be resolved, the plain default file name is returned, so messages still
    // have something to show.
    auto path = SaveTypes::Store().ResolvePath(platform::KvStore::kDefaultFile);
    return path ? path->string() : std::string(platform::KvStore::kDefaultFile);
}

bool SaveData::LoadMoney() {
    if (!IsSaveFileExist()) return false;
    // Reads the whole stored run into a temporary record and takes over nothing but the money; the
    // rest of the current run keeps its state.
    auto saved = ReadRecord(false);
    if (!saved) return false;
    if (Data) Data->Money = saved->Money;
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_Saves_MoneyLoaded);
    return true;
}

void SaveData::SetData(const std::string& key, std::any value) {
    // Without a run the value is dropped silently. Setting a key again replaces its earlier value.
    if (!Data) return;
    Data->DataDict[key] = std::move(value);
}
