// Reward cards: the ids a reward setting offers, the human side's draw weighted by professions and
// by its deck, the other sides' plain draw, and the counts of the add-card settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "cards/CardSideFixture.h"
#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/RandomInt.h"
#include "data/cells/AddCardSetting.h"
#include "data/cells/AddProfessionCardSetting.h"
#include "data/cells/CardRewardSetting.h"
#include "data/records/Profession.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Random.h"

using testing_support::CardSideFixture;

// Tests in this class share a fixed random seed and helpers that turn card ids into table rows and
// drawn rows back into ids, so expectations can be written as plain id lists.
class Rewards : public CardSideFixture {
protected:
    void SetUp() override {
        CardSideFixture::SetUp();
        // With a fixed seed the sampled shares come out the same on each run, so a failing
        // tolerance points to changed draw logic and not to bad luck.
        platform::Random::InitState(20261227);
    }
    // The human side and the run both have these professions.
    void GiveProfessions(const std::vector<std::string>& ids) {
        // The side's list is appended to while the run's list is overwritten, so a second call
        // within one test would leave the two lists different.
        for (const auto& id : ids) human->ProfessionList.push_back(std::make_shared<Profession>(id, human.get()));
        SaveData::Data->ProfessionsList = ids;
    }
    static std::vector<std::shared_ptr<ItemConfigCard>> Rows(const std::vector<std::string>& ids) {
        std::vector<std::shared_ptr<ItemConfigCard>> rows;
        for (const auto& id : ids) rows.push_back(ConfigManager::Instance().GetConfig<ConfigCard>()->GetItem(id));
        return rows;
    }
    static std::vector<std::string> RowIds(const std::vector<std::shared_ptr<ItemConfigCard>>& rows) {
        std::vector<std::string> ids;
        for (const auto& r : rows) ids.push_back(r->ID);
        return ids;
    }
    // How often, in `rounds` single draws from `ids`, a card of the profession comes first.
    double ShareOf(const std::string& profession, const std::vector<std::string>& ids, int rounds) {
        int hits = 0;
        for (int i = 0; i < rounds; ++i)
            if (MyString::ToText(human->GetRandomRewardCardsWithWeight(Rows(ids), 1).at(0)->Profession) == profession)
                ++hits;
        return static_cast<double>(hits) / rounds;
    }
    // Taking a member pointer lets one helper change whichever weight a test needs. It writes into
    // the row GetConfig returns, so later draws in the test see the new value.
    static void SetGlobal(MyIntPtr ItemConfigGlobalSetting::*field, int value) {
        (*ConfigGlobalSetting::GetConfig()).*field = MyInt::From(value);
    }
    static std::shared_ptr<CardRewardSetting> Setting(const std::string& cell) {
        return CardRewardSetting::__Create(JsonStruct::Parse(cell));
    }
};

TEST_F(Rewards, OneProfessionsCardsComeWithoutRepeatsUntilTheyRunOut) {
    GiveProfessions({"pro"});
    const std::vector<std::string> five = {"pro_1", "pro_2", "pro_3", "pro_4", "pro_5"};
    auto three = RowIds(human->GetRandomRewardCardsWithWeight(Rows(five), 3));
    EXPECT_EQ(std::set<std::string>(three.begin(), three.end()).size(), 3u);

    // Six from five cards must repeat exactly one: five distinct ids among six results mean the
    // whole pool was used before a card came back.
    auto six = RowIds(human->GetRandomRewardCardsWithWeight(Rows(five), 6));
    ASSERT_EQ(six.size(), 6u);
    EXPECT_EQ(std::set<std::string>(six.begin(), six.end()).size(), 5u);
}

TEST_F(Rewards, ASpecializationsDeckGrowthIsCappedAtTheMaximumWeight) {
    GiveProfessions({"pro", "side"});
    for (int i = 1; i <= 7; ++i) SaveData::Data->PlayerDeck.push_back(OneCard::Create("side_" + std::to_string(i)));
    // side: 5 + (7 - 3) x 2 = 13, capped at 10 beside pro's 10: half of the draws; uncapped it would be 13/23.
    EXPECT_NEAR(ShareOf("side", {"side_1", "pro_1"}, 4000), 0.5, 0.03);
    // With the cap out of reach side keeps its 13 against pro's 10, about 0.565. The accepted
    // ranges, 0.47 to 0.53 and roughly 0.535 to 0.595, don't overlap, so a cap that is ignored or
    // applied wrongly fails one of the two checks.
    SetGlobal(&ItemConfigGlobalSetting::MaxSpecializationCardWeight, 100);
    EXPECT_NEAR(ShareOf("side", {"side_1", "pro_1"}, 4000), 13.0 / 23.0, 0.03);
}

TEST_F(Rewards, ASpecializationShortOfItsInitialCardsCanFallToNoWeight) {
    GiveProfessions({"pro", "side"});
    SaveData::Data->PlayerDeck.push_back(OneCard::Create("side_1"));
    // The step has to be raised for this case: at 2 the weight would be 5 - 2 x 2 = 1, still
    // positive, and side would come first now and then.
    SetGlobal(&ItemConfigGlobalSetting::IncreaseSpecializationCardWeightPerCardInDeck, 3);
    // 5 + (1 - 3) x 3 < 0: weight 0, so side cards only come once pro's have run out.
    EXPECT_EQ(ShareOf("side", {"side_1", "pro_1"}, 300), 0.0);
    // Asking for two forces the weightless card out as well, so the order is certain: the weighted
    // card first, then the fallback.
    EXPECT_EQ(RowIds(human->GetRandomRewardCardsWithWeight(Rows({"side_1", "pro_1"}), 2)),
              (std::vector<std::string>{"pro_1", "side_1"}));
}

TEST_F(Rewards, AProfessionNobodyNamesIsReachedOnlyThroughTheFallback) {
    GiveProfessions({"pro"});
    // next_p follows pro and gets a weight; lone_p is nobody's, the side's or common.
    EXPECT_EQ(ShareOf("next_p", {"lone_1", "next_1"}, 300), 1.0);
    // Having no weight delays lone_1 but doesn't exclude it; it fills the second place once the
    // weighted card is gone.
    EXPECT_EQ(RowIds(human->GetRandomRewardCardsWithWeight(Rows({"lone_1", "next_1"}), 2)),
              (std::vector<std::string>{"next_1", "lone_1"}));
    // A common profession gets its weight too.
    EXPECT_EQ(ShareOf("common_p", {"lone_1", "common_1"}, 300), 1.0);
}

TEST_F(Rewards, AnEmptyCandidateSetGivesNothing) {
    GiveProfessions({"pro"});
    EXPECT_TRUE(human->GetRandomRewardCardsWithWeight({}, 3).empty());
    // The vector type is spelled out because a bare {} couldn't choose between the overload taking
    // ids and the one taking rows.
    EXPECT_TRUE(human->GetRandomRewardCardsWithProfessionPriority(std::vector<std::string>{}, 3).empty());
    EXPECT_TRUE(opponent->GetRandomRewardCardsWithProfessionPriority(std::vector<std::string>{}, 3).empty());
    EXPECT_TRUE(human->GetRandomRewardCardsWithProfessionPriority(std::vector<std::shared_ptr<ItemConfigCard>>{}, 2)
                    .empty());
    // The same cell first gives cards, which ties the empty result below to the missing
    // professions and not to the cell.
    EXPECT_FALSE(Setting("[3,1]")->GetReward(human.get(), false).empty());
    // Only the side's own list is cleared; the run's list still names pro, so the reward must
    // depend on the former.
    human->ProfessionList.clear();
    EXPECT_TRUE(Setting("[3,1]")->GetReward(human.get(), false).empty());
}

TEST_F(Rewards, TheCostRangeAndObtainabilityChooseThePrimaryCards) {
    GiveProfessions({"pro"});
    // Asking for forty, far more than the pool holds, makes the set of results show the whole
    // pool. Cards repeat to fill the count, so the list still has forty entries.
    auto ids = Setting("[40,1,[1,2]]")->GetReward(human.get(), false);
    ASSERT_EQ(ids.size(), 40u);
    std::set<std::string> seen(ids.begin(), ids.end());
    // pro_3 costs 3; hidden_1 cannot be obtained.
    EXPECT_EQ(seen, (std::set<std::string>{"pro_1", "pro_2", "pro_4", "pro_5"}));

    // Without a cost range pro_3 qualifies too, which raises the distinct cards from four to five.
    auto any = Setting("[40,1]")->GetReward(human.get(), false);
    EXPECT_EQ(std::set<std::string>(any.begin(), any.end()).size(), 5u);
}

TEST_F(Rewards, AStartingRewardOutOfRangeFallsBackToThePrimaryCards) {
    GiveProfessions({"pro"});
    // Only start_3 is on offer here, so it is repeated to reach the count of two.
    EXPECT_EQ(Setting("[2,1]")->GetReward(human.get(), true), (std::vector<std::string>{"start_3", "start_3"}));
    auto ids = Setting("[2,1,[1,2]]")->GetReward(human.get(), true);
    ASSERT_EQ(ids.size(), 2u);
    for (const auto& id : ids) EXPECT_NE(id, "start_3");
}

TEST_F(Rewards, TheOpponentDrawsItsRewardUniformly) {
    opponent->ProfessionList.push_back(std::make_shared<Profession>("side", opponent.get()));
    // The profession comes from the argument, and the opponent doesn't have pro itself; GetReward
    // below uses the side's own list instead.
    auto ids = Setting("[3,1]")->GetRewardWithCertainProfession(opponent.get(), "pro");
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u);
    auto own = Setting("[2,1]")->GetReward(opponent.get(), false);
    EXPECT_EQ(std::set<std::string>(own.begin(), own.end()), (std::set<std::string>{"side_1", "side_2"}));
}

TEST_F(Rewards, TheCardPriorityDrawTakesEveryRowBeforeRepeating) {
    GiveProfessions({"pro"});
    // Four from three rows: the first three places hold each row once in some order, and only the
    // fourth repeats. The size check must stop the test first, since begin() + 3 would be invalid
    // on a shorter list.
    auto rows = RowIds(human->GetRandomRewardCardsWithProfessionPriority(Rows({"pro_1", "side_1", "c_a"}), 4));
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(std::set<std::string>(rows.begin(), rows.begin() + 3),
              (std::set<std::string>{"pro_1", "side_1", "c_a"}));
}

// ---- card setting values ----

struct CountCase {
    const char* cell;
    float eff;
    int expected;
};

class AddCardCount : public CardSideFixture, public ::testing::WithParamInterface<CountCase> {};

TEST_P(AddCardCount, MultipliesByTheEfficiencyOnlyWhenAsked) {
    auto [cell, eff, expected] = GetParam();
    auto setting = AddCardSetting::__Create(JsonStruct::Parse(cell));
    ASSERT_TRUE(setting);
    EXPECT_EQ(setting->GetCount(eff), expected);
}

// A fraction is dropped: 3 x 0.5 = 1.5 gives 1. The factor just above one third gives about
// 1.0000002 and so 1, where a product slightly under 1 would be cut to 0. Without the closing true
// the factor is ignored and the count stays 3.
INSTANTIATE_TEST_SUITE_P(Cards, AddCardCount,
                         ::testing::Values(CountCase{R"(["c_a",3,"Hand",true])", 0.5f, 1},
                                           CountCase{R"(["c_a",3,"Hand",true])", 1.0f, 3},
                                           CountCase{R"(["c_a",3,"Hand",true])", 0.3333334f, 1},
                                           CountCase{R"(["c_a",3,"Deck"])", 0.5f, 3}));

TEST_F(Rewards, AProfessionSettingDrawsItsCountAnewEachTime) {
    // Equal bounds leave only one possible count, so the efficiency can be checked exactly: 2 x
    // 1.5 = 3.
    auto fixed = AddProfessionCardSetting::__Create(JsonStruct::Parse(R"(["pro",[2,2],"DrawPile",true])"));
    ASSERT_TRUE(fixed);
    EXPECT_EQ(fixed->GetCount(1.5f), 3);
    // No true at the end of this cell, so 0.1 must not count; applied, it would turn even 3 into
    // 0. If the three counts are equally likely, sixty draws miss one of them with a chance below
    // one in ten billion.
    auto ranged = AddProfessionCardSetting::__Create(JsonStruct::Parse(R"(["pro",[1,3],"Hand"])"));
    std::set<int> counts;
    for (int i = 0; i < 60; ++i) counts.insert(ranged->GetCount(0.1f));
    EXPECT_EQ(counts, (std::set<int>{1, 2, 3}));
}

TEST_F(Rewards, BadSettingCellsSayWhatIsWrongInOneLine) {
    // A cell that isn't a list yields no setting at all. Error lines pile up through the test, so
    // the expected totals are running ones: 1, then 2, then still 2.
    EXPECT_EQ(CardRewardSetting::__Create(JsonStruct::Parse("5")), nullptr);
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_NE(errorLines[0].find("5"), std::string::npos) << errorLines[0];

    // An unknown destination is milder than a malformed cell: it is reported, yet the setting is
    // still built with its id and count.
    auto setting = AddCardSetting::__Create(JsonStruct::Parse(R"(["c_a",2,"Pocket"])"));
    ASSERT_EQ(errorLines.size(), 2u);
    EXPECT_NE(errorLines[1].find("\"Pocket\""), std::string::npos) << errorLines[1];
    ASSERT_TRUE(setting);
    EXPECT_EQ(MyString::ToText(setting->ID), "c_a");
    EXPECT_EQ(setting->GetCount(1), 2);

    // The five accepted destinations add no error line.
    for (const char* to : {"Hand", "Deck", "DrawPile", "DiscardPile", "ExhaustPile"})
        AddCardSetting::__Create(JsonStruct::Parse(std::string(R"(["c_a",1,")") + to + "\"]"));
    EXPECT_EQ(errorLines.size(), 2u);
}
