// The end-of-turn discard, the Nihility and Sacrifice clears, the single-card discard and the
// recording of a side's discards.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DrawDiscardFixture.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/MyBool.h"
#include "data/tables/ConfigGlobalSetting.h"

namespace {

using testing_support::DrawDiscardFixture;
using testing_support::RecordingSide;
using Strings = std::vector<std::string>;

class DiscardPhase : public DrawDiscardFixture {
protected:
    // The switch sits in the shared config object rather than on the side.
    void DiscardAllAfterEndTurn(bool on) {
        ConfigGlobalSetting::GetConfig()->IsPlayerDiscardAllCardsInHandAfterEndTurn = MyBool::From(on);
    }
    // A record entering the side's discard pile, announced as the pile rules announce it.
    std::shared_ptr<OneCard> Discarded(const std::string& id, Player* owner = nullptr) {
        Player* to = owner ? owner : side.get();
        auto record = OneCard::Create(id);
        // Goes in before the event because the StartDiscardUntil conditions below read
        // DiscardPile.size() when they are told of a discard.
        to->DiscardPile.insert(to->DiscardPile.begin(), record);
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerDiscardCard, to,
                                                 record.get(), ECardInPosition::Hand);
        return record;
    }
};

// Five cards against a limit of 3 leave an excess of 2, which is the number asked for. The phase
// is not pushed until the answer arrives.
TEST_F(DiscardPhase, AHandAboveItsLimitAsksForTheExcessAndPushesOnceTheyAreChosen) {
    side->ExtraHandLimit = 3;
    for (const char* id : {"c_r1", "c_r2", "c_r3", "c_r4", "c_r1"}) InHand(id);
    side->StartDiscardPhase(true, 0.5f);

    EXPECT_EQ(side->log, Strings{"cost 2 CheckDiscard"});
    ASSERT_EQ(side->costAsks.size(), 1u);
    EXPECT_EQ(side->costAsks[0].selected, nullptr);
    EXPECT_FALSE(side->costAsks[0].canCancel);
    // The test plays the chooser by running the stored callback itself. The push that follows
    // carries the 0.5 delay given to StartDiscardPhase, so the delay has to survive the wait.
    side->costAsks[0].callback(side.get(), {side->Hand[3], side->Hand[4]}, ECostCardMethod::CheckDiscard);
    EXPECT_EQ(side->log, (Strings{"cost 2 CheckDiscard", "push 0.500000"}));
}

// Three cards at a limit of 3 are the boundary: a full hand is not an excess. With false as the
// first argument the same hand leaves no trace in the log.
TEST_F(DiscardPhase, AHandWithinItsLimitPushesAtOnceAndOnlyWhenAsked) {
    side->ExtraHandLimit = 3;
    for (const char* id : {"c_r1", "c_r2", "c_r3"}) InHand(id);
    side->StartDiscardPhase(true, 0);
    EXPECT_EQ(side->log, Strings{"push 0.000000"});
    side->log.clear();
    side->StartDiscardPhase(false, 0);
    EXPECT_TRUE(side->log.empty());
}

TEST_F(DiscardPhase, DiscardAllGivesUpTheWholeHandAndPushesOnceAfterTheFourth) {
    DiscardAllAfterEndTurn(true);
    // Four cards are well under this limit, so the discards below can come only from the
    // discard-all setting.
    side->ExtraHandLimit = 10;
    for (const char* id : {"c_r1", "c_r2", "c_r3", "c_r4"}) InHand(id);
    // Holds back the finishing calls of the moves until ReleaseOne lets them go one at a time.
    side->holdMoves = true;
    side->StartDiscardPhase(true, 0.25f);

    const Strings discards{"discard c_r1", "discard c_r2", "discard c_r3", "discard c_r4"};
    EXPECT_EQ(side->log, discards);
    // All four discards have started, but three finished ones must not push yet; the fourth
    // release does.
    for (int i = 0; i < 3; ++i) side->ReleaseOne();
    EXPECT_EQ(side->log, discards);
    side->ReleaseOne();
    Strings all = discards;
    all.push_back("push 0.250000");
    EXPECT_EQ(side->log, all);
}

// With no cards there is no last discard to trigger the push, so the phase has to push by itself.
TEST_F(DiscardPhase, DiscardAllWithAnEmptyHandJustPushes) {
    DiscardAllAfterEndTurn(true);
    side->StartDiscardPhase(true, 0);
    EXPECT_EQ(side->log, Strings{"push 0.000000"});
}

// Tries a card of another side, an own card on a cell and an own card in hand. All three run their
// callback, but just the last is discarded, so a refusal never stalls the caller.
TEST_F(DiscardPhase, OnlyACardInThisSidesHandIsDiscarded) {
    Card* mine = InHand("c_r1");
    RecordingSide other("side");
    Card* theirs = CardManager::Instance().CreateCardInHandUI(&other, OneCard::Create("c_r2"));
    theirs->SetInPosition(ECardInPosition::Hand);
    Card* onCell = InHand("c_r3");
    onCell->SetInPosition(ECardInPosition::Cell);

    int calls = 0;
    side->DiscardCard(theirs, true, [&] { ++calls; });
    side->DiscardCard(onCell, true, [&] { ++calls; });
    side->DiscardCard(mine, true, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(side->log, Strings{"discard c_r1 manually"});
}

// The keyword cards sit between others, at indexes 1 and 3 for Nihility and 2 and 4 for Sacrifice,
// which shows that hand order is kept. The first kind is exhausted with effects, the second
// discarded as if by hand.
TEST_F(DiscardPhase, KeywordClearsTreatTheirCardsInHandOrderAndCallBackOnce) {
    for (const char* id : {"c_r1", "c_void", "c_offering", "c_void_b", "c_offering_b"}) InHand(id);
    side->holdMoves = true;
    int nihility = 0;
    side->ClearAllNihilityCards([&] { ++nihility; });
    EXPECT_EQ(side->log, (Strings{"exhaust c_void with effects", "exhaust c_void_b with effects"}));
    side->ReleaseOne();
    // One of two moves has finished, so the clear must still wait.
    EXPECT_EQ(nihility, 0);
    side->ReleaseOne();
    EXPECT_EQ(nihility, 1);

    side->log.clear();
    int sacrifice = 0;
    side->ClearAllSacrificeCards([&] { ++sacrifice; });
    EXPECT_EQ(side->log, (Strings{"discard c_offering manually", "discard c_offering_b manually"}));
    side->ReleaseOne();
    side->ReleaseOne();
    EXPECT_EQ(sacrifice, 1);

    // Nothing left with either keyword: both call back at once.
    side->log.clear();
    // holdMoves is still on, yet the counts rise from 1 to 2 without a release, because no move
    // was started.
    side->ClearAllNihilityCards([&] { ++nihility; });
    side->ClearAllSacrificeCards([&] { ++sacrifice; });
    EXPECT_EQ(nihility, 2);
    EXPECT_EQ(sacrifice, 2);
    EXPECT_TRUE(side->log.empty());
}

// The other side's c_r2 is discarded between a and b and must not appear in the list. After the
// stop, c_r1 is not collected either.
TEST_F(DiscardPhase, ARecordingCollectsThisSidesDiscardsUntilStopped) {
    RecordingSide other("side");
    EXPECT_TRUE(side->StartRecordDiscardCards().empty());
    auto a = Discarded("c_r1");
    Discarded("c_r2", &other);
    auto b = Discarded("c_r3");
    // Starting again closes the first recording and hands over its cards.
    EXPECT_EQ(side->StartRecordDiscardCards(), (Player::OneCardList{a, b}));
    auto c = Discarded("c_r4");
    // Returns c alone, since a and b were handed over when the second recording began.
    EXPECT_EQ(side->StopRecordDiscardCards(), (Player::OneCardList{c}));
    Discarded("c_r1");
    EXPECT_TRUE(side->StopRecordDiscardCards().empty());
}

TEST_F(DiscardPhase, DiscardUntilWaitsForOtherDiscardsAndReportsThem) {
    std::vector<Player::OneCardList> reports;
    auto report = [&](Player* who, Player::OneCardList cards) {
        EXPECT_EQ(who, side.get());
        reports.push_back(std::move(cards));
    };
    // The condition already holds, so the report comes during the call itself, with no cards, and
    // the phase is pushed.
    side->StartDiscardUntil([](Player*) { return true; }, true, 0.1f, report);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(reports[0].empty());
    EXPECT_EQ(side->log, Strings{"push 0.100000"});

    side->log.clear();
    // The pile is still empty here, so the condition needs two discards of this side. The other
    // side's card neither fills this pile nor enters the report, and false means that no push
    // follows.
    side->StartDiscardUntil([](Player* p) { return p->DiscardPile.size() >= 2; }, false, 0, report);
    RecordingSide other("side");
    Discarded("c_r2", &other);
    auto first = Discarded("c_r1");
    EXPECT_EQ(reports.size(), 1u);
    auto second = Discarded("c_r3");
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[1], (Player::OneCardList{first, second}));
    // It has stopped listening.
    Discarded("c_r4");
    // The pile now holds three cards and still meets the condition, so a wait left listening would
    // have reported again.
    EXPECT_EQ(reports.size(), 2u);
    EXPECT_TRUE(side->log.empty());
}

// The thresholds of 1 and 2 are both reached by the two discards after ExitBattle, so either wait
// would report if it survived. The first would also push a phase, which the empty log rules out.
TEST_F(DiscardPhase, LeavingTheBattleStopsTheRecordingAndEveryDiscardUntilWait) {
    side->StartRecordDiscardCards();
    std::vector<Player::OneCardList> reports;
    auto report = [&](Player*, Player::OneCardList cards) { reports.push_back(std::move(cards)); };
    side->StartDiscardUntil([](Player* p) { return p->DiscardPile.size() >= 1; }, true, 0, report);
    side->StartDiscardUntil([](Player* p) { return p->DiscardPile.size() >= 2; }, false, 0, report);
    side->ExitBattle();
    Discarded("c_r1");
    Discarded("c_r2");
    EXPECT_TRUE(reports.empty()) << "no wait outlives the battle";
    EXPECT_TRUE(side->log.empty()) << "no phase is pushed for the next battle";
    EXPECT_TRUE(side->StopRecordDiscardCards().empty()) << "the next battle's discards are not recorded";
}

// Until the card-cost panel exists the human side pays at once, like a computer side.
TEST_F(DiscardPhase, ACardCostWithoutItsPanelPaysWithTheLastHandCardsPassingOverTheSelectedOne) {
    Card* a = InHand("c_r1");
    Card* b = InHand("c_r2");
    Card* c = InHand("c_r3");
    Card* d = InHand("c_r4");
    std::vector<std::vector<Card*>> paid;
    std::vector<ECostCardMethod> methods;
    auto callback = [&](Player*, std::vector<Card*> cards, ECostCardMethod method) {
        paid.push_back(std::move(cards));
        methods.push_back(method);
    };
    // The qualified name skips the recording override and runs the code in Player. Counting back
    // from the end of a, b, c, d and passing over d, a cost of 2 takes c and then b.
    EXPECT_TRUE(side->Player::StartCardCost(d, 2, "CheckDiscard", false, callback));
    // Without the selected d there are three cards for a cost of 4, so the call answers false and
    // the callback does not run.
    EXPECT_FALSE(side->Player::StartCardCost(d, 4, "DiscardHand", true, callback));
    ASSERT_EQ(paid.size(), 1u);
    EXPECT_EQ(paid[0], (std::vector<Card*>{c, b}));
    EXPECT_EQ(methods[0], ECostCardMethod::CheckDiscard);
    (void)a;
}

}  // namespace
