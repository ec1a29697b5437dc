// What the managers woken by the start-up offer: the set-up steps of the strategy, battle and item
// managers, and the items the player holds.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/PlayerManager.h"
#include "battlefield/CellManager.h"
#include "data/records/ItemData.h"
#include "campaign/ItemManager.h"
#include "campaign/StrategyManager.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "platform/kvstore/KvStore.h"
#include "save/UserData.h"
#include "support/WorldFixture.h"

namespace {

using StartupManagers = testing_support::WorldFixture;

TEST_F(StartupManagers, StrategyAndBattleSetUpsPrepareTheirParts) {
    // Set to true beforehand, so that the false read after Awake can only come from Awake
    // resetting it.
    StrategyManager::Instance().IsLoadTeches = true;
    StrategyManager::Instance().Awake();
    EXPECT_FALSE(StrategyManager::Instance().IsLoadTeches);

    // Both are shown to be absent at this point, after the strategy set-up, so their presence
    // below is the work of the battle manager's Awake.
    EXPECT_FALSE(CellManager::HasInstance());
    EXPECT_FALSE(PlayerManager::HasInstance());
    BattleManager::Instance().Awake();
    EXPECT_TRUE(CellManager::HasInstance());
    EXPECT_TRUE(PlayerManager::HasInstance());
}

// Each event the item manager listens to keeps the argument form its listener gives it.
struct ListenedEvent {
    const char* name;
    // Sends the event with arguments that differ from the listener's, for example none at all for
    // the acquired card or an int for the acquired tech.
    std::function<void()> dispatchInAnotherForm;
};
// Every listed event runs as a test of its own in a fresh world, which is why the listener count
// can start from 0.
class ItemManagerSetUp : public testing_support::WorldFixture,
                         public ::testing::WithParamInterface<ListenedEvent> {};

TEST_P(ItemManagerSetUp, ListensToTheCampaignEventInItsForm) {
    auto& bus = GameEventDispatcher::Instance();
    EXPECT_EQ(bus.ListenerCount(GetParam().name), 0);
    ItemManager::Instance().Awake();
    // Exactly one: a listener registered twice would count 2 and react twice to a single event.
    EXPECT_EQ(bus.ListenerCount(GetParam().name), 1);
    // This has to follow Awake, since it is the registered listener that gives the event its form.
    // The mismatch must throw rather than be dropped silently.
    EXPECT_THROW(GetParam().dispatchInAnotherForm(), GameEventFormError);
}
INSTANTIATE_TEST_SUITE_P(
    Startup, ItemManagerSetUp,
    ::testing::Values(
        ListenedEvent{
            "GameEvent_GamePlay_PlayerAcquireCard",
            [] { GameEventDispatcher::Instance().Dispatch("GameEvent_GamePlay_PlayerAcquireCard"); }},
        ListenedEvent{"GameEvent_Strategy_AcquireTech",
                      [] { GameEventDispatcher::Instance().Dispatch("GameEvent_Strategy_AcquireTech", 1); }},
        ListenedEvent{
            "GameEvent_Strategy_BuildStructure",
            [] { GameEventDispatcher::Instance().Dispatch("GameEvent_Strategy_BuildStructure", 2); }},
        ListenedEvent{"GameEvent_Strategy_ExploreStarNode",
                      [] { GameEventDispatcher::Instance().Dispatch("GameEvent_Strategy_ExploreStarNode"); }},
        ListenedEvent{"GameEvent_GamePlay_AllMissionsAccomplished",
                      [] {
                          GameEventDispatcher::Instance().Dispatch(
                              "GameEvent_GamePlay_AllMissionsAccomplished", true);
                      }},
        ListenedEvent{"GameEvent_GamePlay_FinishGuide",
                      [] {
                          GameEventDispatcher::Instance().Dispatch("GameEvent_GamePlay_FinishGuide",
                                                                   std::string("x"));
                      }}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs on the small "items" data set with a profile of its own. The data folder is chosen before
// the profile is loaded or created.
class PlayerItems : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("items");
        UserData::LoadOrCreate("TestPlayer");
    }
    // Keeps the order of the profile's list, so the comparisons below check the order of the items
    // as well as which ones are held.
    static std::vector<std::string> HeldIDs() {
        std::vector<std::string> ids;
        for (const auto& item : UserData::Data->Items) ids.push_back(item->ID);
        return ids;
    }
};

TEST_F(PlayerItems, TheInitialItemsAreThoseThatNeedNothingAndTheyAreKept) {
    // An item the player already holds, with experience on it: the grant must neither add it again
    // nor reset its EXP of 5. It stays first in the list and the two new items follow it.
    auto held = std::make_shared<ItemData>();
    held->ID = "weapon_held";
    held->EXP = 5;
    UserData::Data->Items.push_back(held);

    auto& items = ItemManager::Instance();
    items.AcquireInitItems();
    items.AcquireInitItems();  // a second call adds nothing
    EXPECT_EQ(HeldIDs(), (std::vector<std::string>{"weapon_held", "relic_free", "weapon_free"}));
    EXPECT_EQ(items.GetItem("weapon_held")->EXP, 5);
    EXPECT_EQ(items.GetItem("relic_free")->EXP, 0);
    // An item that exists but was not granted and an id that names no item both give null, so
    // callers have to check the result.
    EXPECT_EQ(items.GetItem("relic_card"), nullptr);
    EXPECT_EQ(items.GetItem("no_such_item"), nullptr);

    // They are in the profile on disk.
    UserData::Data.reset();
    // Data was reset just above, so the list compared next is one that loading has rebuilt, not
    // the live one.
    UserData::LoadOrCreate("TestPlayer");
    EXPECT_EQ(HeldIDs(), (std::vector<std::string>{"weapon_held", "relic_free", "weapon_free"}));
}

TEST_F(PlayerItems, ANewProfileGetsItsInitialItemsInOneWriteThatHoldsThemAll) {
    const std::filesystem::path file = m_saveRoot.path() / UserData::FilePath();
    // Reads the whole profile file as it is now. A file that cannot be opened gives an empty
    // string, which the assertion on the first snapshot rejects.
    auto onDisk = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const std::string created = onDisk();
    ASSERT_FALSE(created.empty());
    std::vector<std::string> onDiskAtEachItem;
    // Takes a snapshot of the file at every item event. A write after each item would make a later
    // snapshot differ from the bytes taken before the grant.
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_UI_ItemAcquired, this,
                                                [&](const std::string&) { onDiskAtEachItem.push_back(onDisk()); });
    ItemManager::Instance().AcquireInitItems();
    // Three here, against two new items in the test above, because this profile does not hold
    // weapon_held beforehand. The count also keeps the loop below from passing on an empty list.
    ASSERT_EQ(onDiskAtEachItem.size(), 3u);
    for (const std::string& bytes : onDiskAtEachItem) EXPECT_EQ(bytes, created) << "no write for each item";

    UserData::Data.reset();
    // The store's cache is dropped along with the live profile, so that the load has to go back to
    // the file.
    platform::KvStore::Shared().ClearCache();
    UserData::LoadOrCreate("TestPlayer");
    // Here weapon_held stands in the middle, in the order of the grant, as it was not put into the
    // list by hand first.
    EXPECT_EQ(HeldIDs(), (std::vector<std::string>{"relic_free", "weapon_held", "weapon_free"}));
}

TEST_F(PlayerItems, TheInterfaceHearsWhetherNewItemsAreStillToBeSeen) {
    std::vector<std::string> heard;
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_UI_IsHaveRestOfNewUnlockItem, this,
                    [&] { heard.push_back("rest"); });
    bus.AddListener(CommonValue::GameEvent_UI_IsNotHaveRestOfNewUnlockItem, this,
                    [&] { heard.push_back("none"); });
    auto& items = ItemManager::Instance();
    // The new profile has nothing waiting to be seen, so this call sends "none". With one id
    // added, the next sends "rest". The exact list also shows that a call sends one of the two
    // events, not both.
    items.SendNewUnlockItemEvent();
    UserData::Data->NewUnlockItems.push_back("relic_free");
    items.SendNewUnlockItemEvent();
    EXPECT_EQ(heard, (std::vector<std::string>{"none", "rest"}));
}

}  // namespace
