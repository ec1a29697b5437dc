// Hand cards paid for a card: the whole hand, chosen cards through the panel, a computer side's
// last cards, the efficiency they give, the not-enough messages, and a cost never paying with the
// card being played.
#include <gtest/gtest.h>

#include "PlayCardFixture.h"
#include "cards/ECostCardMethod.h"
#include "cards/UIPanelCardCost.h"
#include "platform/views/MasterCanvas.h"
#include "platform/widgets/Canvas.h"
#include "platform/views/UIView.h"

namespace {

using play_test::PlayCardFixture;
using Strings = std::vector<std::string>;

class CardCost : public PlayCardFixture {
protected:
    // Builds the row of a card with one effect, "A", and a hand-card cost. A count of 0 stands for
    // the whole hand. The row is returned so that a test can set more fields before it deals the
    // card.
    std::shared_ptr<ItemConfigCard> CostCardRow(const std::string& id, const std::string& method, int count) {
        auto row = CardRow(id, {"A"});
        row->CardCostType = MyString::From(method);
        row->CardCostCount = MyInt::From(count);
        return row;
    }
    // The efficiency the played card's effect started with.
    float PlayedEfficiency() const { return started.empty() ? -1.0f : started.front().efficiency; }
};

TEST_F(CardCost, AWholeHandDiscardFromAHandOfFivePaysFourAndPlaysAtFour) {
    // With the flag set, the number of paid cards becomes the efficiency. Five cards in the hand
    // less the one being played gives 4.
    CostCardRow("purge", "DiscardHand", 0)->IsSetEfficiencyToCostCardCount = MyBool::From(true);
    for (const char* id : {"c_a", "c_b", "c_c", "c_d"}) GiveCard(*human, id);
    Card* card = GiveCard(*human, "purge");
    human->SelectedCardInHand = {card};
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));

    EXPECT_FLOAT_EQ(PlayedEfficiency(), 4);
    EXPECT_TRUE(human->Hand.empty());
    EXPECT_EQ(discards.size(), 5u) << "four paid cards and the played one";
    EXPECT_TRUE(outcome.result);
}

TEST_F(CardCost, AWholeHandCostWithNothingElseInTheHandPlaysAtItsBaseEfficiency) {
    for (bool fromCount : {false, true}) {
        SCOPED_TRACE(fromCount);
        // Both passes share one fixture. Without the clearing, PlayedEfficiency() would read the
        // first pass's effect again.
        started.clear();
        CostCardRow("lonely", "ExhaustHand", 0)->IsSetEfficiencyToCostCardCount = MyBool::From(fromCount);
        Card* card = GiveCard(*human, "lonely");
        Outcome outcome;
        human->PlayCard(card, nullptr, Noting(outcome), nullptr);
        ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));
        // No card is paid in either pass. With the flag the efficiency is that count, 0, and
        // without it the base value of 1 stands.
        EXPECT_FLOAT_EQ(PlayedEfficiency(), fromCount ? 0.0f : 1.0f);
    }
}

// The road once expected the played card to be the first selected one: with another card selected
// first, the played card paid for itself and was moved twice.
TEST_F(CardCost, TheWholeHandSparesTheCardBeingPlayedWhateverIsSelectedFirst) {
    CostCardRow("purge", "DiscardHand", 0);
    Card* other = GiveCard(*human, "c_a");
    Card* card = GiveCard(*human, "purge");
    // The discard pile holds card records and not hand objects, so the record is taken before the
    // play moves the card out of the hand.
    auto record = card->ThisOneCard;
    human->SelectedCardInHand = {other, card};
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));

    EXPECT_EQ(StartedIds(), Strings{"fx_A"});
    EXPECT_EQ(std::count(human->DiscardPile.begin(), human->DiscardPile.end(), record), 1);
    // One entry is c_a, paid as the cost, and the other is the played card itself.
    EXPECT_EQ(human->DiscardPile.size(), 2u);
    EXPECT_TRUE(human->Hand.empty());
}

TEST_F(CardCost, RankOnTwoPaidCardsOfTheTypeAddsTheirRanksBandwidth) {
    TypeRow("t_fuel", "");
    CardRow("fuel_1", {}, "", "t_fuel", "r1");
    CardRow("fuel_3", {}, "", "t_fuel", "r3");
    auto row = CostCardRow("burner", "DiscardHand", 2);
    // The pair names the type that counts and how it counts: "Rank" adds a value taken from each
    // paid card's rank.
    row->AddEfficiencyIfCostSpecificTypeOfCard = {MyString::From("t_fuel"), MyString::From("Rank")};
    // This card is dealt first, so it lies furthest from the played one. A computer side pays with
    // the cards nearest the end, so the two fuel cards go and this one stays.
    GiveCard(*opponent, "c_a");
    GiveCard(*opponent, "fuel_1");
    GiveCard(*opponent, "fuel_3");
    Card* card = GiveCard(*opponent, "burner");
    Outcome outcome;
    opponent->PlayCard(card, nullptr, Noting(outcome), nullptr);
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));
    // The base of 1, plus 1 for the r1 card and 3 for the r3 card, makes 5.
    EXPECT_FLOAT_EQ(PlayedEfficiency(), 1 + 1 + 3);
    EXPECT_EQ(Ids(opponent->Hand), Strings{"c_a"});
}

TEST_F(CardCost, AComputerSidePayingTwoOfFourWhilePlayingTheLastPaysTheTwoBeforeIt) {
    CostCardRow("c_play", "DiscardHand", 2);
    Card* a = GiveCard(*opponent, "c_a");
    Card* b = GiveCard(*opponent, "c_b");
    Card* c = GiveCard(*opponent, "c_c");
    Card* d = GiveCard(*opponent, "c_play");
    std::vector<Card*> paid;
    GameEventDispatcher::Instance().AddListener(
        CommonValue::GameEvent_GamePlay_PlayerFinishCostCard, this,
        [&paid](Player*, std::vector<Card*> cards, ECostCardMethod) { paid = std::move(cards); });
    Outcome outcome;
    opponent->PlayCard(d, nullptr, Noting(outcome), nullptr);
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));
    // The cards are taken from the end of the hand backwards, skipping the played one: from a, b,
    // c, d with d played, c goes first and then b.
    EXPECT_EQ(paid, (std::vector<Card*>{c, b}));
    EXPECT_EQ(opponent->Hand, std::vector<Card*>{a});
    // A computer side has no panel to wait for, so it must not be left in a state of choosing.
    EXPECT_EQ(opponent->PlayerStateID, "state_idle");
}

// Pairs a cost method with the text key its refusal has to use.
struct ShortCase {
    const char* method;
    const char* key;
};

class NotEnoughCards : public CardCost, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(NotEnoughCards, RefusesWithTheMessageOfItsMethod) {
    // Only the key of this case is given the text, so the message appears as expected only if the
    // refusal looks up that very key.
    AddTexts("Battle", {{GetParam().key, "Needs {0} cards"}});
    CostCardRow("greedy", GetParam().method, 2);
    // The hand will hold two cards for a cost of two, but the played card cannot pay for itself.
    // That leaves one, which is too few.
    GiveCard(*human, "c_a");
    Card* card = GiveCard(*human, "greedy");
    human->SelectedCardInHand = {card};
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    // No frame has run yet: the refusal reports back inside PlayCard, once and with false.
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.result);
    EXPECT_TRUE(ui.WaitText("PanelPopSimpleMessage/SimpleMessage/Text", "Needs 2 cards"));
    EXPECT_EQ(human->Hand.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Cards, NotEnoughCards,
                         ::testing::Values(ShortCase{"ExhaustHand", "Not_Enough_Card_Cost_Count_Exhaust"},
                                           ShortCase{"DiscardHand", "Not_Enough_Card_Cost_Count_Discard"},
                                           ShortCase{"RedrawHandRandomly", "Not_Enough_Card_Cost_Count_Cost"}));

// ---- the human side chooses through the panel ----

class ChosenCost : public CardCost {
protected:
    void SetUp() override {
        CardCost::SetUp();
        CostCardRow("chooser", "ExhaustHand", 2)->IsSetEfficiencyToCostCardCount = MyBool::From(true);
        a = GiveCard(*human, "c_a");
        b = GiveCard(*human, "c_b");
        // No member is kept for this card because the tests never choose it. It is the one that
        // must remain in the hand after the payment.
        GiveCard(*human, "c_c");
        card = GiveCard(*human, "chooser");
        human->SelectedCardInHand = {card};
    }
    Card* a = nullptr;
    Card* b = nullptr;
    Card* card = nullptr;
};

TEST_F(ChosenCost, OpensThePanelAndPlaysAtTheCountOnceTheChosenCardsArePaid) {
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    auto* panel = UIPanelCardCost::Get();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->CardContainerList.size(), 2u);
    EXPECT_EQ(panel->DemandPlayer, human.get());
    EXPECT_EQ(panel->CostCardMethod, ECostCardMethod::ExhaustHand);
    EXPECT_TRUE(panel->CanCancel);
    // The side stays in this state while the player chooses. Cancelling puts it back to
    // "state_selecting".
    EXPECT_EQ(human->PlayerStateID, "main_playerstate_6");
    EXPECT_FALSE(card->IsInteractable) << "the played card waits while the others are chosen";
    EXPECT_EQ(human->Hand.size(), 4u);

    // The panel's confirmation pays and hands the paid cards on.
    auto call = panel->Callback;
    // Pays directly, with no clicks, and then calls the callback the panel was given. The lambda
    // refers to locals, so the wait below must see the play finish before the test ends.
    human->FinishCardCost({a, b}, ECostCardMethod::ExhaustHand,
                          [&] { call(human.get(), {a, b}, ECostCardMethod::ExhaustHand); });
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));
    EXPECT_EQ(Ids(human->ExhaustPile).size(), 2u);
    EXPECT_EQ(Ids(human->Hand), Strings{"c_c"});
    // Two cards were paid and the row's flag is set, so the efficiency is 2 and not the base of 1.
    EXPECT_FLOAT_EQ(PlayedEfficiency(), 2);
    EXPECT_TRUE(outcome.result);
}

TEST_F(ChosenCost, CancellingThePanelPaysNothingAndDropsThePlay) {
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    human->CancelCardCost();
    // Five frames give a play that was not dropped the time to show itself.
    RunNoting([] { return false; }, 5);
    EXPECT_EQ(human->PlayerStateID, "state_selecting");
    EXPECT_TRUE(card->IsInteractable);
    EXPECT_EQ(human->Hand.size(), 4u);
    // A cancelled cost never reports to the caller of PlayCard, while a refused one reports false
    // at once.
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_TRUE(started.empty());
}

}  // namespace
