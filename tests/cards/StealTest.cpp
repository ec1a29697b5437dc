// Cards coming back from units, fetched from the exhaust pile through the card list, and taken from
// another side or from this side's own piles.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/CardSideFixture.h"
#include "units/Unit.h"

using testing_support::CardSideFixture;

namespace {

// Compares pointers, not ids: two records of the same card are different here. The tests use this
// to tell a record that was moved from one that was newly made.
bool Holds(const Player::OneCardList& list, const std::shared_ptr<OneCard>& record) {
    return std::find(list.begin(), list.end(), record) != list.end();
}

}  // namespace

using Steal = CardSideFixture;

TEST_F(Steal, BottomThreeOfFiveTakesTheLastThreeLastFirst) {
    opponent->DrawPile = Records({"c_a", "c_b", "c_c", "c_d", "c_e"});
    // Pile and deck now point to the same five records, as a theft from the pile must also find
    // and remove them in the deck.
    opponent->m_deck = opponent->DrawPile;
    int calls = 0;
    // Taking from a pile answers once for the whole theft, with null, even though three cards
    // arrive. Only a theft from a hand passes a card object.
    human->StealCardFromPlayer(opponent.get(), "DrawPile", 3, "Bottom", [&](Card* card) {
        ++calls;
        EXPECT_EQ(card, nullptr);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Ids(human->Hand), (std::vector<std::string>{"c_e", "c_d", "c_c"}));
    EXPECT_EQ(Ids(opponent->DrawPile), (std::vector<std::string>{"c_a", "c_b"}));
    // The thief's run deck holds records of its own; the victim's deck has lost the stolen ones.
    EXPECT_EQ(Ids(SaveData::Data->PlayerDeck), (std::vector<std::string>{"c_e", "c_d", "c_c"}));
    for (const auto& record : SaveData::Data->PlayerDeck) EXPECT_FALSE(Holds(opponent->m_deck, record));
    EXPECT_EQ(Ids(opponent->m_deck), (std::vector<std::string>{"c_a", "c_b"}));
    // One refresh covers all three cards, not one per card.
    EXPECT_EQ(opponent->DrawPileRefreshes, 1);
}

struct OneCardRuleCase {
    const char* rule;
    const char* taken;
};

class StealOneByRule : public CardSideFixture, public ::testing::WithParamInterface<OneCardRuleCase> {};

TEST_P(StealOneByRule, TakesTheCardTheRuleNames) {
    opponent->DiscardPile = Records({"c_a", "c_b", "c_c"});
    human->StealCardFromPlayer(opponent.get(), "DiscardPile", 1, GetParam().rule, nullptr);
    // Top takes the front of the list and Bottom the back, so the front of a pile's list is its
    // top.
    EXPECT_EQ(Ids(human->Hand), std::vector<std::string>{GetParam().taken});
    EXPECT_EQ(opponent->DiscardPile.size(), 2u);
    EXPECT_EQ(opponent->ShownDiscardCount, 2);
}

// An empty rule acts like Top. The name function replaces it with a word because a parameterized
// test needs a non-empty name suffix.
INSTANTIATE_TEST_SUITE_P(Cards, StealOneByRule,
                         ::testing::Values(OneCardRuleCase{"Bottom", "c_c"}, OneCardRuleCase{"Top", "c_a"},
                                           OneCardRuleCase{"", "c_a"}),
                         [](const auto& info) { return std::string(*info.param.rule ? info.param.rule : "Empty"); });

TEST_F(Steal, FromTheOwnDiscardPileLeavesTheDeckAlone) {
    human->DiscardPile = Records({"c_a", "c_b", "c_c"});
    // The deck shares its records with the pile. Since the cards stay on the same side, they
    // change place only, and the deck must keep all three.
    SaveData::Data->PlayerDeck = human->DiscardPile;
    human->StealCardFromPlayer(human.get(), "DiscardPile", 2, "Top", nullptr);
    EXPECT_EQ(Ids(human->Hand), (std::vector<std::string>{"c_a", "c_b"}));
    EXPECT_EQ(SaveData::Data->PlayerDeck.size(), 3u);
    // Two of three cards left the pile, so the count on display drops to 1.
    EXPECT_EQ(human->ShownDiscardCount, 1);
}

TEST_F(Steal, FromAnotherSidesDeckNeverTakesItsLastCardAndTakesTheRecordOutOfItsPiles) {
    opponent->m_deck = Records({"c_a"});
    int calls = 0;
    // The only card of a deck can't be stolen, so nothing moves, yet the callback still runs once
    // and a waiting caller can go on.
    human->StealCardFromPlayer(opponent.get(), "Deck", 1, "Random", [&](Card*) { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(human->Hand.empty());
    EXPECT_EQ(Ids(opponent->m_deck), std::vector<std::string>{"c_a"});

    opponent->m_deck = Records({"c_a", "c_b", "c_c"});
    // The piles hold the deck's own records. Taking c_a and c_b from the deck must therefore also
    // remove c_a from the draw pile and c_b from the discard pile, or stolen cards could still be
    // drawn.
    opponent->DrawPile = {opponent->m_deck[0], opponent->m_deck[2]};
    opponent->DiscardPile = {opponent->m_deck[1]};
    // Five are asked for, but a deck of three gives at most 3 - 1 = 2.
    human->StealCardFromPlayer(opponent.get(), "Deck", 5, "Top", nullptr);
    EXPECT_EQ(Ids(human->Hand), (std::vector<std::string>{"c_a", "c_b"})) << "all but the last card";
    EXPECT_EQ(Ids(opponent->m_deck), std::vector<std::string>{"c_c"});
    EXPECT_EQ(Ids(opponent->DrawPile), std::vector<std::string>{"c_c"});
    EXPECT_TRUE(opponent->DiscardPile.empty());
    EXPECT_EQ(opponent->ShownDiscardCount, 0);

    // The human deck keeps its last card against a computer side too.
    SaveData::Data->PlayerDeck = Records({"c_a"});
    // For the human side the deck is the run's PlayerDeck, not m_deck, and the same last-card
    // limit has to hold there.
    opponent->StealCardFromPlayer(human.get(), "Deck", 1, "Top", nullptr);
    EXPECT_EQ(Ids(SaveData::Data->PlayerDeck), std::vector<std::string>{"c_a"});
}

TEST_F(Steal, FromAPileOfASideWithOneDeckCardLeavesThatCardInItsDeck) {
    opponent->m_deck = Records({"c_a"});
    // The single deck card also lies in the discard pile. The limit protects the deck only: the
    // card leaves the pile and reaches the thief, while its record stays in the victim's deck.
    opponent->DiscardPile = opponent->m_deck;
    human->StealCardFromPlayer(opponent.get(), "DiscardPile", 1, "Top", nullptr);
    EXPECT_EQ(Ids(human->Hand), std::vector<std::string>{"c_a"});
    EXPECT_TRUE(opponent->DiscardPile.empty());
    EXPECT_EQ(Ids(opponent->m_deck), std::vector<std::string>{"c_a"});
    ASSERT_EQ(SaveData::Data->PlayerDeck.size(), 1u);
    EXPECT_NE(SaveData::Data->PlayerDeck[0], opponent->m_deck[0]) << "two decks never share a record";
}

TEST_F(Steal, NothingToTakeAnswersWithNoCardAtOnce) {
    opponent->DrawPile = Records({"c_a"});
    int calls = 0;
    // Shared by the four calls below, each of which must answer exactly once with null: a count of
    // zero, an empty exhaust pile, an empty hand, and the side's own hand. None of them is an
    // error, so no line is logged.
    auto count = [&](Card* card) {
        ++calls;
        EXPECT_EQ(card, nullptr);
    };
    human->StealCardFromPlayer(opponent.get(), "DrawPile", 0, "Top", count);
    human->StealCardFromPlayer(opponent.get(), "ExhaustPile", 2, "Top", count);
    human->StealCardFromPlayer(opponent.get(), "Hand", 2, "Top", count);
    human->StealCardFromPlayer(human.get(), "Hand", 1, "Top", count);
    EXPECT_EQ(calls, 4);
    EXPECT_TRUE(human->Hand.empty());
    EXPECT_EQ(opponent->DrawPile.size(), 1u);
    EXPECT_TRUE(errorLines.empty());
}

TEST_F(Steal, AnUnknownSourceIsReportedAndTakesNothing) {
    opponent->DrawPile = Records({"c_a"});
    int calls = 0;
    // In contrast to an empty source, an unknown one is logged by name. The callback still has to
    // run, or whatever waits for the theft would never continue.
    human->StealCardFromPlayer(opponent.get(), "Pocket", 1, "Top", [&](Card* card) {
        ++calls;
        EXPECT_EQ(card, nullptr);
    });
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_NE(errorLines[0].find("\"Pocket\""), std::string::npos) << errorLines[0];
    EXPECT_TRUE(human->Hand.empty());
    EXPECT_EQ(opponent->DrawPile.size(), 1u);
}

TEST_F(Steal, TwoFromAnOpponentHandOfOneBringsThatCardOverOnce) {
    Card* theirs = GiveCard(*opponent, "c_a");
    // Keeps the record alive past the theft, so it can still be compared with the one that
    // arrives.
    auto record = theirs->ThisOneCard;
    // The second card matters: with c_a alone, the last-card limit would keep it in the victim's
    // deck.
    opponent->m_deck = {record, OneCard::Create("c_b")};
    std::vector<Card*> arrived;
    // Two are asked for and the hand holds one, so the callback must run once, not once more with
    // null for the missing card.
    human->StealCardFromPlayer(opponent.get(), "Hand", 2, "Top", [&](Card* card) { arrived.push_back(card); });
    ASSERT_EQ(arrived.size(), 1u);
    ASSERT_NE(arrived[0], nullptr);
    EXPECT_NE(arrived[0], theirs);  // a new object with a record of the thief's own
    ASSERT_NE(arrived[0]->ThisOneCard, nullptr);
    EXPECT_NE(arrived[0]->ThisOneCard, record);
    EXPECT_EQ(arrived[0]->ThisOneCard->ID, "c_a");
    EXPECT_EQ(human->Hand, std::vector<Card*>{arrived[0]});
    EXPECT_TRUE(opponent->Hand.empty());
    EXPECT_EQ(Ids(opponent->m_deck), std::vector<std::string>{"c_b"});
    // The thief's deck and hand must share this one record; a separate copy in the deck would
    // count as a different card.
    EXPECT_TRUE(Holds(SaveData::Data->PlayerDeck, arrived[0]->ThisOneCard));
}

TEST_F(Steal, AComputerSideTakingAHumanCardHoldsItInHandAndDeck) {
    // The casts give both elements the common type Player*, without which the braced list has no
    // single type to loop over.
    for (Player* thief : {static_cast<Player*>(opponent.get()), static_cast<Player*>(neutral.get())}) {
        Card* mine = GiveCard(*human, "c_a");
        auto record = mine->ThisOneCard;
        // Reset on each pass, because the first thief has already taken a card. Two records keep
        // the last-card limit out of play.
        SaveData::Data->PlayerDeck = {record, OneCard::Create("c_b")};
        Card* answered = nullptr;
        // A computer thief is answered with the card object of the giving side, while a human
        // thief gets the newly made one. Callers can't assume the answer lies in the thief's hand.
        thief->StealCardFromPlayer(human.get(), "Hand", 1, "Random", [&](Card* card) { answered = card; });
        EXPECT_EQ(answered, mine);  // the giving side's object
        EXPECT_TRUE(human->Hand.empty());
        EXPECT_EQ(Ids(SaveData::Data->PlayerDeck), std::vector<std::string>{"c_b"});
        ASSERT_EQ(thief->Hand.size(), 1u);
        ASSERT_NE(thief->Hand[0]->ThisOneCard, nullptr);
        EXPECT_NE(thief->Hand[0]->ThisOneCard, record);
        EXPECT_EQ(thief->Hand[0]->ThisOneCard->ID, "c_a");
        // A computer side keeps its deck in m_deck, so the new record has to turn up there.
        EXPECT_TRUE(Holds(thief->m_deck, thief->Hand[0]->ThisOneCard));
    }
}

// ---- reclaiming ----

class Reclaim : public CardSideFixture {
protected:
    // Owner and original owner are the same side, so cards return to the side that played them.
    // The records are made here only and belong to no deck, which lets a test notice when
    // reclaiming adds to one.
    Unit* MakeUnit(Player* owner, const std::vector<std::string>& cards) {
        auto* unit = platform::GameObject::Create("Unit")->AddComponent<Unit>();
        unit->Owner = owner;
        unit->OriginalOwner = owner;
        unit->SourceCards = Records(cards);
        return unit;
    }
};

TEST_F(Reclaim, AHumanUnitsCardsGoOnTheDiscardPileFirstOnTop) {
    Unit* unit = MakeUnit(human.get(), {"c_a", "c_b"});
    human->ReclaimCardFromUnitToDiscardPile(unit, true);
    // The unit's first card ends at the front of the list, which is the top of the pile, so the
    // order on the unit is kept.
    EXPECT_EQ(Ids(human->DiscardPile), (std::vector<std::string>{"c_a", "c_b"}));
    ASSERT_EQ(discards.size(), 2u);
    EXPECT_EQ(discards[0].from, ECardInPosition::Unit);
    // The unit must give its cards up; if it kept them, a second reclaim would bring the same
    // cards again.
    EXPECT_TRUE(unit->SourceCards.empty());
}

TEST_F(Reclaim, AComputerSidesUnitKeepsItsCards) {
    Unit* unit = MakeUnit(opponent.get(), {"c_a"});
    // Nothing moves for a computer side: the pile stays empty and the unit still holds its card.
    opponent->ReclaimCardFromUnitToDiscardPile(unit, false);
    EXPECT_TRUE(opponent->DiscardPile.empty());
    EXPECT_EQ(unit->SourceCards.size(), 1u);
}

TEST_F(Reclaim, ToTheHandBringsEveryCardThenCallsBackOnce) {
    Unit* unit = MakeUnit(human.get(), {"c_a", "c_b"});
    int calls = 0;
    // By the time the callback runs the unit is already empty, so code started from it can rely on
    // a finished reclaim.
    human->ReclaimCardFromUnitToHand(unit, [&] {
        ++calls;
        EXPECT_TRUE(unit->SourceCards.empty());
    });
    EXPECT_EQ(calls, 1);
    // The hand receives the last card first, the reverse of the discard pile's order.
    EXPECT_EQ(Ids(human->Hand), (std::vector<std::string>{"c_b", "c_a"}));
    // Returning cards to the hand adds no deck records, unlike a theft.
    EXPECT_TRUE(SaveData::Data->PlayerDeck.empty());

    Unit* empty = MakeUnit(human.get(), {});
    // A unit without cards still calls back, taking the count from 1 to 2.
    human->ReclaimCardFromUnitToHand(empty, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
}

// ---- fetching from the exhaust pile ----

class Fetch : public CardSideFixture {
protected:
    // A click in the card list on a card object showing `record`.
    Card* Click(const std::shared_ptr<OneCard>& record) {
        Card* shown = CardManager::Instance().CreateCardAt(record, nullptr, nullptr);
        shown->SetInPosition(ECardInPosition::PopShow);
        // Handlers have finished when this returns, so tests can check hand, pile and callback
        // straight after a click.
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, shown);
        return shown;
    }
};

TEST_F(Fetch, AnEmptyExhaustPileSaysSoAndFinishes) {
    // The text has to be in place before the fetch, since the message is looked up when the pile
    // turns out to be empty.
    AddTexts("Strategy", {{"No_Cards_In_Exhaust_Pile", "Nothing has been exhausted"}});
    int calls = 0;
    human->FetchCardsFromExhaustPile(1, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(ui.WaitText("PanelPopSimpleMessage/SimpleMessage/Text", "Nothing has been exhausted"));
}

TEST_F(Fetch, EndsWhenThePileRunsOutBeforeTheCount) {
    human->ExhaustPile = Records({"c_a"});
    auto record = human->ExhaustPile[0];
    int calls = 0;
    human->FetchCardsFromExhaustPile(2, [&] { ++calls; });
    // The human side has to choose, so the fetch stays open until a click arrives.
    EXPECT_EQ(calls, 0);
    Click(record);
    // Two were asked for, but the pile is empty after one. The fetch must end here, or it would
    // wait for a click that can't come.
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(human->ExhaustPile.empty());
    ASSERT_EQ(human->Hand.size(), 1u);
    // Fetching moves the record itself, unlike stealing, which makes a new one for the thief.
    EXPECT_EQ(human->Hand[0]->ThisOneCard, record);

    // The fetch has ended: a later click takes nothing.
    human->ExhaustPile = Records({"c_b"});
    // The pile is filled again so that this click would succeed if the fetch were still listening.
    Click(human->ExhaustPile[0]);
    EXPECT_EQ(human->Hand.size(), 1u);
    EXPECT_EQ(calls, 1);
}

TEST_F(Fetch, AClickOnACardNotInTheExhaustPileIsIgnoredAndDoesNotCount) {
    human->ExhaustPile = Records({"c_a", "c_b"});
    int calls = 0;
    human->FetchCardsFromExhaustPile(1, [&] { ++calls; });
    Click(OneCard::Create("c_a"));  // the same card row, another record
    EXPECT_TRUE(human->Hand.empty());
    EXPECT_EQ(human->ExhaustPile.size(), 2u);
    EXPECT_EQ(calls, 0);

    // The fetch still waits for its one card after the ignored click, and takes the clicked
    // record, not the top of the pile.
    Click(human->ExhaustPile[1]);
    EXPECT_EQ(Ids(human->Hand), std::vector<std::string>{"c_b"});
    EXPECT_EQ(Ids(human->ExhaustPile), std::vector<std::string>{"c_a"});
    EXPECT_EQ(calls, 1);
}

TEST_F(Fetch, TheOpponentTakesAllOrSomeWithoutAPanel) {
    opponent->ExhaustPile = Records({"c_a", "c_b"});
    int calls = 0;
    // Five are asked for and two exist: both come at once, last first, without waiting for a
    // click.
    opponent->FetchCardsFromExhaustPile(5, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Ids(opponent->Hand), (std::vector<std::string>{"c_b", "c_a"}));
    EXPECT_TRUE(opponent->ExhaustPile.empty());

    opponent->ExhaustPile = Records({"c_c", "c_d", "c_e"});
    // Which two of the three are taken isn't fixed, so the test counts instead: 2 + 2 = 4 in hand
    // and 3 - 2 = 1 left.
    opponent->FetchCardsFromExhaustPile(2, [&] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(opponent->Hand.size(), 4u);
    EXPECT_EQ(opponent->ExhaustPile.size(), 1u);
    // Whatever stays behind must not be in the hand too; a copied record would leave one card in
    // two places.
    for (const auto& left : opponent->ExhaustPile)
        for (const Card* card : opponent->Hand) EXPECT_NE(card->ThisOneCard, left);

    // Asked for no card it takes none and still finishes.
    opponent->FetchCardsFromExhaustPile(0, [&] { ++calls; });
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(opponent->ExhaustPile.size(), 1u);
}

TEST_F(Fetch, TheNeutralSideFetchesNothing) {
    neutral->ExhaustPile = Records({"c_a"});
    int calls = 0;
    // The neutral side takes nothing but still answers, so a caller can treat all sides alike.
    neutral->FetchCardsFromExhaustPile(1, [&] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(neutral->Hand.empty());
    EXPECT_EQ(neutral->ExhaustPile.size(), 1u);
}
