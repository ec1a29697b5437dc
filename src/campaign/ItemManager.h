#pragma once
// The items and relics the player keeps across runs: their records in the profile, the campaign
// events that unlock them, their experience and levels, the list of items still new to the player,
// and the item effects a run gets from its chrono weapons and the owned items.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/RecentList.h"
#include "core/Singleton.h"

class ItemData;
class ItemConfigItem;
class OneCard;
class StarNode;
class Tech;

class ItemManager : public Singleton<ItemManager> {
public:
    // A gain or starting EXP above this is refused: the sum must stay far from the int limit.
    static constexpr int MaxEXPGain = 536870910;

    // Set-up step, run once by the start-up sequence: listens to the campaign events that unlock
    // items. It never stops listening.
    void Awake();

    // ---- unlocking (ItemManagerAcquireItem.cpp) ----
    // Acquires every row whose prerequisite is `unlock` and whose target is empty or `param`.
    void UnlockItem(const std::string& unlock, const std::string& param);
    // Gives the profile the item, saves it, plays the unlock sound when asked and tells the
    // interface; an owned item only shows its notice inside the guide galaxy.
    void AcquireItem(const std::string& id, bool isNewGet, bool isPlayUnlockSFX);
    // The latest acquisitions asked for, in order, granted or not.
    struct AcquiredItem {
        std::string ID;
        bool IsNewGet = false;
        bool IsPlayUnlockSFX = false;
    };
    RecentList<AcquiredItem> AcquiredItems;
    // Gives the player every item that needs nothing to be unlocked.
    void AcquireInitItems();
    // Every item of type "Guide", as newly got.
    void AcquireGuideItems();
    // The acquisition notice of an item: the small tip, or the main menu's new-item strip for the
    // items a finished run or guide unlocks.
    void ShowItemIconTips(const std::string& id);

    // ---- the profile's records (ItemManager.cpp) ----
    bool IsHaveItem(const std::string& id) const;
    // The profile's record of item `id`; none when the player does not hold it or has no profile.
    std::shared_ptr<ItemData> GetItem(const std::string& id) const;
    // -1 when the item is not owned.
    int GetItemEXP(const std::string& id) const;
    // Level entries of the row whose threshold the EXP has reached; 0 without entries or record.
    int GetItemLevel(const std::string& id) const;
    bool IsItemMaxLevelReached(const std::string& id) const;
    // Empties the profile's items and saves it.
    void ClearItems();
    // Removes the first record of the id; the caller saves.
    void RemoveItem(const std::string& id);

    // ---- items still new to the player (ItemManager.cpp) ----
    bool IsNewUnlockItem(const std::string& id) const;
    bool IsHaveRestOfNewUnlockItem() const;
    // Takes the id off the new list, saves the profile and tells the interface what remains.
    void RemoveNewUnlockItem(const std::string& id);
    void SendNewUnlockItemEvent();

    // ---- experience (ItemManagerExperience.cpp) ----
    // Adds EXP and reports every level it reaches; the item-effect ids those levels open, or none
    // when the gain is refused. An equipped weapon runs them at once during a run.
    std::optional<std::vector<std::string>> GiveItemEXP(const std::string& id, int delta,
                                                        bool isSaveUserData);
    // Gives exactly the EXP missing to the next level; none for an item not owned, without levels
    // or at its highest level.
    std::optional<std::vector<std::string>> UpgradeItem(const std::string& id, bool isSaveUserData);

    // ---- chrono weapons and item effects (ItemManagerEffects.cpp) ----
    // A run exists and lists at least one chrono weapon.
    bool IsHaveWeaponSlots() const;
    bool IsEquiped(const std::string& id) const;
    // None when the item is not equipped; otherwise whether it is the run's first weapon.
    std::optional<bool> IsPrimary(const std::string& id) const;
    // The effect pass of a new run's first entry to the star map.
    void FirstTriggerItemEffects();
    // The same pass when a saved run is continued.
    void LoadItemsEffects();
    // The effects of the levels the owned item has reached, as many entries as its weapon role allows.
    void TriggerItemEffects(const std::string& itemID, bool isPrimary, bool isLoadingSaves);
    // Every effect of the listed item-effect rows, in order.
    void TriggerItemEffects(const std::vector<std::string>& itemEffects, bool isLoadingSaves);

    // How many level entries may give effects: the row's count for a primary or secondary role,
    // 0 meaning no limit.
    static int TriggerEffectCount(const ItemConfigItem& row, bool isPrimary);
    // The EXP threshold of each level entry of a row, in level order (text that is no number
    // counts as 0).
    static std::vector<int> Thresholds(const ItemConfigItem& row);
    // The active row of an id; none for a missing or inactive row.
    static std::shared_ptr<ItemConfigItem> ActiveRow(const std::string& id);

private:
    friend class Singleton<ItemManager>;
    ItemManager() = default;

    void AddSetItems(bool isPlayUnlockSFX);
    void TriggerItemsEffects(bool isLoadingSaves);

    void OnPlayerAcquireCard(OneCard* card);
    void OnAcquireTech(Tech* tech);
    void OnBuildStructure(const std::string& id);
    void OnExploreStarNode(StarNode* node);
    void OnAllMissionsAccomplished();
    void OnFinishGuide();
};
