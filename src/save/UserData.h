#pragma once
// The player profile: what the player keeps across runs (options, progress, strangelets, items,
// seen cards, records...). UserData is its static accessor; the record lives in the file
// "MyGame/DemoSaves/<user>.sv" under the save root, under the key "SaveFileName".
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/CellConvert.h"

class OneCard;
class StringIntPair;
class StringStringArray;
class CustomRoleSet;
class ItemData;
class MissionRecord;

struct UserDataStruct {
    std::string UserName;
    bool IsGuidePlayed = false;
    bool IsChapter1Played = false;
    bool IsChapter2Played = false;
    bool IsChapter3Played = false;
    int StartNewGameCount = 0;
    std::vector<std::string> FinishChapterList;
    int ScreenResolutionX = 0;
    int ScreenResolutionY = 0;
    int ScreenRefreshRate = 0;
    bool IsFullScreen = false;
    bool IsOpenVSync = false;
    int Quality = 0;
    int TargetFrameRateIndex = 0;
    float MainVolume = 0;
    float SoundVolume = 0;
    float MusicVolume = 0;
    bool IsPauseGameWhenLeaveGame = false;
    std::string Language;
    bool IsOpenCameraShake = false;
    int GameSpeed = 0;
    bool IsCameraMoveFree = false;
    bool IsFocusCamera = false;
    bool IsMultiFlip = false;
    bool IsBrieflyKeyword = false;
    bool IsOpenSwiftBattleCameraAnimMode = false;
    std::vector<std::shared_ptr<CustomRoleSet>> CustomRoles;
    std::vector<int> ShowedGuide;
    bool IsNeverRemindYouHaveRestOfBandwidthsToCost = false;
    bool IsNeverRemindYouHaveRestOfShipsToCommand = false;
    bool IsNeverRemindYouHaveRestOfCardsToPlay = false;
    bool IsNeverRemindYouAttachmentInstallTips = false;
    bool IsNeverRemindYouSelectNoCard = false;
    bool IsNeverRemindYouOpenNoShipMode = false;
    bool IsNeverRemindYouDemolishPreviousStructure = false;
    std::vector<std::shared_ptr<OneCard>> CardsInBox;
    std::vector<std::string> FinishDifficultyList;
    std::vector<std::shared_ptr<ItemData>> Items;
    std::vector<std::string> NewUnlockItems;
    std::vector<std::string> Emblems;
    std::vector<std::string> WeaponSlots;
    int Strangelet = 0;
    std::shared_ptr<OneCard> NextGameCard;
    std::string NextGameCardLastSelectID;
    int NextGameBandwidthLimit = 0;
    // None until a tech effect carries currencies over.
    std::shared_ptr<std::vector<std::shared_ptr<StringIntPair>>> NextGameMoney;
    std::vector<std::string> SeenCards;
    int GalaxyShapeOption = 0;
    int GalaxySizeOption = 0;
    int GalaxyAgeOption = 0;
    int GalaxyEventOption = 0;
    // Oldest first; at most ten.
    std::vector<std::shared_ptr<MissionRecord>> Records;
    int MAXSingleDamageInHistory = 0;
    int MAXOneTurnDamagesInHistory = 0;
    bool IsBottomPolicyAgree = false;
    bool IsPolicyAgree = false;
    bool IsFirstStartGame = false;
    // Free values of the operator strings ("TUD", "FUD"), by key.
    std::map<std::string, std::any> DataDict;

    UserDataStruct();
    ~UserDataStruct();

    void AddStrangelet(int delta);
    // No lower bound: callers ask IsStrangeletEnough first.
    void CostStrangelet(int delta);
    bool IsStrangeletEnough(int count) const { return Strangelet >= count; }
    void PlayerSeeCard(const std::string& id);
    bool IsPlayerSeenCard(const std::string& id) const;
    std::string GetGalaxyShape() const;
    int GetGalaxyDiameter(const std::string& galaxyID, int& index) const;
    std::vector<std::shared_ptr<StringIntPair>> GetGalaxyAge() const;
    std::shared_ptr<StringStringArray> GetGalaxtEvent() const;
    // Appended last; the oldest goes once there are more than ten.
    void AddMissionRecord(std::shared_ptr<MissionRecord> record);
    void AddItem(std::shared_ptr<ItemData> data);
    void FinishChapter(const std::string& id);
    float GetNextGameHPFct() const;
    int GetFinishMissionCount() const { return 10; }
};

class UserData {
public:
    static inline const std::string SaveFileName = "SaveFileName";
    static std::string& CurrentUserName;
    // The current profile; none until it is loaded or created.
    static std::unique_ptr<UserDataStruct>& Data;

    // "MyGame/DemoSaves/<CurrentUserName>.sv", relative to the save root.
    static std::string FilePath();

    // Loads the user's profile, or creates it when there is no file. A file that cannot be read, or
    // anything else in its place, is moved aside (name + ".bad") and a new profile is made there; when
    // it cannot be moved, the new profile is not saved this session, so nothing is written over it.
    static void LoadOrCreate(const std::string& userName);
    // A default profile, saved at once.
    static void Create(const std::string& userName);
    // False (with an error line) when the profile could not be written, and false while saving is
    // refused because an unreadable profile could not be moved aside.
    static bool Save();
    // Runs steps that change the profile one after another with no frame between (nothing the player
    // could quit in): their saves make one write, once they are done or have thrown. Inside, Save only
    // notes the change; nested calls write at the end of the outermost one.
    static void SaveOnceAfter(const std::function<void()>& steps);
    static void Delete();
    static bool IsFileExist();
    // Once every table is read: drops or mends, with a warning each, what names no row.
    static void CheckAgainstTables();

    // The language a command-line code stands for: the code when it is a plain folder name (letters,
    // digits, "_", "-") whose folder exists in the localization folder; otherwise "en_US", with a warning.
    static std::string CheckedLanguage(const std::string& code);

    // Without a profile nothing is stored.
    static void SetData(const std::string& key, std::any value);
    // Without a profile: the default. Otherwise the default is stored under a missing key first, and
    // the entry is returned converted by the cell conversion.
    template <class T>
    static T GetData(const std::string& key, T defaultValue) {
        if (!Data) return defaultValue;
        auto [it, added] = Data->DataDict.try_emplace(key, std::any(defaultValue));
        return CellConvert::MyChangeType<T>(it->second);
    }

private:
    friend struct UserDataReset;
    static void ApplyLangArg();
    // Writes the profile when a save was noted inside SaveOnceAfter.
    static void SavePending();
    static bool& s_isSaveRefused;
    static int& s_saveOnceDepth;
    static bool& s_isSavePending;
};
