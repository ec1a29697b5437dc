// Items kept across runs: unlocking by the campaign's events, set items, experience and levels,
// refused gains, the new-item list, and the item effects a run gets from its chrono weapons and
// owned relics.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "campaign/ItemManager.h"
#include "campaign/Tech.h"
#include "campaign/TechEffect.h"
#include "core/AppRoot.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/StringStringArray.h"
#include "data/records/ItemData.h"
#include "data/records/OneCard.h"
#include "data/tables/PresentationTables.h"
#include "data/tables/SmallTables.h"
#include "data/tables/StarMapTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/UIFactory.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "support/HostRoot.h"
#include "support/WorldFixture.h"
#include "ui/UIIconTipsContent.h"
#include "ui/UIPieces.h"

namespace items_manager_test {
namespace {

using Strings = std::vector<std::string>;
using Level = std::pair<int, Strings>;

// A root whose game status the test sets.
class StatusRoot : public testing_support::HostRoot {
public:
    // Starts as Play, so tests behave as if a run were in progress unless they set another status.
    EGameStatus Status = EGameStatus::Play;
    EGameStatus GameStatus() override { return Status; }
};

// Plain values for one item row, with defaults for an active relic that has no prerequisite,
// levels or limits. Tests fill it with designated initialisers, which C++ requires in declaration
// order, so reordering the fields breaks the calls.
struct ItemRow {
    std::string id{};
    std::string type = "Relic";
    std::string prerequisite{};
    std::string target{};
    std::vector<Level> levels{};
    // The number of levels that may give effects when the item is the primary weapon, and below it
    // the same for the second weapon. Zero means no limit.
    int primaryCount = 0;
    int secondaryCount = 0;
    bool active = true;
};

// Puts a test profile, a root with a settable status and a set of listeners around the item
// manager. Tests add rows with Add, put items in the profile with Own or through the manager, and
// then compare the profile, the saved file and the recorded events.
class Items : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        m_root.Host = platform::GameObject::Create("Host")->AddComponent<platform::Component>();
        // The program's own root comes back afterwards: the game's tests in this program need it.
        m_previousRoot = AppRoot::Get();
        AppRoot::Register(&m_root);
        UserData::LoadOrCreate("TestPlayer");
        // Called by hand once the root and the profile are in place; the unlocking tests dispatch
        // events and expect the manager to react to them.
        ItemManager::Instance().Awake();
        auto& bus = GameEventDispatcher::Instance();
        bus.AddListener(CommonValue::GameEvent_UI_ItemAcquired, this,
                        [this](const std::string& id) { acquired.push_back(id); });
        bus.AddListener(CommonValue::GameEvent_GamePlay_ItemLevelUp, this,
                        [this](const std::string& id) { levelUps.push_back(id); });
        bus.AddListener(CommonValue::GameEvent_GamePlay_GiveItemEXP, this,
                        [this](const std::string& id, int delta) { gains.emplace_back(id, delta); });
        // The two events share one list, true for some new items left and false for none, so their
        // order can be checked too.
        bus.AddListener(CommonValue::GameEvent_UI_IsHaveRestOfNewUnlockItem, this,
                        [this] { newMarks.push_back(true); });
        bus.AddListener(CommonValue::GameEvent_UI_IsNotHaveRestOfNewUnlockItem, this,
                        [this] { newMarks.push_back(false); });
    }
    void TearDown() override {
        // m_root is a member of this fixture, so the earlier root goes back first; otherwise
        // AppRoot would be left with a destroyed object.
        AppRoot::Register(m_previousRoot);
        WorldFixture::TearDown();
    }

    // Turns an ItemRow into a table row and adds it under its id. The tests on sets rely on the
    // rows being visited in the order of these calls.
    static void Add(const ItemRow& r) {
        auto row = std::make_shared<ItemConfigItem>();
        row->ID = r.id;
        row->IsActive = MyBool::From(r.active);
        row->Type = MyString::From(r.type);
        row->Prerequisite = MyString::From(r.prerequisite);
        row->PrerequisiteTarget = MyString::From(r.target);
        // A level becomes one cell with the threshold as text and the effect ids as its array:
        // {30, {"e2a", "e2b"}} gives Str "30" and two entries.
        for (const auto& [threshold, ids] : r.levels) {
            auto cell = std::make_shared<StringStringArray>();
            cell->Str = MyString::From(std::to_string(threshold));
            for (const auto& id : ids) cell->Array.push_back(MyString::From(id));
            row->ItemEffects.push_back(cell);
        }
        row->TriggerEffectCountIfPrimary = MyInt::From(r.primaryCount);
        row->TriggerEffectCountIfSecondary = MyInt::From(r.secondaryCount);
        ConfigManager::Instance().GetConfig<ConfigItem>()->AddItemConfig(r.id, row);
    }
    // An item effect row running one tech effect of the same name.
    static void AddEffect(const std::string& id) {
        auto row = std::make_shared<ItemConfigItemEffect>();
        row->ID = id;
        // The prefix ties the names together: item effect p1 runs tech effect te_p1, and this
        // second name is what Triggered returns.
        row->Effects = {MyString::From("te_" + id)};
        ConfigManager::Instance().GetConfig<ConfigItemEffect>()->AddItemConfig(id, row);
    }
    // Writes the profile directly, past the manager, so there is no event, no new mark and no
    // save. Use it to set a starting state, not to test an acquisition.
    static void Own(const std::string& id, int exp) {
        UserData::Data->Items.push_back(std::make_shared<ItemData>(exp, id));
    }
    static ItemManager& Manager() { return ItemManager::Instance(); }
    static Strings Owned() {
        Strings ids;
        for (const auto& item : UserData::Data->Items) ids.push_back(item->ID);
        return ids;
    }
    static Strings Triggered() { return TechEffect::TriggeredIDs().ToVector(); }
    // The profile as it lies on disk.
    static Strings SavedItems() {
        // The live profile is moved aside, the file is loaded in its place and read, and then the
        // live one comes back. A test can so look at the disk in the middle of a sequence without
        // losing unsaved changes.
        auto live = std::move(UserData::Data);
        UserData::LoadOrCreate("TestPlayer");
        Strings ids = Owned();
        UserData::Data = std::move(live);
        return ids;
    }

    StatusRoot m_root;
    AppRoot* m_previousRoot = nullptr;
    Strings acquired;
    Strings levelUps;
    std::vector<std::pair<std::string, int>> gains;
    std::vector<bool> newMarks;
};

// ---------------------------------------------------------------- levels and experience

struct GainCase {
    const char* name;
    int startEXP;
    int delta;
    int expectedEXP;
    int expectedLevel;
    // The ids returned by the gain. levelUps is kept apart from their number, since one level can
    // open two effects: from 0 to 70 there are four ids and three level-ups.
    Strings opened;
    std::size_t levelUps;
};

class ItemGains : public Items, public ::testing::WithParamInterface<GainCase> {};

TEST_P(ItemGains, ReachEveryThresholdCrossedOnceWithItsEffects) {
    const GainCase& c = GetParam();
    Add({.id = "relic", .levels = {{10, {"e1"}}, {30, {"e2a", "e2b"}}, {60, {"e3"}}}});
    Own("relic", c.startEXP);
    auto opened = Manager().GiveItemEXP("relic", c.delta, false);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(*opened, c.opened);
    EXPECT_EQ(Manager().GetItemEXP("relic"), c.expectedEXP);
    EXPECT_EQ(Manager().GetItemLevel("relic"), c.expectedLevel);
    EXPECT_EQ(levelUps.size(), c.levelUps);
    // One event for one gain, carrying the delta as asked, even when no level is reached or the
    // delta is negative.
    EXPECT_EQ(gains, (std::vector<std::pair<std::string, int>>{{"relic", c.delta}}));
}

// 25 + 5 lands on 30 and counts as reaching it, so the second level opens both its effects with
// one level-up. Starting at 60 the third level is already reached, so 1000 more opens nothing. 25
// - 20 leaves 5, below the first threshold, so the level falls to 0 and no level-up is raised.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemGains,
    ::testing::Values(GainCase{"NoneReached", 0, 9, 9, 0, {}, 0},
                      GainCase{"FromZeroToSeventyAllThree", 0, 70, 70, 3, {"e1", "e2a", "e2b", "e3"}, 3},
                      GainCase{"ExactlyOnAThreshold", 25, 5, 30, 2, {"e2a", "e2b"}, 1},
                      GainCase{"AboveTheLastThresholdIsKept", 60, 1000, 1060, 3, {}, 0},
                      GainCase{"ALossLowersTheEXPAndReachesNothing", 25, -20, 5, 0, {}, 0}),
    [](const ::testing::TestParamInfo<GainCase>& info) { return std::string(info.param.name); });

// An upgrade gives just the EXP missing to the next threshold. At 25 that is 30 - 25 = 5, and the
// second upgrade gives 60 - 30 = 30, which ends at the highest level; a third has no threshold
// left and returns nothing.
TEST_F(Items, TwentyFiveOfTenThirtySixtyIsLevelOneAndAnUpgradeGivesFiveWithOneLevelUp) {
    Add({.id = "relic", .levels = {{10, {"e1"}}, {30, {"e2"}}, {60, {"e3"}}}});
    Own("relic", 25);
    EXPECT_EQ(Manager().GetItemLevel("relic"), 1);
    EXPECT_FALSE(Manager().IsItemMaxLevelReached("relic"));
    auto opened = Manager().UpgradeItem("relic", true);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(*opened, Strings{"e2"});
    EXPECT_EQ(gains, (std::vector<std::pair<std::string, int>>{{"relic", 5}}));
    EXPECT_EQ(levelUps, Strings{"relic"});
    EXPECT_EQ(Manager().GetItemLevel("relic"), 2);
    ASSERT_TRUE(Manager().UpgradeItem("relic", true).has_value());
    EXPECT_TRUE(Manager().IsItemMaxLevelReached("relic"));
    EXPECT_FALSE(Manager().UpgradeItem("relic", true).has_value()) << "nothing above the last level";
    // The upgrades asked for a save: the file holds the last one.
    UserData::LoadOrCreate("TestPlayer");
    EXPECT_EQ(Manager().GetItemEXP("relic"), 60);
}

TEST_F(Items, UpgradesAndGainsRefuseItemsNotOwnedOrWithoutLevels) {
    Add({.id = "relic", .levels = {{10, {"e1"}}}});
    Add({.id = "plain"});
    // -1 marks an item that is not owned, which keeps it apart from an owned one with 0 EXP. The
    // level query has no such mark and answers 0.
    EXPECT_EQ(Manager().GetItemEXP("relic"), -1);
    EXPECT_EQ(Manager().GetItemLevel("relic"), 0);
    EXPECT_FALSE(Manager().GiveItemEXP("relic", 5, false).has_value());
    EXPECT_FALSE(Manager().UpgradeItem("relic", false).has_value());
    Own("plain", 0);
    EXPECT_FALSE(Manager().UpgradeItem("plain", false).has_value());
    EXPECT_FALSE(Manager().IsItemMaxLevelReached("plain")) << "an item without levels has no highest one";
    EXPECT_TRUE(gains.empty());
}

// Two checks guard the sum: neither the gain nor the EXP already held may exceed the limit. With
// both at the limit the result is 1073741820, which still fits a 32-bit int.
TEST_F(Items, AGainOrAStartingEXPAbove536870910IsRefusedWithNothingChanged) {
    Add({.id = "relic", .levels = {{10, {"e1"}}}});
    Own("relic", 0);
    EXPECT_FALSE(Manager().GiveItemEXP("relic", ItemManager::MaxEXPGain + 1, true).has_value());
    EXPECT_EQ(Manager().GetItemEXP("relic"), 0);
    EXPECT_TRUE(gains.empty() && levelUps.empty());
    ASSERT_TRUE(Manager().GiveItemEXP("relic", ItemManager::MaxEXPGain, false).has_value())
        << "the limit itself is taken";
    EXPECT_EQ(Manager().GetItemEXP("relic"), ItemManager::MaxEXPGain);
    // Held EXP equal to the limit still takes a gain, so this ends one above it; from there even a
    // gain of 1 is refused and the value stays.
    ASSERT_TRUE(Manager().GiveItemEXP("relic", 1, false).has_value());
    EXPECT_FALSE(Manager().GiveItemEXP("relic", 1, false).has_value())
        << "the EXP held is above the limit now";
    EXPECT_EQ(Manager().GetItemEXP("relic"), ItemManager::MaxEXPGain + 1);
}

// ---------------------------------------------------------------- weapons and counts

struct CountCase {
    const char* name;
    int primaryCount;
    int secondaryCount;
    bool asSecondary;
    Strings opened;
};

class ItemEffectCounts : public Items, public ::testing::WithParamInterface<CountCase> {};

// 70 EXP crosses the three thresholds at once, so what comes back shows the count at work. Each
// level here has one effect, which lets the number of ids also stand for the number of level-ups.
TEST_P(ItemEffectCounts, LimitTheLevelsThatGiveEffects) {
    const CountCase& c = GetParam();
    Add({.id = "w",
         .type = "ChronoWeapon",
         .levels = {{10, {"e1"}}, {30, {"e2"}}, {60, {"e3"}}},
         .primaryCount = c.primaryCount,
         .secondaryCount = c.secondaryCount});
    Add({.id = "other", .type = "ChronoWeapon"});
    Own("w", 0);
    Own("other", 0);
    SaveData::Data = std::make_unique<SaveDataStruct>();
    // The place in the list decides the role: the first id is the primary weapon, the next the
    // second one.
    SaveData::Data->ChronoWeapons = c.asSecondary ? Strings{"other", "w"} : Strings{"w", "other"};
    auto opened = Manager().GiveItemEXP("w", 70, false);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(*opened, c.opened);
    EXPECT_EQ(levelUps.size(), c.opened.size()) << "a level past the count raises no event";
}

// In the two cases without a limit the other role's count is 1, which shows that it is not
// applied: w still opens three levels.
INSTANTIATE_TEST_SUITE_P(Items, ItemEffectCounts,
                         ::testing::Values(CountCase{"PrimaryTwo", 2, 0, false, {"e1", "e2"}},
                                           CountCase{"PrimaryNoLimit", 0, 1, false, {"e1", "e2", "e3"}},
                                           CountCase{"SecondaryOne", 0, 1, true, {"e1"}},
                                           CountCase{"SecondaryNoLimit", 1, 0, true, {"e1", "e2", "e3"}}),
                         [](const ::testing::TestParamInfo<CountCase>& info) {
                             return std::string(info.param.name);
                         });

// The gain reports e1 as opened in either status; running its tech effect is what depends on the
// status.
TEST_F(Items, AnEquippedWeaponsOpenedEffectsRunOnlyWhileARunIsPlayed) {
    Add({.id = "w", .type = "ChronoWeapon", .levels = {{10, {"e1"}}}});
    AddEffect("e1");
    Own("w", 0);
    SaveData::Data = std::make_unique<SaveDataStruct>();
    SaveData::Data->ChronoWeapons = {"w"};
    m_root.Status = EGameStatus::MainMenu;
    auto opened = Manager().GiveItemEXP("w", 10, false);
    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(*opened, Strings{"e1"});
    EXPECT_TRUE(Triggered().empty()) << "outside a run the effects wait for the next run";
    m_root.Status = EGameStatus::Play;
    // Removing the item and owning it again sets the EXP back to 0, so the same gain crosses
    // threshold 10 a second time.
    Manager().RemoveItem("w");
    Own("w", 0);
    Manager().GiveItemEXP("w", 10, false);
    EXPECT_EQ(Triggered(), Strings{"te_e1"});
}

// IsPrimary has three answers: true for the first weapon, false for the second and no value for an
// id that is not equipped.
TEST_F(Items, WeaponSlotsAndThePrimaryComeFromTheRunsWeaponList) {
    EXPECT_FALSE(Manager().IsHaveWeaponSlots()) << "no run";
    SaveData::Data = std::make_unique<SaveDataStruct>();
    EXPECT_FALSE(Manager().IsHaveWeaponSlots());
    EXPECT_FALSE(Manager().IsPrimary("a").has_value());
    SaveData::Data->ChronoWeapons = {"a", "b"};
    EXPECT_TRUE(Manager().IsHaveWeaponSlots());
    EXPECT_TRUE(Manager().IsEquiped("b"));
    EXPECT_FALSE(Manager().IsEquiped("c"));
    EXPECT_EQ(Manager().IsPrimary("a"), std::optional<bool>(true));
    EXPECT_EQ(Manager().IsPrimary("b"), std::optional<bool>(false));
    EXPECT_FALSE(Manager().IsPrimary("c").has_value());
}

// ---------------------------------------------------------------- effect passes

TEST_F(Items, ARunsPassTakesTheEquippedWeaponsAndOwnedRelicsButNotAWeaponLeftAtHome) {
    // Its secondaryCount of 1 must have no effect, since w_primary is listed first and counts as
    // primary: at 10 EXP both its levels give effects.
    Add({.id = "w_primary",
         .type = "ChronoWeapon",
         .levels = {{0, {"p1"}}, {10, {"p2"}}},
         .secondaryCount = 1});
    Add({.id = "w_second",
         .type = "ChronoWeapon",
         .levels = {{0, {"s1"}}, {10, {"s2"}}},
         .secondaryCount = 1});
    Add({.id = "w_home", .type = "ChronoWeapon", .levels = {{0, {"h1"}}}});
    Add({.id = "relic", .levels = {{0, {"r1"}}, {50, {"r2"}}}, .primaryCount = 0, .secondaryCount = 1});
    Add({.id = "lesson", .type = "Guide"});
    Add({.id = "off", .levels = {{0, {"x1"}}}, .active = false});
    // Effect rows exist for h1, r2 and x1 as well, so their absence from the result comes from the
    // pass and not from a missing row.
    for (const char* id : {"p1", "p2", "s1", "s2", "h1", "r1", "r2", "x1"}) AddEffect(id);
    for (const char* id : {"w_home", "w_primary", "w_second", "relic", "lesson", "off"}) Own(id, 10);
    SaveData::Data = std::make_unique<SaveDataStruct>();
    SaveData::Data->ChronoWeapons = {"w_primary", "w_second"};
    Manager().FirstTriggerItemEffects();
    // The second weapon gives one level only; the relic counts as primary, below its second level.
    EXPECT_EQ(Triggered(), (Strings{"te_p1", "te_p2", "te_s1", "te_r1"}));
}

TEST_F(Items, AContinuedRunRunsThePassWithTheLoadingFlag) {
    Add({.id = "relic", .levels = {{0, {"gift"}}}});
    auto gift = std::make_shared<ItemConfigItemEffect>();
    gift->ID = "gift";
    gift->Effects = {MyString::From("te_gift")};
    ConfigManager::Instance().GetConfig<ConfigItemEffect>()->AddItemConfig("gift", gift);
    auto effect = std::make_shared<ItemConfigTechEffect>();
    effect->ID = "te_gift";
    // This flag ties the effect to new runs: FirstTriggerItemEffects applies it and
    // LoadItemsEffects does not.
    effect->IsDontExecuteWhenLoadSaves = MyBool::From(true);
    effect->AddStrangelet = MyString::From("+3");
    ConfigManager::Instance().GetConfig<ConfigTechEffect>()->AddItemConfig("te_gift", effect);
    Own("relic", 0);
    const int before = UserData::Data->Strangelet;
    Manager().FirstTriggerItemEffects();
    EXPECT_EQ(UserData::Data->Strangelet, before + 3) << "a new run gets the gift";
    Manager().LoadItemsEffects();
    EXPECT_EQ(UserData::Data->Strangelet, before + 3) << "a continued run does not get it again";
    // The effect is recorded as triggered in both passes; the flag holds back what it does, not
    // the record.
    EXPECT_EQ(Triggered(), (Strings{"te_gift", "te_gift"}));
}

// ---------------------------------------------------------------- unlocking

TEST_F(Items, AcquiringSavesMarksNewAndTellsTheInterfaceOnce) {
    Add({.id = "relic", .prerequisite = "BuildStructure"});
    Manager().AcquireItem("relic", true, true);
    EXPECT_EQ(Owned(), Strings{"relic"});
    EXPECT_TRUE(Manager().IsNewUnlockItem("relic"));
    EXPECT_EQ(acquired, Strings{"relic"});
    EXPECT_EQ(newMarks, std::vector<bool>{true});
    EXPECT_EQ(SavedItems(), Strings{"relic"});
    // Owned already: nothing changes and nothing is said outside the guide galaxy.
    Manager().AcquireItem("relic", true, true);
    EXPECT_EQ(Owned(), Strings{"relic"});
    EXPECT_EQ(UserData::Data->NewUnlockItems, Strings{"relic"});
    EXPECT_EQ(acquired, Strings{"relic"});
    EXPECT_EQ(newMarks.size(), 1u);
}

TEST_F(Items, AnOwnedItemChangesNothingButShowsItsNoticeInsideTheGuideGalaxy) {
    UIPieces::RegisterTemplates();
    auto* canvas = platform::UIFactory::CreateCanvas("Canvas");
    auto* tips = platform::GameObject::Create("Tips", canvas->transform())->AddComponent<UIIconTipsContent>();
    Frame();
    Add({.id = "relic", .prerequisite = "BuildStructure"});
    Add({.id = "start"});
    Manager().AcquireItem("start", false, false);
    EXPECT_EQ(tips->transform()->childCount(), 0) << "an item every profile gets has no notice";
    Manager().AcquireItem("relic", true, true);
    EXPECT_EQ(tips->transform()->childCount(), 1);
    Manager().AcquireItem("relic", true, true);
    EXPECT_EQ(tips->transform()->childCount(), 1) << "owned, outside the guide: nothing";
    StarNodeManager::Instance().IsInGuideGalaxy = true;
    newMarks.clear();
    Manager().AcquireItem("relic", true, true);
    EXPECT_EQ(tips->transform()->childCount(), 2) << "the guide shows its notice again";
    // "start" is in this list although it showed no notice: the event and the notice are separate.
    EXPECT_EQ(acquired, (Strings{"start", "relic"}));
    EXPECT_TRUE(newMarks.empty());
    EXPECT_EQ(UserData::Data->NewUnlockItems, Strings{"relic"});
}

// Both calls must pass quietly, for a row that is switched off and for an id with no row, and
// leave the profile and the event list empty.
TEST_F(Items, InactiveRowsAndUnknownIdsAreNeverAcquired) {
    Add({.id = "off", .active = false});
    Manager().AcquireItem("off", true, true);
    Manager().AcquireItem("no_such_item", true, true);
    EXPECT_TRUE(Owned().empty());
    EXPECT_TRUE(acquired.empty());
}

TEST_F(Items, ACardPrerequisiteWithATargetWaitsForThatCardAndOneWithoutTakesAny) {
    Add({.id = "for_laser", .prerequisite = "AcquireCard", .target = "card_laser"});
    Add({.id = "for_any", .prerequisite = "AcquireCard"});
    Add({.id = "for_tech", .prerequisite = "AcquireTech"});
    auto& bus = GameEventDispatcher::Instance();
    OneCard card;
    card.ID = "card_torpedo";
    bus.Dispatch(CommonValue::GameEvent_GamePlay_PlayerAcquireCard, &card);
    EXPECT_EQ(Owned(), Strings{"for_any"});
    OneCard laser;
    laser.ID = "card_laser";
    bus.Dispatch(CommonValue::GameEvent_GamePlay_PlayerAcquireCard, &laser);
    EXPECT_EQ(Owned(), (Strings{"for_any", "for_laser"}));
    EXPECT_EQ(UserData::Data->NewUnlockItems, (Strings{"for_any", "for_laser"})) << "unlocked items are new";
}

TEST_F(Items, EachCampaignEventUnlocksItsKind) {
    Add({.id = "by_tech", .prerequisite = "AcquireTech", .target = "tech_a"});
    Add({.id = "by_structure", .prerequisite = "BuildStructure", .target = "forge"});
    Add({.id = "by_finish", .prerequisite = "FinishGameWithProfession", .target = "pro_b"});
    Add({.id = "by_guide", .prerequisite = "FinishGuide"});
    // No event sent in this test answers to "Buy", so this item must be missing from both lists.
    Add({.id = "by_codex", .prerequisite = "Buy"});
    auto& bus = GameEventDispatcher::Instance();
    Tech tech;
    tech.ID = "tech_a";
    bus.Dispatch(CommonValue::GameEvent_Strategy_AcquireTech, &tech);
    bus.Dispatch(CommonValue::GameEvent_Strategy_BuildStructure, std::string("forge"));
    bus.Dispatch(CommonValue::GameEvent_GamePlay_AllMissionsAccomplished);
    EXPECT_EQ(Owned(), (Strings{"by_tech", "by_structure"})) << "no run: no profession finished";
    SaveData::Data = std::make_unique<SaveDataStruct>();
    // The target pro_b is second in the list, so a match on the first profession alone would not
    // pass.
    SaveData::Data->ProfessionsList = {"pro_a", "pro_b"};
    bus.Dispatch(CommonValue::GameEvent_GamePlay_AllMissionsAccomplished);
    bus.Dispatch(CommonValue::GameEvent_GamePlay_FinishGuide);
    EXPECT_EQ(Owned(), (Strings{"by_tech", "by_structure", "by_finish", "by_guide"}));
}

// A set's target names its parts joined by &. When b arrives, set_ab has both parts and joins;
// set_of_set comes later in the table, so the same pass already finds set_ab owned and adds it
// too. The inactive set stays out although its parts are owned.
TEST_F(Items, ASetJoinsSilentlyWithTheAcquisitionThatCompletesItAndChainsInTableOrder) {
    Add({.id = "a", .prerequisite = "Locked"});
    Add({.id = "b", .prerequisite = "Locked"});
    Add({.id = "set_ab", .prerequisite = "Suit", .target = "a&b"});
    Add({.id = "set_of_set", .prerequisite = "Suit", .target = "set_ab&a"});
    Add({.id = "set_off", .prerequisite = "Suit", .target = "a&b", .active = false});
    Manager().AcquireItem("a", true, true);
    EXPECT_EQ(Owned(), Strings{"a"});
    Manager().AcquireItem("b", true, true);
    EXPECT_EQ(Owned(), (Strings{"a", "b", "set_ab", "set_of_set"}));
    EXPECT_EQ(UserData::Data->NewUnlockItems, (Strings{"a", "b"})) << "sets are not new";
    EXPECT_EQ(acquired, (Strings{"a", "b"})) << "sets raise no event";
    EXPECT_EQ(SavedItems(), (Strings{"a", "b", "set_ab", "set_of_set"}));
}

// Sets are looked at once in table order. When a arrives, set_late is checked before set_ab has
// joined, so it is passed over; acquiring c, unrelated to either set, starts the next pass and
// lets it in. Repeating the pass until nothing changes would alter this result.
TEST_F(Items, ASetListedBeforeThePartItNeedsWaitsForTheNextAcquisition) {
    Add({.id = "set_late", .prerequisite = "Suit", .target = "set_ab"});
    Add({.id = "a", .prerequisite = "Locked"});
    Add({.id = "set_ab", .prerequisite = "Suit", .target = "a"});
    Add({.id = "c", .prerequisite = "Locked"});
    Manager().AcquireItem("a", false, false);
    EXPECT_EQ(Owned(), (Strings{"a", "set_ab"}));
    Manager().AcquireItem("c", false, false);
    EXPECT_EQ(Owned(), (Strings{"a", "set_ab", "c", "set_late"}));
}

TEST_F(Items, InitialItemsAreTheOnesWithoutPrerequisiteAndGuideItemsComeNew) {
    Add({.id = "start", .type = "ChronoWeapon"});
    // The prerequisite keeps this row out of the initial items; its type is what AcquireGuideItems
    // goes by.
    Add({.id = "lesson", .type = "Guide", .prerequisite = "Locked"});
    Add({.id = "relic", .prerequisite = "BuildStructure"});
    Manager().AcquireInitItems();
    EXPECT_EQ(Owned(), Strings{"start"});
    EXPECT_TRUE(UserData::Data->NewUnlockItems.empty()) << "the starting items are not new";
    Manager().AcquireGuideItems();
    EXPECT_EQ(Owned(), (Strings{"start", "lesson"}));
    EXPECT_EQ(UserData::Data->NewUnlockItems, Strings{"lesson"});
}

TEST_F(Items, RemovingTheLastNewItemTellsTheInterfaceNoneRemain) {
    Add({.id = "a", .prerequisite = "Locked"});
    Add({.id = "b", .prerequisite = "Locked"});
    Manager().AcquireItem("a", true, false);
    Manager().AcquireItem("b", true, false);
    newMarks.clear();
    // One id is left, so the event says that new items remain; removing the last one raises the
    // other event.
    Manager().RemoveNewUnlockItem("a");
    EXPECT_EQ(newMarks, std::vector<bool>{true});
    EXPECT_TRUE(Manager().IsHaveRestOfNewUnlockItem());
    Manager().RemoveNewUnlockItem("b");
    EXPECT_EQ(newMarks, (std::vector<bool>{true, false}));
    EXPECT_FALSE(Manager().IsHaveRestOfNewUnlockItem());
    UserData::LoadOrCreate("TestPlayer");
    EXPECT_TRUE(UserData::Data->NewUnlockItems.empty()) << "saved at each removal";
}

TEST_F(Items, ClearingEmptiesTheSavedItemsAndRemovingLeavesTheFileAlone) {
    Add({.id = "a", .prerequisite = "Locked"});
    Add({.id = "b", .prerequisite = "Locked"});
    Manager().AcquireItem("a", false, false);
    Manager().AcquireItem("b", false, false);
    // Changes the profile in memory without saving, so the file still lists both items until
    // ClearItems writes it.
    Manager().RemoveItem("a");
    EXPECT_EQ(Owned(), Strings{"b"});
    EXPECT_EQ(SavedItems(), (Strings{"a", "b"}));
    Manager().ClearItems();
    EXPECT_TRUE(Owned().empty());
    EXPECT_TRUE(SavedItems().empty());
}

}  // namespace
}  // namespace items_manager_test
