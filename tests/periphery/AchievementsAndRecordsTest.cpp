// Achievement conditions against the run record and profile, and the end-of-run summary.
#include <gtest/gtest.h>

#include <any>
#include <set>
#include <string>
#include <vector>

#include "data/records/OneCard.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/StringIntPair.h"
#include "platform/engine/Application.h"
#include "save/AchievementManager.h"
#include "save/MissionRecord.h"
#include "save/SaveData.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "support/WorldFixture.h"

namespace {
// Gives the tests a fresh run record and profile over the "records" data, and stands in for the
// achievement platform. What the manager awards ends up in the awarded set, which the tests
// compare with the ids they expect. The record and profile are static pointers, so TearDown
// releases them before the base fixture closes the world; otherwise one test's state would reach
// the next.
class Records : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        UseDataFolder("records");
        SaveData::Data = std::make_unique<SaveDataStruct>();
        UserData::Data = std::make_unique<UserDataStruct>();
    }
    void TearDown() override {
        SaveData::Data.reset();
        UserData::Data.reset();
        WorldFixture::TearDown();
    }
    // A facade that reports a platform and remembers what it awarded.
    void UsePlatform() {
        // The manager is a shared instance and these hooks capture the fixture, so they are valid
        // only while this test object lives. Query and award use the same set: an id awarded once
        // is reported as achieved from then on, until the test clears the set.
        auto& m = AchievementManager::Instance();
        m.Platform.IsPlatformOK = [] { return true; };
        m.Platform.IsAchievementAchieved = [this](const std::string& id) { return awarded.count(id) > 0; };
        m.Platform.AchieveAchievement = [this](const std::string& id) { awarded.insert(id); };
    }
    static std::shared_ptr<OneCard> Card(const std::string& id) {
        auto c = std::make_shared<OneCard>();
        c->ID = id;
        return c;
    }
    std::set<std::string> awarded;
};
}  // namespace

TEST_F(Records, WithoutAPlatformNothingIsTestedOrAwarded) {
    // Far above the target of 100 in the table, so the strangelets themselves would earn an award
    // if a platform were there.
    UserData::Data->Strangelet = 1000;
    AchievementManager::Instance().CheckAchievements(EAchievement::StrangeletMoreThan);
    // Asked before GetAchievements is called, so the result speaks for CheckAchievements alone.
    EXPECT_FALSE(AchievementManager::Instance().AllAchievementList) << "stops before reading the table";
    for (const auto& [id, achieved] : AchievementManager::Instance().GetAchievements())
        EXPECT_FALSE(achieved) << id;
    // The count also gives the loop above its meaning, since a loop over an empty result would
    // pass without checking anything.
    EXPECT_EQ(AchievementManager::Instance().GetAchievements().size(), 7u);
}

// One row of the condition table: arrange prepares the fresh record and profile, then kind and
// args go to CheckAchievements. The expected set is compared whole, so an extra award fails the
// case just as a missing one does.
struct ConditionCase {
    const char* name;
    EAchievement kind;
    // Each std::any keeps the exact type it was given. Strings are therefore wrapped in
    // std::string, because a bare literal would be stored as const char* and a cast to std::string
    // would fail.
    std::vector<std::any> args;
    std::function<void()> arrange;
    std::set<std::string> expected;
};

TEST_F(Records, ConditionsOfTheTriggerKinds) {
    UsePlatform();
    // The pairs pin down each boundary. 100 strangelets award nothing and 101 award both rows, so
    // that comparison is strict, as it is for currency and stacks; the weapon level already counts
    // at its target of 3. Stage "s" is a prefix of "s2" and must not match.
    const std::vector<ConditionCase> cases = {
        {"strangelets at the target",
         EAchievement::StrangeletMoreThan,
         {},
         [] { UserData::Data->Strangelet = 100; },
         {}},
        {"strangelets above: both rows of the kind",
         EAchievement::StrangeletMoreThan,
         {},
         [] { UserData::Data->Strangelet = 101; },
         {"rich", "rich_twin"}},
        {"weapon level below", EAchievement::UpgradeWeaponToLevel, {2}, [] {}, {}},
        {"weapon level at the target", EAchievement::UpgradeWeaponToLevel, {3}, [] {}, {"weapon"}},
        {"currency at the amount",
         EAchievement::MoneyMoreThan,
         {},
         [] { SaveData::Data->Money["gold"] = 50; },
         {}},
        {"currency above",
         EAchievement::MoneyMoreThan,
         {},
         [] { SaveData::Data->Money["gold"] = 51; },
         {"money"}},
        {"other currency", EAchievement::MoneyMoreThan, {}, [] { SaveData::Data->Money["iron"] = 99; }, {}},
        {"one of the stages", EAchievement::FinishOneOfStages, {std::string("s2")}, [] {}, {"stages"}},
        {"not one of the stages", EAchievement::FinishOneOfStages, {std::string("s")}, [] {}, {}},
        {"stack above",
         EAchievement::WorldenhancementStackMoreThan,
         {std::string("we_a"), 3},
         [] {},
         {"stack"}},
        {"stack at", EAchievement::WorldenhancementStackMoreThan, {std::string("we_a"), 2}, [] {}, {}},
        {"inside the guide galaxy only the guide kind",
         EAchievement::StrangeletMoreThan,
         {},
         [] {
             // Five times the target, so the empty result can come only from the guide galaxy
             // flag.
             UserData::Data->Strangelet = 500;
             StarNodeManager::Instance().IsInGuideGalaxy = true;
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Must be emptied per case: a leftover id would spoil the comparison, and the platform
        // hook would report that row as already achieved.
        awarded.clear();
        SaveData::Data = std::make_unique<SaveDataStruct>();
        UserData::Data = std::make_unique<UserDataStruct>();
        // Reset before arrange runs, because arrange may set the flag itself.
        StarNodeManager::Instance().IsInGuideGalaxy = false;
        c.arrange();
        AchievementManager::Instance().CheckAchievements(c.kind, c.args);
        EXPECT_EQ(awarded, c.expected);
    }
    // The guide event is answered even inside the guide galaxy, and an awarded row is not tested again.
    awarded.clear();
    // Relies on the last case of the table having left IsInGuideGalaxy set. A case added after it
    // would clear the flag, and this would no longer test the guide galaxy.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_FinishGuide);
    EXPECT_EQ(awarded, (std::set<std::string>{"guide"}));
    // Takes the first row of the loaded list, so the guide achievement has to stay first in the
    // test data.
    auto guide = AchievementManager::Instance().AllAchievementList->front().second;
    EXPECT_FALSE(
        AchievementManager::Instance().CheckCertainAchievement(EAchievement::FinishGuide, guide, {}));
}

TEST_F(Records, MissionRecordSummarisesTheRun) {
    platform::LocalDateTime now{2026, 5, 1, 12, 30, 0, 0, 5};
    // The clock is given the address of a local variable, which is why the test sets it back to
    // nullptr before it ends.
    platform::Application::SetFixedNow(&now);
    auto& run = *SaveData::Data;
    // Three cards each, met in the order a, b, b, a, b, a. card_b reaches three first while card_a
    // appears first, so the tie shows that first appearance decides and not who reaches the top
    // count first.
    run.PlayerDeck = {Card("card_a"), Card("card_b"), Card("card_b"),
                      Card("card_a"), Card("card_b"), Card("card_a")};
    // Two ladder entries with others between them: the later one, ladder_2, is expected as the
    // energy level, and "doom" is found although it is not last.
    run.DifficultyList = {"ladder_1", "option_a", "doom", "ladder_2"};
    run.GalaxyID = "fixed";
    // Deliberately not zero, so that the 0 expected for the "fixed" galaxy differs from the stored
    // value. The "custom" galaxy below reports this 2.
    run.GalaxySizeIndex = 2;
    run.DeathCount = 4;
    run.MAXOneTurnDamage = 77;
    run.IsMAXOneTurnDamageNewRecord = true;
    run.Money["gold"] = 12;
    run.PlayTimeMinutes = 10;
    // Half an hour before the fixed time: 10 stored minutes plus 30 since this start give the 40
    // expected below.
    run.LastStartPlayTime = {2026, 5, 1, 12, 0, 0, 0, 5};
    UserData::Data->StartNewGameCount = 3;

    auto record = MissionRecord::Create();
    EXPECT_EQ(record->MostCardsFrom, "A") << "a tie goes to the profession met first";
    EXPECT_EQ(record->EnergyLevel, "ladder_2");
    EXPECT_TRUE(record->IsOpenDoomMode);
    EXPECT_EQ(record->GalaxySizeIndex, 0) << "the galaxy cannot be customised";
    EXPECT_EQ(record->Level, 4);
    EXPECT_EQ(record->DeathCount, 4);
    EXPECT_EQ(record->XTimes, 3);
    EXPECT_EQ(record->DeckSize, 6);
    EXPECT_EQ(record->Deck[0], run.PlayerDeck[0]) << "the same card objects";
    EXPECT_EQ(record->MAXOneTurnDamages, 77);
    EXPECT_TRUE(record->IsMAXOneTurnDamagesNewRecord);
    EXPECT_DOUBLE_EQ(record->MinutesPlayed, 40.0) << "includes the time since the last start";
    // Stops the test here if the size is wrong, because the next lines index the first element.
    ASSERT_EQ(record->Money.size(), 1u);
    EXPECT_EQ(record->Money[0]->Str->Value(), "gold");
    EXPECT_EQ(record->Money[0]->Int->Value(), 12);
    EXPECT_EQ(record->FinishDate.minute, 30);
    EXPECT_TRUE(UserData::Data->Records.empty()) << "Create does not add the record";

    run.GalaxyID = "custom";
    // With no cards there is no profession to name, and Create must answer with an empty string.
    run.PlayerDeck.clear();
    record = MissionRecord::Create();
    EXPECT_EQ(record->GalaxySizeIndex, 2);
    EXPECT_EQ(record->MostCardsFrom, "");
    platform::Application::SetFixedNow(nullptr);
}
