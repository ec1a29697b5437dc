/*
 * Drives the static SaveData through creating, saving, loading, syncing and deleting a run, and
 * edits the deck and attachments of its record. The tests share process-wide state: SaveData::Data
 * and IsLoaded, the profile in UserData, the store's cache and the clock. Create and Load answer
 * through callbacks, so the fixture steps frames until the callback has run, and Data is examined
 * after that. Tests that must read from disk clear the store's cache first.
 */
#include <gtest/gtest.h>

#include "SaveTestSupport.h"
#include "battle/Player.h"
#include "battle/PlayerManager.h"
#include "data/records/OneCard.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/StringIntPair.h"
#include "data/TranslatedString.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/views/UIPopup.h"
#include "platform/views/UIPopupManager.h"
#include "platform/widgets/Label.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNode.h"
#include "data/records/StarNodeData.h"
#include "starmap/StarNodeManager.h"
#include "support/CaseName.h"
#include "ui/UITemplates.h"

namespace {

constexpr const char* kRunSave = "SaveFile.json";

std::vector<std::string> DeckIDs(const SaveDataStruct& d) {
    std::vector<std::string> ids;
    for (const auto& c : d.PlayerDeck) ids.push_back(c->ID);
    return ids;
}

// Gives each test a profile and a clock that stands still until SetClock moves it, so play time
// comes out as exact minutes counted from 10:00. No run is created here, because several tests
// check what happens without one.
class RunRecord : public save_test::SaveFixture {
protected:
    void SetUp() override {
        SaveFixture::SetUp();
        platform::LocalDateTime t{2026, 3, 1, 10, 0, 0, 0, 0};
        SetClock(t);
        UserData::Create("TestPlayer");
    }
    void SetClock(platform::LocalDateTime t) {
        m_now = t;
        // Passes the address of the member, not that of the parameter, which ends with this call.
        platform::Application::SetFixedNow(&m_now);
    }
    void TearDown() override {
        platform::Application::SetFixedNow(nullptr);
        SaveFixture::TearDown();
    }
    // Creates a run and steps frames until it is complete.
    void CreateRun(std::vector<std::string> professions) {
        bool done = false;
        SaveData::Create(professions, "portrait_1", "Vega", "Captain", [&] { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
    bool LoadRun() {
        bool done = false, read = false;
        SaveData::Load([&](bool ok) {
            done = true;
            read = ok;
        });
        // An ASSERT macro returns without a value and would not compile in a function returning
        // bool, so a timeout is recorded as a failure and the result stays false.
        EXPECT_TRUE(RunUntil([&] { return done; }));
        return read;
    }

    platform::LocalDateTime m_now;
};

TEST_F(RunRecord, CreateBuildsTheRunFromTheProfessionsInOrder) {
    std::vector<std::string> order;
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_Saves_SaveLoaded, this, [&] { order.push_back("loaded"); });
    bool done = false;
    SaveData::Create({"pilot", "engineer"}, "portrait_1", "Vega", "Captain", [&] {
        order.push_back("finish");
        done = true;
    });
    // The record is made only once the constants have been read again.
    EXPECT_TRUE(SaveData::IsLoaded);
    // IsLoaded is therefore no proof of a record: between Create and its callback the flag is set
    // while Data is still null.
    EXPECT_FALSE(SaveData::Data);
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(order, (std::vector<std::string>{"loaded", "finish"}));

    const SaveDataStruct& d = *SaveData::Data;
    // pilot's cards then engineer's, the empty id dropped, both mappings applied in turn.
    EXPECT_EQ(DeckIDs(d), (std::vector<std::string>{"strike", "scout_mk3", "wall"}));
    // The card at position 1 ends as scout_mk3 here, while a run of pilot alone has scout_mk2, as
    // the save and load test shows.
    EXPECT_EQ(d.PlayerDeck[1]->RankID(), "rare");
    EXPECT_EQ(d.PlayerHealth, 40);
    EXPECT_EQ(d.PlayerMaxHealth, 40);
    EXPECT_EQ(d.PlayerTeches, (std::vector<std::string>{"t_a", "t_b", "t_c"}));
    EXPECT_EQ(d.Attachments, (std::vector<std::string>{"att_1", "att_2", "att_3"}));
    std::vector<std::string> currencies;
    for (const auto& [id, amount] : d.Money) {
        currencies.push_back(id);
        EXPECT_EQ(amount, 0);
    }
    // The ids are not in alphabetical order, so a map that sorts its keys would fail here.
    EXPECT_EQ(currencies, (std::vector<std::string>{"zeta", "alpha", "mid"}));
    EXPECT_EQ(d.BlackMarketID, "market_1");
    EXPECT_TRUE(d.IsRefreshBlackMarket);
    EXPECT_TRUE(d.IsFirstEnterStrategy);
    EXPECT_TRUE(d.IsOpenRoguelike);
    EXPECT_EQ(d.RoleName, "Vega");
    ASSERT_TRUE(d.DBT);
    EXPECT_EQ(d.DBT->Tier, 0);
    EXPECT_EQ(d.DBT->LastPlayerHP, 40);
    EXPECT_EQ(d.LastMusicProgressStateAfterBattle, "progress_1");
    // Creating a run also writes into the profile, so a profile must exist first; SetUp makes it.
    EXPECT_TRUE(UserData::Data->IsPlayerSeenCard("scout_mk3"));
    // Nothing is written until the first save point.
    EXPECT_FALSE(SaveData::IsSaveFileExist());
    EXPECT_FALSE(std::filesystem::exists(SavePath(kRunSave)));
}

TEST_F(RunRecord, SaveThenLoadContinuesTheRunUnchanged) {
    CreateRun({"pilot"});
    SaveDataStruct& d = *SaveData::Data;
    d.Money["alpha"] = 12;
    d.GalaxyID = "galaxy_1";
    d.BuyCount[3] = 2;
    d.BlackMarketData.emplace();
    d.BlackMarketData->CardsOnTable = {"strike", ""};
    auto pay = std::make_shared<StringIntPair>();
    pay->Str = MyString::From("alpha");
    pay->Int = MyInt::From(4);
    // Slot 1 is left null and must come back null, not as an empty pair.
    d.BlackMarketData->RandomArea1Exchange[0] = pay;
    d.PlayerWorldEnhancements.push_back(pay);
    auto node = std::make_shared<StarNodeData>();
    node->Index = 5;
    node->Status = EStarNodeStatus::Explored;
    node->StageIDs = {"s1", "s2"};
    d.StarNodeData.push_back(node);
    d.DataDict["TSD_k"] = 1.5f;
    SetClock({2026, 3, 1, 10, 30, 0, 0, 0});
    ASSERT_TRUE(SaveData::Save());
    EXPECT_DOUBLE_EQ(d.PlayTimeMinutes, 30);
    const std::string first = ReadRaw(kRunSave);

    // The record, the flag and the cache all go, so what the load returns has to come from the
    // file.
    SaveData::Data.reset();
    SaveData::IsLoaded = false;
    platform::KvStore::Shared().ClearCache();
    SetClock({2026, 3, 2, 8, 0, 0, 0, 0});
    ASSERT_TRUE(LoadRun());
    const SaveDataStruct& r = *SaveData::Data;
    EXPECT_EQ(DeckIDs(r), (std::vector<std::string>{"strike", "scout_mk2"}));
    EXPECT_EQ(*r.Money.Find("alpha"), 12);
    EXPECT_EQ(r.GalaxyID, "galaxy_1");
    EXPECT_EQ(r.BuyCount.at(3), 2);
    ASSERT_TRUE(r.BlackMarketData);
    EXPECT_EQ(r.BlackMarketData->CardsOnTable, (std::vector<std::string>{"strike", ""}));
    EXPECT_EQ(r.BlackMarketData->RandomArea1Exchange[0]->Int->Value(), 4);
    EXPECT_EQ(r.BlackMarketData->RandomArea1Exchange[1], nullptr);
    ASSERT_EQ(r.StarNodeData.size(), 1u);
    EXPECT_EQ(r.StarNodeData[0]->Status, EStarNodeStatus::Explored);
    EXPECT_EQ(r.StarNodeData[0]->StageIDs, (std::vector<std::string>{"s1", "s2"}));
    EXPECT_EQ(r.RewardsMapping, nullptr);
    // Counting restarts at the load: the night between is not play time.
    EXPECT_DOUBLE_EQ(r.GetPlayTimeMinutes(), 30);
    SetClock({2026, 3, 2, 8, 10, 0, 0, 0});
    // 30 stored minutes plus 10 since the load at 8:00.
    EXPECT_DOUBLE_EQ(r.GetPlayTimeMinutes(), 40);
    SetClock({2026, 3, 1, 10, 30, 0, 0, 0});
    // The load had moved the start to 8:00 on the next day. With start and clock both at 10:30
    // this save adds 0 minutes, so the total stays 30 and the file can match the first one.
    SaveData::Data->LastStartPlayTime = {2026, 3, 1, 10, 30, 0, 0, 0};
    ASSERT_TRUE(SaveData::Save());
    EXPECT_EQ(ReadRaw(kRunSave), first);
}

// 5 minutes up to the first save and 1.5 up to the second make 6.5. Counting from the creation
// again would give 5 + 6.5 = 11.5.
TEST_F(RunRecord, TwoSavesAddOnlyTheTimeBetweenThem) {
    CreateRun({"pilot"});
    SetClock({2026, 3, 1, 10, 5, 0, 0, 0});
    SaveData::Save();
    SetClock({2026, 3, 1, 10, 6, 30, 0, 0});
    SaveData::Save();
    EXPECT_DOUBLE_EQ(SaveData::Data->PlayTimeMinutes, 6.5);
}

TEST_F(RunRecord, LoadWithoutFileReportsFalseAndKeepsState) {
    // Starting read as true means a false must come from the callback. No frame is stepped before
    // the checks, so without a file the callback has to run inside Load.
    bool called = false, read = true;
    SaveData::Load([&](bool ok) {
        called = true;
        read = ok;
    });
    EXPECT_TRUE(called);
    EXPECT_FALSE(read);
    EXPECT_FALSE(SaveData::IsLoaded);
}

TEST_F(RunRecord, DeleteRemovesTheFileButNotTheRecord) {
    CreateRun({"pilot"});
    SaveData::Save();
    ASSERT_TRUE(SaveData::IsSaveFileExist());
    SaveData::Delete();
    EXPECT_FALSE(SaveData::IsSaveFileExist());
    EXPECT_TRUE(SaveData::Data);
    EXPECT_TRUE(SaveData::IsLoaded);
}

struct SyncCase {
    int index;
    bool copiesPlayer;
    bool copiesNodes;
};

class RunSync : public RunRecord, public ::testing::WithParamInterface<SyncCase> {};

TEST_P(RunSync, CopiesWhatTheIndexAsksFor) {
    const SyncCase c = GetParam();
    // Before any run nothing happens.
    int events = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_Saves_SyncData, this, [&](int i) {
        EXPECT_EQ(i, c.index);
        ++events;
    });
    SaveData::SyncFrom(c.index);
    EXPECT_EQ(events, 0);

    CreateRun({"pilot"});
    // Health of 33 out of 50 differs from the 40 out of 40 of a new run, so a copy and a skipped
    // copy cannot be confused.
    Player player;
    player.PlayerOwnership = EPlayerOwnership::Player;
    player.Health = std::make_unique<Durable>();
    player.Health->MaxValue(50);
    player.Health->SetValue(33);
    player.ExtraLongBandwidthLimit = 2;
    PlayerManager::Instance().PlayerList = {&player};
    auto* node = platform::GameObject::Create("node")->AddComponent<StarNode>();
    node->Index = 7;
    node->StageIDs = {"s"};
    StarNodeManager::Instance().StarNodes = {{node}};

    SaveData::SyncFrom(c.index);
    const SaveDataStruct& d = *SaveData::Data;
    EXPECT_EQ(events, 1);
    EXPECT_EQ(d.PlayerHealth, c.copiesPlayer ? 33 : 40);
    EXPECT_EQ(d.PlayerMaxHealth, c.copiesPlayer ? 50 : 40);
    EXPECT_EQ(d.ExtraPlayerBandwidthLimit, c.copiesPlayer ? 2 : 0);
    ASSERT_EQ(d.StarNodeData.size(), c.copiesNodes ? 1u : 0u);
    if (c.copiesNodes) {
        EXPECT_EQ(d.StarNodeData[0]->Index, 7);
    }
    // Both managers outlive this test; without clearing, PlayerList would keep the address of a
    // destroyed local Player.
    PlayerManager::Instance().PlayerList.clear();
    StarNodeManager::Instance().StarNodes.clear();
}

// Index 0 copies the player, 1 the star nodes and 2 both; -4 is treated like 2.
INSTANTIATE_TEST_SUITE_P(RunRecord, RunSync,
                         ::testing::Values(SyncCase{0, true, false}, SyncCase{1, false, true},
                                           SyncCase{2, true, true}, SyncCase{-4, true, true}),
                         [](const auto& info) {
                             return testing_support::CaseNameOf("index {}", info.param.index);
                         });

TEST_F(RunRecord, LoadMoneyRestoresOnlyTheCurrencies) {
    CreateRun({"pilot"});
    SaveData::Data->Money["alpha"] = 10;
    SaveData::Save();
    SaveData::Data->Money["alpha"] = 1;
    // Changed after the save, so the file holds another value. It must stay 9 while alpha goes
    // from 1 back to the saved 10.
    SaveData::Data->RoundCount = 9;
    EXPECT_TRUE(SaveData::LoadMoney());
    EXPECT_EQ(*SaveData::Data->Money.Find("alpha"), 10);
    EXPECT_EQ(SaveData::Data->RoundCount, 9);
    SaveData::Delete();
    EXPECT_FALSE(SaveData::LoadMoney());
}

TEST_F(RunRecord, DeckKeepsItsLastCard) {
    UITemplates::BuildInterface();
    CreateRun({"engineer"});
    SaveDataStruct& d = *SaveData::Data;
    ASSERT_EQ(d.PlayerDeck.size(), 1u);
    EXPECT_EQ(d.RemoveCardInDeck(0), nullptr);
    EXPECT_EQ(d.RemoveFirstCardInDeckWithID("wall"), nullptr);
    EXPECT_EQ(d.RemoveCardInDeck(d.PlayerDeck[0]), nullptr);
    EXPECT_EQ(d.PlayerDeck.size(), 1u);
    // Each refusal tells the player why.
    auto shown = platform::UIPopupManager::Active();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0]->labels().front()->text(),
              TranslatedString::Get("Strategy|Only_One_Card_In_Deck")->ToString());

    std::vector<OneCard*> acquired;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerAcquireCard, this,
                                                [&](OneCard* c) { acquired.push_back(c); });
    d.AddCardToDeck(OneCard::Create("strike"));
    ASSERT_EQ(acquired.size(), 1u);
    // The event carries the very object stored in the deck, not a copy.
    EXPECT_EQ(acquired[0], d.PlayerDeck.back().get());
    EXPECT_EQ(d.RemoveFirstCardInDeckWithID("nothing"), nullptr);
    EXPECT_EQ(d.PlayerDeck.size(), 2u);
    auto twin = OneCard::Create("strike");
    // Removal by pointer compares the object, not the id: twin is also a strike, yet the one in
    // the deck stays. The argument comes back, so a non-null result does not prove that a card was
    // removed.
    EXPECT_EQ(d.RemoveCardInDeck(twin), twin);  // not in the deck: nothing removed
    EXPECT_EQ(d.PlayerDeck.size(), 2u);
    EXPECT_EQ(d.RemoveFirstCardInDeckWithID("strike")->ID, "strike");
}

TEST_F(RunRecord, AttachmentsAreAllInPlaceBeforeTheirEvents) {
    CreateRun({"engineer"});
    SaveDataStruct& d = *SaveData::Data;
    std::vector<std::size_t> sizes;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_AttachmentAcquired, this,
                                                [&](std::string) { sizes.push_back(d.Attachments.size()); });
    // Engineer starts with two attachments, so three new ones make 5 in each event. Raising each
    // event right after its own insertion would give 3, 4, 5.
    d.AddAttachments({"x", "y", "z"});
    EXPECT_EQ(sizes, (std::vector<std::size_t>{5, 5, 5}));
    std::string removed;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_AttachmentRemoved, this,
                                                [&](std::string id) { removed = id; });
    d.RemoveAttachment(0);
    // RemoveAttachment takes a position, and the event names the id that was there: att_2 is the
    // engineer's first attachment.
    EXPECT_EQ(removed, "att_2");
}

TEST_F(RunRecord, UnreadableSaveIsReportedAndKeptAside) {
    CreateRun({"pilot"});
    SaveData::Data->RoundCount = 5;
    ASSERT_TRUE(SaveData::Save());
    const std::string good = ReadRaw(kRunSave);
    for (const auto& bad : save_test::BadFormsOf(good)) {
        SCOPED_TRACE(bad.name);
        lines.clear();
        // The copy from the previous round goes, so the check below cannot pass on an old file.
        std::filesystem::remove(SavePath(std::string(kRunSave) + ".bad"));
        WriteRaw(kRunSave, bad.bytes);
        platform::KvStore::Shared().ClearCache();
        // Money reset to the last save refuses rather than reading half a record.
        SaveData::Data = std::make_unique<SaveDataStruct>();
        SaveData::Data->Money["alpha"] = 3;
        EXPECT_FALSE(SaveData::LoadMoney());
        EXPECT_EQ(*SaveData::Data->Money.Find("alpha"), 3);
        EXPECT_FALSE(LoadRun());
        // A failed read also drops the record that was in memory, so check the result before using
        // Data.
        EXPECT_FALSE(SaveData::Data);
        EXPECT_TRUE(Logged("could not be read"));
        EXPECT_EQ(ReadRaw(std::string(kRunSave) + ".bad"), bad.bytes);
        EXPECT_FALSE(SaveData::IsSaveFileExist());
    }
}

TEST_F(RunRecord, FreeValuesNeedARecord) {
    // Without a record the value is dropped. The default 4 after CreateRun shows that it was not
    // held back for the new run either.
    SaveData::SetData("k", 1.5f);
    EXPECT_FLOAT_EQ(SaveData::GetData<float>("k", 4), 4);
    CreateRun({"pilot"});
    EXPECT_FLOAT_EQ(SaveData::GetData<float>("k", 4), 4);
    SaveData::SetData("k", 1.5f);
    EXPECT_FLOAT_EQ(SaveData::GetData<float>("k", 4), 1.5f);
}

}  // namespace
