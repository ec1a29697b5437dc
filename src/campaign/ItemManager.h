#pragma once
// The items and relics the player keeps across runs: their records in the profile, and the campaign
// events that unlock and feed them.
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"

class ItemData;
class OneCard;
class StarNode;
class Tech;

class ItemManager : public Singleton<ItemManager> {
public:
    // Set-up step, run by the start-up sequence: listens to the campaign events.
    void Awake();
    // The profile's record of item `id`; none when the player does not hold it or has no profile.
    std::shared_ptr<ItemData> GetItem(const std::string& id) const;
    // Tells the interface whether newly unlocked items are still to be looked at.
    void SendNewUnlockItemEvent();
    // Gives the player every item that needs nothing to be unlocked; items already held stay as
    // they are.
    void AcquireInitItems();
    // The item effects of a run: all of them on its first entry to the star map, the lasting ones
    // again on a continue; the guide galaxy's items at its end. They come with the items' effects.
    void FirstTriggerItemEffects() {}
    void LoadItemsEffects() {}
    // Every item of type "Guide", as newly got (the player declined the guide that teaches them).
    void AcquireGuideItems();

    // ---- items got by effects (ItemManagerAcquireItem.cpp) ----
    struct AcquiredItem {
        std::string ID;
        bool IsNewGet = false;
        bool IsPlayUnlockSFX = false;
    };
    // Every item asked for, in order; the unlock itself comes with the items' unlock rules.
    std::vector<AcquiredItem> AcquiredItems;
    void AcquireItem(const std::string& id, bool isNewGet, bool isPlayUnlockSFX);

    // ---- experience (ItemManagerCallsFromTools.cpp) ----
    void GiveItemEXP(const std::string& id, int delta, bool isSaveUserData);
    void UpgradeItem(const std::string& id, bool isSaveUserData);

private:
    friend class Singleton<ItemManager>;
    ItemManager() = default;

    // What each event unlocks or feeds comes with the items' unlock rules.
    void OnPlayerAcquireCard(OneCard*) {}
    void OnAcquireTech(Tech*) {}
    void OnBuildStructure(const std::string&) {}
    void OnExploreStarNode(StarNode*) {}
    void OnAllMissionsAccomplished() {}
    void OnFinishGuide() {}
};
