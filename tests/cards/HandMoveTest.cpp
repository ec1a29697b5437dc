// Cards leaving the hand: where each move leaves the record and the card object, what the pile
// widgets hear, exhausting once only, annihilating, and the whole-hand forms.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "cards/CardSideFixture.h"

using testing_support::CardSideFixture;

namespace {

// Names the one pile that should hold the record after a move. None means neither the draw nor the
// discard pile; the exhaust pile is checked as empty for all the moves.
enum class Pile { Discard, Draw, None };

// One move out of the hand with its expected end state. The move is wrapped in a callable because
// the Player methods differ in their parameters, while the test body needs a single shape to call.
struct MoveCase {
    const char* name;
    std::function<void(Player&, Card*)> move;
    Pile pile;
    ECardInPosition position;
};

// Compares shared pointers, so it asks for this very record; another record with the same ID would
// not count.
bool Holds(const Player::OneCardList& pile, const std::shared_ptr<OneCard>& record) {
    return std::find(pile.begin(), pile.end(), record) != pile.end();
}

}  // namespace

class HandMoves : public CardSideFixture, public ::testing::WithParamInterface<MoveCase> {};

// Runs one move on the second of two hand cards and checks the record, the card object and the
// events separately, since each of them can end up somewhere else.
TEST_P(HandMoves, LeaveTheRecordWhereTheMoveSaysAndTellTheHandLimitOnce) {
    const MoveCase& c = GetParam();
    GiveCard(*human, "c_a");
    Card* card = GiveCard(*human, "c_b");
    auto record = card->ThisOneCard;
    // Record and handle are taken before the move. Afterwards the card object may already be back
    // in the pool, and its own fields then no longer tell which record it carried.
    auto handle = card->Pointer;

    c.move(*human, card);

    // c_a was never passed to the move, so it has to stay: a move takes out the given card only.
    EXPECT_EQ(Ids(human->Hand), std::vector<std::string>{"c_a"});
    // An object whose move ended in the pool has been reset there.
    if (handle->Target) {
        EXPECT_EQ(card->InPosition, c.position);
    }
    // Both piles are checked whatever the case expects, so a record that lands on the right pile
    // and also on the wrong one still fails.
    EXPECT_EQ(Holds(human->DiscardPile, record), c.pile == Pile::Discard);
    EXPECT_EQ(Holds(human->DrawPile, record), c.pile == Pile::Draw);
    EXPECT_TRUE(human->ExhaustPile.empty());
    if (c.pile == Pile::Discard) {
        EXPECT_EQ(human->DiscardPile.front(), record);  // on top
        // One discard gives one event. Its position is the one from before the move, although the
        // card itself already stands at DiscardPile, so listeners can tell where the card came
        // from.
        ASSERT_EQ(discards.size(), 1u);
        EXPECT_EQ(discards[0].id, "c_b");
        EXPECT_EQ(discards[0].from, ECardInPosition::Hand);  // where it was before the move
    } else {
        EXPECT_TRUE(discards.empty());
    }
    // One card leaving means one event, whichever move was used. A move built from several steps
    // must not report at each step.
    EXPECT_EQ(handLimitEvents[human.get()], 1);
}

// The moves that take a finish call get nullptr here, so these cases also require an empty
// callback to be accepted. The names become part of the test names and must stay unique and free
// of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cards, HandMoves,
    ::testing::Values(
        MoveCase{"ToDiscardPile", [](Player& p, Card* c) { p.RemoveCardInHandToDiscardPile(c, false, nullptr); },
                 Pile::Discard, ECardInPosition::DiscardPile},
        MoveCase{"ToDiscardPileByHand", [](Player& p, Card* c) { p.RemoveCardInHandToDiscardPile(c, true, nullptr); },
                 Pile::Discard, ECardInPosition::DiscardPile},
        MoveCase{"ToDiscardPileButFlyingToACell",
                 [](Player& p, Card* c) { p.RemoveCardInHandToDiscardPileButMoveCardToCell(c, nullptr); },
                 Pile::Discard, ECardInPosition::DiscardPile},
        MoveCase{"ToDrawPile", [](Player& p, Card* c) { p.MoveCardInHandToDrawPile(c); }, Pile::Draw,
                 ECardInPosition::DrawPile},
        MoveCase{"ToCell", [](Player& p, Card* c) { p.RemoveCardInHandToCell(c, nullptr); }, Pile::None,
                 ECardInPosition::Cell},
        MoveCase{"ToUnit", [](Player& p, Card* c) { p.RemoveCardInHandToUnit(c, nullptr); }, Pile::None,
                 ECardInPosition::Unit},
        MoveCase{"ToWorldEnhancement", [](Player& p, Card* c) { p.RemoveCardInHandToWorldEnhancementIcon(c, nullptr); },
                 Pile::None, ECardInPosition::WorldEnhancement},
        MoveCase{"Silently", [](Player& p, Card* c) { p.RemoveCardInHandSilently(c); }, Pile::None,
                 ECardInPosition::Unknown}),
    [](const ::testing::TestParamInfo<MoveCase>& info) { return std::string(info.param.name); });

using HandMove = CardSideFixture;

// No frame is run between the call and the checks, so on the human side of this fixture the finish
// call has to come before the method returns. It also relies on the order: the record goes on the
// pile first, then the callback runs.
TEST_F(HandMove, TheDiscardCallsBackOnceTheRecordIsOnThePile) {
    Card* card = GiveCard(*human, "c_a");
    int calls = 0;
    bool wasOnPile = false;
    human->RemoveCardInHandToDiscardPile(card, true, [&] {
        ++calls;
        // The emptiness check must come first, because front() on an empty pile is undefined. The
        // callback reads the card's record, so the card must still carry it at this moment.
        wasOnPile = !human->DiscardPile.empty() && human->DiscardPile.front() == card->ThisOneCard;
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(wasOnPile);
}

// Separates the rules from the card object: on the computer sides the record is on the discard
// pile at once, while the object is released only after frames have run.
TEST_F(HandMove, TheComputerSidesLetTheirCardObjectGoOnTheNextFrame) {
    Card* card = GiveCard(*opponent, "c_a");
    opponent->RemoveCardInHandToDiscardPileButMoveCardToCell(card, nullptr);
    EXPECT_EQ(Ids(opponent->DiscardPile), std::vector<std::string>{"c_a"});
    EXPECT_FALSE(card->IsReadyToDespawn);
    Frames(2);
    EXPECT_TRUE(card->IsReadyToDespawn);

    // The neutral side uses a different move, which shows that the delay belongs neither to the
    // opponent alone nor to discarding alone.
    Card* neutralCard = GiveCard(*neutral, "c_b");
    neutral->RemoveCardInHandToCell(neutralCard, nullptr);
    EXPECT_FALSE(neutralCard->IsReadyToDespawn);
    Frames(2);
    EXPECT_TRUE(neutralCard->IsReadyToDespawn);

    // The human side's objects go with their move.
    Card* humanCard = GiveCard(*human, "c_c");
    // No frames are run here, so the flag has to be set by the time the move returns.
    human->RemoveCardInHandToCell(humanCard, nullptr);
    EXPECT_TRUE(humanCard->IsReadyToDespawn);
}

// ---- exhaust ----

TEST_F(HandMove, AnExhaustedHandCardLandsOnTopOfTheExhaustPile) {
    GiveCard(*human, "c_a");
    human->ExhaustPile = Records({"c_e"});
    Card* card = GiveCard(*human, "c_b");
    int calls = 0;
    human->ExhaustCardFromHand(card, [&] { ++calls; }, true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Ids(human->Hand), std::vector<std::string>{"c_a"});
    // c_e was on the pile beforehand to make the order visible: the front is the top, and the
    // newly exhausted c_b goes in ahead of it.
    EXPECT_EQ(Ids(human->ExhaustPile), (std::vector<std::string>{"c_b", "c_e"}));
    EXPECT_EQ(card->InPosition, ECardInPosition::Unknown);
    EXPECT_EQ(handLimitEvents[human.get()], 1);
}

// One way to exhaust a card that is already exhausted. The finish call is a parameter so that the
// test can count the callbacks of both attempts with one counter.
struct ExhaustAgainCase {
    const char* name;
    std::function<void(Player&, Card*, std::function<void()>)> exhaust;
};

class ExhaustAgain : public CardSideFixture, public ::testing::WithParamInterface<ExhaustAgainCase> {};

// The first exhaust puts the record on the pile and the second must leave the pile alone, yet
// still run its finish call; a caller that waits for it would otherwise never go on. Both a human
// and a computer side are tried, because they release their card objects at different times.
TEST_P(ExhaustAgain, OnlyCallsBackAndNeverPutsTheRecordInTwice) {
    const auto& second = GetParam().exhaust;
    // The casts give both list elements the same pointer type, which the braced list needs.
    for (Player* side : {static_cast<Player*>(human.get()), static_cast<Player*>(opponent.get())}) {
        Card* card = side == human.get() ? GiveCard(*human, "c_a") : GiveCard(*opponent, "c_a");
        int calls = 0;
        side->MoveCardToCenterOfScreenThenExhaust(card, [&] { ++calls; }, true);
        second(*side, card, [&] { ++calls; });
        // One call from each attempt. A count of 1 would mean the repeated exhaust swallowed its
        // callback.
        EXPECT_EQ(calls, 2);
        EXPECT_EQ(Ids(side->ExhaustPile), std::vector<std::string>{"c_a"});
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cards, ExhaustAgain,
    ::testing::Values(
        ExhaustAgainCase{"FromTheHand", [](Player& p, Card* c, auto f) { p.ExhaustCardFromHand(c, f, true); }},
        ExhaustAgainCase{"ThroughTheScreenCentre",
                         [](Player& p, Card* c, auto f) { p.MoveCardToCenterOfScreenThenExhaust(c, f, true); }},
        ExhaustAgainCase{"Directly", [](Player& p, Card* c, auto f) { p.ExhaustCardDirectly(c, f, false); }}),
    [](const ::testing::TestParamInfo<ExhaustAgainCase>& info) { return std::string(info.param.name); });

// Exhausting directly does not need the card to be in the hand: this one has left it and stands at
// Unit. The second call finds the record already exhausted, so it adds a callback but no second
// c_a.
TEST_F(HandMove, ACardBoundElsewhereIsExhaustedDirectlyOnce) {
    Card* card = GiveCard(*human, "c_a");
    human->RemoveCardInHandInstantly(card, false, nullptr);
    card->SetInPosition(ECardInPosition::Unit);
    int calls = 0;
    human->ExhaustCardDirectly(card, [&] { ++calls; }, true);
    human->ExhaustCardDirectly(card, [&] { ++calls; }, true);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(Ids(human->ExhaustPile), std::vector<std::string>{"c_a"});
}

// Covers the two reasons to refuse: the card belongs to another side, or it has left the hand. A
// refused exhaust changes no pile and no hand but still calls back, hence three calls for three
// refusals.
TEST_F(HandMove, AnotherSidesCardOrACardOutOfTheHandIsNotExhausted) {
    Card* theirs = GiveCard(*opponent, "c_a");
    Card* gone = GiveCard(*human, "c_b");
    human->RemoveCardInHandToCell(gone, nullptr);
    // Moving c_b to the cell raised an event of its own. Clearing here makes the final check speak
    // only of the refused calls.
    handLimitEvents.clear();
    int calls = 0;
    human->ExhaustCardDirectly(theirs, [&] { ++calls; }, true);
    human->ExhaustCardFromHand(theirs, [&] { ++calls; }, true);
    human->ExhaustCardFromHand(gone, [&] { ++calls; }, true);
    EXPECT_EQ(calls, 3);
    EXPECT_TRUE(human->ExhaustPile.empty());
    EXPECT_EQ(Ids(opponent->Hand), std::vector<std::string>{"c_a"});
    EXPECT_TRUE(handLimitEvents.empty());
}

TEST_F(HandMove, RemovingHandCardsByATestExhaustsThemInHandOrderAndFinishesOnce) {
    for (const char* id : {"c_a", "c_b", "c_c", "c_d"}) GiveCard(*human, id);
    int calls = 0;
    // The finish call belongs to the whole batch, so two matching cards still give one call. The
    // hand shrinks during the work, and c_b and c_d must neither be skipped over nor taken by
    // mistake.
    human->RemoveCardsInHandWithCheckFunc(
        [](Card* c) { return c->ThisOneCard->ID == "c_a" || c->ThisOneCard->ID == "c_c"; }, [&] { ++calls; }, false);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Ids(human->Hand), (std::vector<std::string>{"c_b", "c_d"}));
    // c_a went first, so c_c, exhausted last, is on top.
    EXPECT_EQ(Ids(human->ExhaustPile), (std::vector<std::string>{"c_c", "c_a"}));

    // With no match there is no last card to trigger the finish, but it must come all the same:
    // the count goes from 1 to 2 and the hand keeps its two cards.
    human->RemoveCardsInHandWithCheckFunc([](Card*) { return false; }, [&] { ++calls; }, true);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(human->Hand.size(), 2u);
}

// ---- annihilate ----

TEST_F(HandMove, AnAnnihilatedCardLeavesTheHandTheGameAndTheRunDeck) {
    Card* card = GiveCard(*human, "c_a");
    // The deck holds the same record as the hand card, plus a second one, so that the rule about
    // the last card does not apply here.
    SaveData::Data->PlayerDeck = {card->ThisOneCard, OneCard::Create("c_b")};
    human->AnnihilateCardFromHand(card);
    EXPECT_TRUE(human->Hand.empty());
    EXPECT_EQ(Ids(SaveData::Data->PlayerDeck), std::vector<std::string>{"c_b"});
    // This is the difference from exhausting: the record goes to no pile at all.
    EXPECT_TRUE(human->DiscardPile.empty() && human->DrawPile.empty() && human->ExhaustPile.empty());
    EXPECT_EQ(card->InPosition, ECardInPosition::Unknown);
    EXPECT_EQ(handLimitEvents[human.get()], 1);
}

TEST_F(HandMove, AnnihilatingTheDecksLastCardKeepsItInTheDeckAndSaysSo) {
    AddTexts("Strategy", {{"Only_One_Card_In_Deck", "Your deck keeps its last card"}});
    Card* card = GiveCard(*human, "c_a");
    SaveData::Data->PlayerDeck = {card->ThisOneCard};
    human->AnnihilateCardFromHand(card);
    // Only the removal from the deck is refused; the card still leaves the hand.
    EXPECT_TRUE(human->Hand.empty());
    EXPECT_EQ(Ids(SaveData::Data->PlayerDeck), std::vector<std::string>{"c_a"});
    EXPECT_TRUE(ui.WaitText("PanelPopSimpleMessage/SimpleMessage/Text", "Your deck keeps its last card"));
}

TEST_F(HandMove, OnlyOwnHandCardsAreAnnihilated) {
    Card* theirs = GiveCard(*opponent, "c_a");
    // Two cards in the deck, so that c_a staying there cannot be put down to the rule that
    // protects a last card.
    opponent->m_deck = {theirs->ThisOneCard, OneCard::Create("c_b")};
    human->AnnihilateCardFromHand(theirs);
    human->AnnihilateCardFromHandDirectly(theirs, true);
    EXPECT_EQ(Ids(opponent->Hand), std::vector<std::string>{"c_a"});
    EXPECT_EQ(opponent->m_deck.size(), 2u);
    // The refusal must leave the card object alone as well, since the opponent's hand still uses
    // it.
    EXPECT_FALSE(theirs->IsReadyToDespawn);
}

// ---- the whole hand ----

TEST_F(HandMove, ExhaustingAllButOneTakesTheRestInHandOrder) {
    GiveCard(*human, "c_a");
    Card* kept = GiveCard(*human, "c_b");
    GiveCard(*human, "c_c");
    int calls = 0;
    // c_a is exhausted before c_c and each goes on top, which leaves c_c in front. The kept card
    // sits in the middle, so the walk has to step over it and go on.
    human->ExhaustAllHandExcept(kept, [&] { ++calls; }, true);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Ids(human->Hand), std::vector<std::string>{"c_b"});
    EXPECT_EQ(Ids(human->ExhaustPile), (std::vector<std::string>{"c_c", "c_a"}));
}

TEST_F(HandMove, DiscardingTheWholeHandFinishesOnceAfterTheLastCard) {
    for (const char* id : {"c_a", "c_b", "c_c", "c_d"}) GiveCard(*human, id);
    int calls = 0;
    human->DiscardAllHand(false, [&] {
        ++calls;
        // Checked inside the callback: all four records must be on the pile when it runs, not
        // merely by the time the method returns.
        EXPECT_EQ(human->DiscardPile.size(), 4u);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(human->Hand.empty());
    EXPECT_EQ(Ids(human->DiscardPile), (std::vector<std::string>{"c_d", "c_c", "c_b", "c_a"}));
    ASSERT_EQ(discards.size(), 4u);
    for (const auto& d : discards) EXPECT_EQ(d.from, ECardInPosition::Hand);
}

// Sparing the only card leaves nothing to discard, so the finish call cannot hang on a discarded
// card and has to be made anyway.
TEST_F(HandMove, DiscardingAllButTheOnlyCardCallsBackAtOnce) {
    Card* only = GiveCard(*human, "c_a");
    int calls = 0;
    human->DiscardAllHandExcept(only, true, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Ids(human->Hand), std::vector<std::string>{"c_a"});
    EXPECT_TRUE(discards.empty());
}

TEST_F(HandMove, RedrawingAllButOneShufflesTheRestIntoTheDrawPile) {
    human->DrawPile = Records({"c_e"});
    GiveCard(*human, "c_a");
    GiveCard(*human, "c_b");
    Card* kept = GiveCard(*human, "c_c");
    Card* last = GiveCard(*human, "c_d");
    // Taken beforehand, because the redraw gives the object back and only the handle can show
    // that.
    auto lastHandle = last->Pointer;
    human->RedrawAllHandExcept(kept);
    EXPECT_EQ(Ids(human->Hand), std::vector<std::string>{"c_c"});
    auto ids = Ids(human->DrawPile);
    // The shuffle leaves no fixed order, so the IDs are sorted and only the content is compared,
    // including c_e that was in the pile before.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (std::vector<std::string>{"c_a", "c_b", "c_d", "c_e"}));
    EXPECT_EQ(lastHandle->Target, nullptr) << "the redrawn card objects go back to the pool";
    // One event for each card that left: c_a, c_b and c_d. The kept c_c adds none.
    EXPECT_EQ(handLimitEvents[human.get()], 3);
}
