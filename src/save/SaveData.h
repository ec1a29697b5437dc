#pragma once
// The run record: everything that survives between two moments of one run. SaveData is its static
// accessor (create, load, save, delete, synchronise with the live game); SaveDataStruct the record,
// stored under the key "SaveFileName" in the store's default file under the save root.
#include <any>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/DynamicBattleTier.h"
#include "data/records/BlackMarketSet.h"
#include "data/CellConvert.h"
#include "platform/engine/Application.h"
#include "platform/engine/WorldState.h"
#include "save/OrderedMap.h"

class OneCard;
class StringIntPair;
class StringStringArray;
class StarNodeData;

struct SaveDataStruct {
    std::vector<std::string> ProfessionsList;
    int PlayerHealth = 0;
    int PlayerMaxHealth = 0;
    int ExtraPlayerBandwidthLimit = 0;
    int ExtraOpponentBandwidthLimit = 0;
    int ExtraOpponentBandwidthLimitIfInHybridStage = 0;
    std::vector<std::shared_ptr<OneCard>> PlayerDeck;
    std::string RolePortrait;
    std::string RoleName;
    std::string RoleTitle;
    std::vector<std::shared_ptr<StringIntPair>> PlayerWorldEnhancements;
    std::vector<std::shared_ptr<StringIntPair>> OpponentWorldEnhancements;
    // Currency amounts, in table order.
    OrderedMap<int> Money;
    std::string GalaxyID;
    int GalaxySizeIndex = 0;
    std::vector<std::shared_ptr<::StarNodeData>> StarNodeData;
    float AwakeEventProbability = 0;
    float GalaxySizeDiscount = 1;
    std::string GalaxyOverlordID;
    std::string BlackMarketID;
    // None until the black market first writes its offers.
    std::optional<BlackMarketSet> BlackMarketData;
    std::map<int, int> BuyCount;
    std::vector<std::string> PlayerTeches;
    int ExploredStarNodeCount = 0;
    bool IsAwakeEventHappensAfterNextExploredStarNode = false;
    std::vector<std::string> CompletedAwakeEvent;
    std::vector<std::string> EventEffects;
    platform::LocalDateTime LastStartPlayTime{1, 1, 1, 0, 0, 0, 0, 1};
    double PlayTimeMinutes = 0;
    int RoundCount = 0;
    int StructureCount = 0;
    int DeathCount = 0;
    int SLCount = 0;
    int MAXSingleDamage = 0;
    bool IsMAXSingleDamageNewRecord = false;
    int MAXOneTurnDamage = 0;
    bool IsMAXOneTurnDamageNewRecord = false;
    bool IsMetOverlord = false;
    // Free values of the operator strings ("TSD", "FSD"), by key.
    std::map<std::string, std::any> DataDict;
    std::vector<std::string> StageIDsEntered;
    int StarNodeSelected = 0;
    bool IsRefreshBlackMarket = false;
    std::vector<std::string> DifficultyList;
    bool IsOpenRoguelike = true;
    float StrangeletRewardFactor = 0;
    // None until role creation first needs it.
    std::shared_ptr<std::vector<std::shared_ptr<StringStringArray>>> RewardsMapping;
    bool IsIronManMode = false;
    bool IsAllowAwakeEvent = false;
    bool IsEnhanceAI = false;
    bool IsAllowWhiteHoleExplode = false;
    float IronManMaxHPFactor = 0;
    float OpponentHealthFactor = 1;
    std::vector<std::string> OpponentBonusCardSetKeys;
    std::vector<std::string> ChronoWeapons;
    bool IsFirstEnterStrategy = false;
    std::vector<std::string> Attachments;
    std::map<std::string, int> RandomCardPriority;
    std::string LastMusicProgressStateAfterBattle = "progress_1";
    bool IsLastMusicProgressStateChanged = false;
    std::optional<DynamicBattleTier> DBT;

    SaveDataStruct();
    ~SaveDataStruct();

    // Stored minutes plus the minutes since LastStartPlayTime; changes nothing.
    double GetPlayTimeMinutes() const;
    void AddCardToDeck(std::shared_ptr<OneCard> oneCard);
    // The removals refuse (with the deck message) to empty a deck of one card.
    std::shared_ptr<OneCard> RemoveCardInDeck(int index);
    std::shared_ptr<OneCard> RemoveCardInDeck(const std::shared_ptr<OneCard>& oneCard);
    std::shared_ptr<OneCard> RemoveFirstCardInDeckWithID(const std::string& id);
    void AddAttachment(const std::string& id);
    // All ids are in the list before the first acquired event.
    void AddAttachments(const std::vector<std::string>& ids);
    void RemoveAttachment(int index);
    void SetBlackMarket(const std::string& id) { BlackMarketID = id; }
};

class SaveData {
public:
    static inline bool& IsLoaded = platform::WorldState::Static(false);
    static inline const std::string SaveFileName = "SaveFileName";
    // The current run record; none until a run is created or loaded.
    static std::unique_ptr<SaveDataStruct>& Data;

    // Starts a new record once the constants are reloaded; writes nothing to disk.
    static void Create(const std::vector<std::string>& selectedProfessions, const std::string& rolePortrait,
                       const std::string& roleName, const std::string& roleTitle,
                       std::function<void()> finishCall = {});
    // Loads the run save; the callback receives whether a record was read. A save that cannot be read
    // is moved aside (name + ".bad") and reported.
    static void Load(std::function<void(bool)> finishCallback = {});
    // Adds the play time since LastStartPlayTime and writes the record. False (with an error line)
    // when it could not be written; the previous file then stays as it was.
    static bool Save();
    static void Delete();
    static bool IsSaveFileExist();
    // The run save's full path, for the lines that name it.
    static std::string FilePath();
    // 0: the human side only; 1: the star nodes only; anything else: both.
    static void SyncFrom(int index);
    static void SyncTo() {}
    // Replaces only Money by the saved amounts.
    static bool LoadMoney();

    static void SetData(const std::string& key, std::any value);
    template <class T>
    static T GetData(const std::string& key, T defaultValue) {
        if (!Data) return defaultValue;
        auto [it, added] = Data->DataDict.try_emplace(key, std::any(defaultValue));
        return CellConvert::MyChangeType<T>(it->second);
    }

private:
    // The record read from the run save, or none; reports and moves aside a save that can't be read.
    static std::unique_ptr<SaveDataStruct> ReadRecord(bool moveAsideWhenUnreadable);
};
