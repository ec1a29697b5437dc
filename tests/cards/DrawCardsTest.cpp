// Drawing cards: what a draw costs and who pays, free draws, direct draws by record and by id, the
// forced initial hand, the affordability queries and the pick of one draw-pile card.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "DrawDiscardFixture.h"
#include "battle/Neutral.h"
#include "cards/DrawPile.h"
#include "battle/Opponent.h"
#include "data/LocalizationManager.h"
#include "data/MyString.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/Random.h"
#include "platform/views/UIPopup.h"
#include "platform/views/UIPopupManager.h"
#include "platform/widgets/Label.h"
#include "support/CaseName.h"
#include "ui/UITemplates.h"

namespace {

using testing_support::DrawDiscardFixture;

// One draw from a pile of one card. rankCost selects both the card and its rank: 2 means c_r2 and
// rank_2. In the two free lists "it" stands for that card's id, while other names are used as
// written.
struct PaidDrawCase {
    std::string name;
    int shortBandwidth, longBandwidth, rankCost;
    std::vector<std::string> freeAdds, freeRemoves;
    bool drawn;
    int shortAfter, longAfter;
};

class PaidDraw : public DrawDiscardFixture, public ::testing::WithParamInterface<PaidDrawCase> {};

// The free ids are set up before the draw, additions first, since a removal takes back one earlier
// addition.
TEST_P(PaidDraw, PaysShortFirstThenLongUnlessTheCardIsFree) {
    const auto& c = GetParam();
    const std::string id = "c_r" + std::to_string(c.rankCost);
    auto record = InPile(id);
    side->ShortBandwidth = c.shortBandwidth;
    side->LongBandwidth = c.longBandwidth;
    std::vector<std::string> adds, removes;
    for (const auto& name : c.freeAdds) adds.push_back(name == "it" ? id : name);
    for (const auto& name : c.freeRemoves) removes.push_back(name == "it" ? id : name);
    side->AddRefundCardIDs(adds);
    side->RemoveRefundIDs(removes);

    std::vector<bool> results;
    side->DrawCard("rank_" + std::to_string(c.rankCost), [&](bool ok) { results.push_back(ok); });

    // Comparing the whole vector also proves that the callback ran exactly once, on a refusal as
    // well as on a draw.
    EXPECT_EQ(results, std::vector<bool>{c.drawn});
    EXPECT_EQ(side->ShortBandwidth, c.shortAfter);
    EXPECT_EQ(side->LongBandwidth, c.longAfter);
    // The single card leaves the pile when it is drawn and stays there when the draw is refused.
    EXPECT_EQ(side->DrawPile.empty(), c.drawn);
    ASSERT_EQ(side->drawn.size(), c.drawn ? 1u : 0u);
    if (c.drawn) {
        EXPECT_EQ(side->drawn[0].first, record);
    }
}

// With 1 short and 3 long, a cost of 2 takes the 1 short and then 1 long, leaving 0 and 2. Free
// additions are counted per id: two less one removal is still free, one less one is paid again,
// and removing an id never added does no harm. A free card must still be affordable: cost 4 is
// refused at 1 + 2 but drawn at 1 + 3, and then nothing is deducted.
INSTANTIATE_TEST_SUITE_P(
    Draws, PaidDraw,
    ::testing::Values(
        PaidDrawCase{"ShortOneLongThreeCostTwo", 1, 3, 2, {}, {}, true, 0, 2},
        PaidDrawCase{"ShortThreeCostThreeKeepsLong", 3, 5, 3, {}, {}, true, 0, 5},
        PaidDrawCase{"ShortCoversItAlone", 4, 1, 2, {}, {}, true, 2, 1},
        PaidDrawCase{"TooLittleBandwidth", 1, 0, 2, {}, {}, false, 1, 0},
        PaidDrawCase{"FreeTwiceStaysFreeAfterOneRemoval", 1, 1, 2, {"it", "it"}, {"it"}, true, 1, 1},
        PaidDrawCase{"FreeOnceIsPaidAfterItsRemoval", 1, 1, 2, {"it"}, {"it", "c_absent"}, true, 0, 0},
        PaidDrawCase{"FreeCostFourRefusedWithThree", 1, 2, 4, {"it"}, {}, false, 1, 2},
        PaidDrawCase{"FreeCostFourDrawnUnpaidWithFour", 1, 3, 4, {"it"}, {}, true, 1, 3}),
    testing_support::ByName{});

using Draws = DrawDiscardFixture;

// The top is the front of the pile, and InPile adds below what is there. The c_r2 above is passed
// over, the first c_r1 is taken and the later one stays.
TEST_F(Draws, ARankDrawTakesTheTopmostCardOfThatRank) {
    InPile("c_r2");
    auto first = InPile("c_r1");
    InPile("c_r1");
    side->ShortBandwidth = 5;
    bool ok = false;
    side->DrawCard("rank_1", [&](bool result) { ok = result; });
    EXPECT_TRUE(ok);
    ASSERT_EQ(side->drawn.size(), 1u);
    EXPECT_EQ(side->drawn[0].first, first);
    ASSERT_EQ(side->DrawPile.size(), 2u);
    EXPECT_EQ(side->DrawPile[0]->ID, "c_r2");
}

TEST_F(Draws, NothingIsDrawnOrPaidWhenTheStateForbidsOrNoCardHasTheRank) {
    InPile("c_r1");
    side->ShortBandwidth = 5;
    // This record and the 77 are markers that the query must not overwrite when the state refuses.
    std::shared_ptr<OneCard> what = OneCard::Create("c_r4");
    const auto passedIn = what;
    int cost = 77;
    side->State = ConfigManager::Instance().GetConfig<ConfigPlayerState>()->GetItem("s_busy");
    EXPECT_FALSE(side->CanDrawCardWithRank("rank_1", what, cost));
    // A refusing state leaves the caller's values as they were.
    EXPECT_EQ(what, passedIn);
    EXPECT_EQ(cost, 77);

    std::vector<bool> results;
    side->DrawCard("rank_1", [&](bool ok) { results.push_back(ok); });
    // This state permits drawing, so the second refusal comes from the pile, which holds no card
    // of rank_3.
    side->State = ConfigManager::Instance().GetConfig<ConfigPlayerState>()->GetItem("s_draw");
    side->DrawCard("rank_3", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_EQ(side->ShortBandwidth, 5);
    EXPECT_EQ(side->DrawPile.size(), 1u);
    EXPECT_TRUE(side->drawn.empty());
}

// A draw effect that draws the same card id again must find the second record, not the first one
// still lying in the pile.
TEST_F(Draws, TheDrawnRecordHasLeftThePileBeforeItReachesTheHand) {
    auto first = InPile("c_r1");
    auto second = InPile("c_r1");
    side->ShortBandwidth = 5;
    bool nested = false;
    side->onDrawn = [&](const std::shared_ptr<OneCard>&) {
        // The inner draw runs this handler again; the flag stops it from drawing a third time.
        if (nested) return;
        nested = true;
        side->DrawCardDirectlyIgnoringBandwidth(std::string("c_r1"), nullptr);
    };
    int finished = 0;
    // A success adds 1 and a failure 100, so a total of 1 means one successful call and no other.
    side->DrawCard("rank_1", [&](bool ok) { finished += ok ? 1 : 100; });

    EXPECT_EQ(finished, 1);
    ASSERT_EQ(side->drawn.size(), 2u);
    EXPECT_EQ(side->drawn[0].first, first);
    EXPECT_FALSE(side->drawn[0].second);
    // Were the first record still in the pile when the handler ran, the inner search by id would
    // find it again instead of this one.
    EXPECT_EQ(side->drawn[1].first, second);
    EXPECT_FALSE(side->drawn[1].second);
    EXPECT_TRUE(side->DrawPile.empty());
}

TEST_F(Draws, ADirectDrawOfARecordOrIdNotInThePileOnlyCallsBack) {
    InPile("c_r1");
    int calls = 0;
    // A new record with the same id as the one in the pile. The search by record goes by identity,
    // so it finds nothing, and the pile keeps its card.
    side->DrawCardDirectlyIgnoringBandwidth(OneCard::Create("c_r1"), [&] { ++calls; });
    side->DrawCardDirectlyIgnoringBandwidth(std::string("c_r2"), [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(side->DrawPile.size(), 1u);
    EXPECT_TRUE(side->drawn.empty());

    // By id: the first such record from the top, its own rank, nothing paid.
    auto top = side->DrawPile.front();
    side->DrawCardDirectlyIgnoringBandwidth(std::string("c_r1"), [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    ASSERT_EQ(side->drawn.size(), 1u);
    EXPECT_EQ(side->drawn[0].first, top);
    // The draw succeeded with no bandwidth at all, so cost plays no part on this path.
    EXPECT_EQ(side->ShortBandwidth, 0);
}

// The pilot has no forced cards and gets the callback at once. The raider has three, and though
// all three moves start together, the callback waits for the third to finish.
TEST_F(Draws, TheForcedInitialHandAddsNewRecordsAndCallsBackOnceAfterTheLast) {
    side->SetPrimaryProfession("pilot");
    int calls = 0;
    side->DrawInitHand([&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(side->log.empty());

    side->SetPrimaryProfession("raider");
    side->holdMoves = true;
    calls = 0;
    side->DrawInitHand([&] { ++calls; });
    EXPECT_EQ(side->log, (std::vector<std::string>{"to hand c_r1", "to hand c_r2", "to hand c_r3"}));
    // Two of three moves are done after these releases, so the count must still be 0.
    side->ReleaseOne();
    side->ReleaseOne();
    EXPECT_EQ(calls, 0);
    side->ReleaseOne();
    EXPECT_EQ(calls, 1);
}

// One cap is the bandwidth, 1 + 2 = 3, and the other is the argument. At 999 the bandwidth decides
// and drops c_r4; at 2 the argument also drops c_r3, leaving c_r1, c_r2 and c_r1; at 0 nothing is
// left. Duplicates count separately.
TEST_F(Draws, AffordableCardsAreCountedInPileOrderUnderBothCaps) {
    for (const char* id : {"c_r3", "c_r1", "c_r4", "c_r2", "c_r1"}) InPile(id);
    side->ShortBandwidth = 1;
    side->LongBandwidth = 2;
    std::vector<std::string> ids;
    for (const auto& card : side->GetCanDrawCards(999)) ids.push_back(card->ID);
    EXPECT_EQ(ids, (std::vector<std::string>{"c_r3", "c_r1", "c_r2", "c_r1"}));
    EXPECT_EQ(side->GetCanDrawCardCount(2), 3);
    EXPECT_EQ(side->GetCanDrawCardCount(0), 0);
    side->DrawPile.clear();
    EXPECT_EQ(side->GetCanDrawCardCount(999), 0);
}

// A cost of 0 passes even with no bandwidth and a cap of 0. The random cost then answers 0, which
// is a real cost and must not be confused with the -1 for nothing drawable.
TEST_F(Draws, ARankWithoutACostCellCostsNothing) {
    auto record = InPile("c_free");
    side->ShortBandwidth = 0;
    side->LongBandwidth = 0;
    EXPECT_EQ(DrawPile::CostOfRank("rank_free"), 0);
    EXPECT_EQ(side->GetCanDrawCardCount(0), 1);
    EXPECT_EQ(side->GetRandomCanDrawRankBandwidthCost(), 0);
    std::vector<bool> results;
    side->DrawCard("rank_free", [&](bool ok) { results.push_back(ok); });
    EXPECT_EQ(results, std::vector<bool>{true});
    ASSERT_EQ(side->drawn.size(), 1u);
    EXPECT_EQ(side->drawn[0].first, record);
}

TEST_F(Draws, ARandomDrawableCostFollowsHowManyCardsHaveIt) {
    // An empty pile answers -1, and so does a pile whose one card costs 4 against a bandwidth of
    // 2.
    EXPECT_EQ(side->GetRandomCanDrawRankBandwidthCost(), -1);
    InPile("c_r4");
    side->ShortBandwidth = 2;
    EXPECT_EQ(side->GetRandomCanDrawRankBandwidthCost(), -1);

    for (const char* id : {"c_r1", "c_r1", "c_r1", "c_r2"}) InPile(id);
    // A fixed seed makes the counts below the same on each run.
    platform::Random::InitState(12345);
    std::map<int, int> picks;
    for (int i = 0; i < 4000; ++i) ++picks[side->GetRandomCanDrawRankBandwidthCost()];
    // Costs 1 and 2 are the two keys expected; a third would mean that the unaffordable c_r4 or a
    // -1 had slipped in.
    ASSERT_EQ(picks.size(), 2u);
    // Three cards of cost 1 against one of cost 2 should give about 3000 picks to 1000. Choosing
    // evenly among the distinct costs would bring the ratio near 1.
    const double ratio = static_cast<double>(picks[1]) / picks[2];
    EXPECT_NEAR(ratio, 3.0, 0.3) << picks[1] << " against " << picks[2];
}

TEST_F(Draws, APickWithEveryCardExcludedSaysSoAndAnswersNone) {
    // The refusal appears as a popup, so the layers, the message template and its text are in
    // place before the pick.
    UITemplates::BuildLayers();
    UITemplates::RegisterMessageTemplate();
    LocalizationManager::CategoryEntry battle;
    battle.name = "Battle";
    battle.texts.Set("Not_Valid_Card_In_Draw_Pile", "No card to pick");
    LocalizationManager::Instance().CurrentLanguage = "en_US";
    LocalizationManager::Instance().TextDict.push_back(std::move(battle));
    InPile("c_scout");
    InPile("c_r1");
    InPile("c_r1");
    std::vector<std::shared_ptr<OneCard>> answers;
    side->SelectOneCardFromDrawPile([&](std::shared_ptr<OneCard> c) { answers.push_back(c); },
                                    {std::make_shared<MyString>("raider")},
                                    {std::make_shared<MyString>("c_r1")});
    // The callback still runs once, with null, so the caller is not left waiting for a choice that
    // cannot be made.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], nullptr);
    auto active = platform::UIPopupManager::Active();
    ASSERT_EQ(active.size(), 1u);
    EXPECT_EQ(active[0]->labels().front()->text(), "No card to pick");
    EXPECT_FLOAT_EQ(active[0]->autoHideDelay(), 0.5f);
}

TEST_F(Draws, ComputerSidesPickWithoutThePanel) {
    Opponent opponent("side");
    Neutral neutral("side");
    const auto pool = Player::OneCardList{OneCard::Create("c_r1"), OneCard::Create("c_r2")};
    // Names both cards of the pool, so a side that honoured the exclusions would have nothing to
    // pick.
    const std::vector<MyStringPtr> everything{std::make_shared<MyString>("c_r1"),
                                              std::make_shared<MyString>("c_r2")};
    platform::Random::InitState(7);
    std::vector<std::shared_ptr<OneCard>> opponentPicks, neutralPicks;
    for (int i = 0; i < 40; ++i) {
        opponent.SelectOneCard(
            pool, [&](std::shared_ptr<OneCard> c) { opponentPicks.push_back(c); }, {}, everything);
        // Nothing is excluded here, yet the neutral side answers null all 40 times.
        neutral.SelectOneCard(pool, [&](std::shared_ptr<OneCard> c) { neutralPicks.push_back(c); }, {}, {});
    }
    // The opponent ignores the exclusions and, over enough picks, takes both cards.
    EXPECT_EQ(std::count(opponentPicks.begin(), opponentPicks.end(), pool[0]) +
                  std::count(opponentPicks.begin(), opponentPicks.end(), pool[1]),
              40);
    // The two counts add up to 40, so no pick was null; neither being zero shows that the choice
    // is not fixed on one card.
    EXPECT_NE(std::count(opponentPicks.begin(), opponentPicks.end(), pool[0]), 0);
    EXPECT_NE(std::count(opponentPicks.begin(), opponentPicks.end(), pool[1]), 0);
    EXPECT_EQ(std::count(neutralPicks.begin(), neutralPicks.end(), nullptr), 40);

    // Starts as a real record, so that finding null afterwards proves the callback ran for the
    // empty pool.
    std::shared_ptr<OneCard> none = std::make_shared<OneCard>();
    opponent.SelectOneCard({}, [&](std::shared_ptr<OneCard> c) { none = c; }, {}, {});
    EXPECT_EQ(none, nullptr);
}

// A limit of -2 counts as 0, so an empty hand needs no discard while a single card does. At a
// limit of 1 that same card fits, because a discard is needed only above the limit.
TEST_F(Draws, TheHandLimitNeverFallsBelowZero) {
    side->ExtraHandLimit = -2;
    EXPECT_EQ(side->GetHandLimit(), 0);
    EXPECT_FALSE(side->IsNeedDiscard());
    InHand("c_r1");
    EXPECT_TRUE(side->IsNeedDiscard());
    side->ExtraHandLimit = 1;
    EXPECT_FALSE(side->IsNeedDiscard());
}

}  // namespace
