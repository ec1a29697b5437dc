// The computer sides' own card rules: a card cost paid with the last hand cards without a panel, and
// a card taken from the human hand that joins both the hand and the deck. The neutral side pays and
// takes as the opponent does.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/CardSideFixture.h"
#include "cards/ECostCardMethod.h"

namespace {

using testing_support::CardSideFixture;

// What a side was asked to pay; the payment ends only when the test says so.
struct PaymentLog {
    // Tells a refused cost, which leaves 0, from one that was paid exactly once.
    int payments = 0;
    // Recorded during the call, because the side has left this state again by the time the cost is
    // finished.
    std::string stateWhilePaying;
    std::vector<Card*> paid;
    // Starts as a method no test asks for, so a match later shows that the value was really passed
    // on.
    ECostCardMethod method = ECostCardMethod::CheckDiscard;
    // Empty until a payment begins. Calling an empty std::function throws, so the cost test checks
    // it first.
    std::function<void()> finishPaying;
};

// Replaces just the paying step of an Opponent or Neutral and leaves the choice of cards and the
// state changes to Base. PaymentLog is a separate base without template parameters, so the fixture
// can read the log of either kind through one pointer type.
template <class Base>
class PayingSide : public Base, public PaymentLog {
public:
    using Base::Base;
    void FinishCardCost(std::vector<Card*> cards, ECostCardMethod how, std::function<void()> finishCall) override {
        ++payments;
        // The this-> is required: Base depends on the template parameter, and an unqualified name
        // would not be looked up in it.
        stateWhilePaying = this->PlayerStateID;
        paid = std::move(cards);
        method = how;
        // Stored and not called, which keeps the payment open until the test runs it.
        finishPaying = std::move(finishCall);
    }
};

enum class SideKind { Opponent, Neutral };

// The result becomes part of a gtest test name, so it may hold only letters, digits and
// underscores.
std::string KindName(SideKind kind) {
    return kind == SideKind::Opponent ? "Opponent" : "Neutral";
}

// Holds one computer side with a known hand of four cards. The kind comes from the test parameter,
// so the side is built by MakeSide at the start of each test and not in SetUp.
class ComputerSideCards : public CardSideFixture {
protected:
    void MakeSide(SideKind kind) {
        if (kind == SideKind::Opponent) {
            auto made = std::make_unique<PayingSide<Opponent>>("side_payer");
            // Taken before the move, since made is null afterwards and side sees the object as a
            // plain Player without a log.
            log = made.get();
            side = std::move(made);
        } else {
            auto made = std::make_unique<PayingSide<Neutral>>("side_payer");
            log = made.get();
            side = std::move(made);
        }
        side->AwakePlayerOwnerShip();
        // Set after the awake call, so the tests start from this state whatever that call leaves
        // behind.
        side->PlayerStateID = "s_turn";
        // Hand [A, B, C, D].
        for (int i = 0; i < 4; ++i) {
            // The four cards share one id, so the tests tell them apart by pointer and hand
            // position.
            Card* card = CardManager::Instance().CreateCardAt(OneCard::Create("c_plain"), nullptr, side.get());
            side->Hand.push_back(card);
        }
    }
    // An error line logged during a test fails it even when its own checks pass. The side is
    // destroyed before the base fixture it was built on is taken down.
    void TearDown() override {
        EXPECT_EQ(errorLines, std::vector<std::string>{});
        side.reset();
        CardSideFixture::TearDown();
    }
    // Turns cards into hand positions in the order given, so D then B reads {3, 1}. A card that is
    // not in the hand adds nothing, which makes the list too short to match.
    std::vector<int> Positions(const std::vector<Card*>& cards) const {
        std::vector<int> at;
        for (Card* card : cards)
            for (int i = 0; i < static_cast<int>(side->Hand.size()); ++i)
                if (side->Hand[static_cast<std::size_t>(i)] == card) at.push_back(i);
        return at;
    }
    // Valid while the hand is as MakeSide left it, with C at position 2.
    Card* PlayedC() const { return side->Hand[2]; }

    std::unique_ptr<Player> side;
    // Points into the object that side owns, so it must not be used once side is reset.
    PaymentLog* log = nullptr;
};

struct CostCase {
    const char* name;
    int count;
    bool isAccepted;
    std::vector<int> taken;  // hand positions, in the order they are taken
};

class ComputerSideCardCost : public ComputerSideCards,
                             public ::testing::WithParamInterface<std::tuple<SideKind, CostCase>> {};

// The choice runs from the end of the hand and skips C at position 2. A cost of 2 takes 3 and then
// 1; a cost of 3 goes on to 0 and uses up the other cards; a cost of 4 cannot be met by three
// cards and is refused.
TEST_P(ComputerSideCardCost, TakesTheLastCardsPassingOverThePlayedOne) {
    const auto& [kind, cost] = GetParam();
    MakeSide(kind);
    side->SelectCard(PlayedC());
    std::vector<std::vector<Card*>> answers;
    const bool accepted = side->StartCardCost(PlayedC(), cost.count, "ExhaustHand", true,
                                              [&](Player*, std::vector<Card*> cards, ECostCardMethod) {
                                                  answers.push_back(cards);
                                              });
    ASSERT_EQ(accepted, cost.isAccepted);
    // A refusal has to come before anything changes: no payment starts and the side is still in
    // its turn state.
    if (!cost.isAccepted) {
        EXPECT_EQ(log->payments, 0);
        EXPECT_EQ(side->PlayerStateID, "s_turn");
        return;
    }
    // This holds for a cost of zero too, which goes through the paying step once with an empty
    // list.
    ASSERT_EQ(log->payments, 1);
    EXPECT_EQ(Positions(log->paid), cost.taken);
    ASSERT_TRUE(log->finishPaying);
    log->finishPaying();
    // The caller gets a single answer, with the same cards in the same order as were paid.
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(Positions(answers[0]), cost.taken);
}

// Two kinds of side times four costs give eight tests, named like Opponent_TwoTakeDThenB.
INSTANTIATE_TEST_SUITE_P(
    Sides, ComputerSideCardCost,
    ::testing::Combine(::testing::Values(SideKind::Opponent, SideKind::Neutral),
                       ::testing::Values(CostCase{"TwoTakeDThenB", 2, true, {3, 1}},
                                         CostCase{"ThreeTakeEveryOtherCard", 3, true, {3, 1, 0}},
                                         CostCase{"FourAreMoreThanTheOtherCards", 4, false, {}},
                                         CostCase{"ZeroTakesNone", 0, true, {}})),
    [](const auto& info) {
        return KindName(std::get<0>(info.param)) + "_" + std::get<1>(info.param).name;
    });

class ComputerSideCardsByKind : public ComputerSideCards, public ::testing::WithParamInterface<SideKind> {};

TEST_P(ComputerSideCardsByKind, PaysInTheCostStateAndGoesBackBeforeTheCallerHears) {
    MakeSide(GetParam());
    Player* heardSide = nullptr;
    std::string stateWhenHeard;
    ECostCardMethod heardMethod = ECostCardMethod::CheckDiscard;
    ASSERT_TRUE(side->StartCardCost(PlayedC(), 1, "RedrawHandRandomly", false,
                                    [&](Player* payer, std::vector<Card*>, ECostCardMethod how) {
                                        heardSide = payer;
                                        // Read inside the callback, because checking the state
                                        // after finishPaying returns could not show which came
                                        // first.
                                        stateWhenHeard = side->PlayerStateID;
                                        heardMethod = how;
                                    }));
    EXPECT_EQ(log->stateWhilePaying, "main_playerstate_6");
    EXPECT_EQ(log->method, ECostCardMethod::RedrawHandRandomly);
    EXPECT_EQ(heardSide, nullptr) << "the caller hears only once the cards are paid";
    // This one call puts the state back and then tells the caller, without a frame in between.
    log->finishPaying();
    EXPECT_EQ(heardSide, side.get());
    EXPECT_EQ(stateWhenHeard, "s_turn");
    EXPECT_EQ(heardMethod, ECostCardMethod::RedrawHandRandomly);
}

TEST_P(ComputerSideCardsByKind, ACostMethodThatNamesNoneIsAnErrorAndChangesNothing) {
    MakeSide(GetParam());
    // Copies the card pointers, so the later comparison catches a card that was lost, replaced or
    // moved.
    const std::vector<Card*> hand = side->Hand;
    bool heard = false;
    // A try block is used in place of EXPECT_THROW so that the message text can be compared as
    // well.
    try {
        side->StartCardCost(PlayedC(), 2, "BurnHand", false,
                            [&](Player*, std::vector<Card*>, ECostCardMethod) { heard = true; });
        ADD_FAILURE() << "the cost was paid with an unknown method";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "\"BurnHand\" names no card cost method");
    }
    EXPECT_EQ(log->payments, 0);
    EXPECT_FALSE(heard);
    EXPECT_EQ(side->Hand, hand);
    EXPECT_EQ(side->PlayerStateID, "s_turn") << "a side left in the cost state could not play again";
}

TEST_P(ComputerSideCardsByKind, AStolenCardJoinsTheHandAndThenTheDeck) {
    MakeSide(GetParam());
    Card* loot = GiveCard(*human, "c_ship");
    // Kept from before the theft, to show afterwards that the side holds a different record with
    // the same id.
    auto record = loot->ThisOneCard;
    const std::size_t handBefore = side->Hand.size();
    Card* heard = nullptr;
    std::size_t deckWhenHeard = 0;
    side->PlayStealCardFromOpponentHandToMyHandAnim(human.get(), loot, [&](Card* card) {
        heard = card;
        // Measured inside the callback to prove that the deck already had the card when the caller
        // heard of it.
        deckWhenHeard = side->Deck().size();
    });
    // The caller is handed the human's card, while the hand ends with a card that has its own new
    // record.
    EXPECT_EQ(heard, loot);
    ASSERT_EQ(side->Hand.size(), handBefore + 1);
    // A record of the thief's own: the giver may keep its last deck card.
    auto taken = side->Hand.back()->ThisOneCard;
    ASSERT_NE(taken, nullptr);
    EXPECT_NE(taken, record);
    EXPECT_EQ(taken->ID, "c_ship");
    ASSERT_EQ(side->Deck().size(), 1u);
    // Hand and deck share that one new record.
    EXPECT_EQ(side->Deck()[0], taken);
    EXPECT_EQ(deckWhenHeard, 1u);
}

// The sides' own hand display takes the cards, as in a battle.
struct FetchCase {
    SideKind kind;
    // Ids in hand order, which also fixes the order in which the pile is emptied.
    std::vector<std::string> handAfter;
    std::size_t pileAfter;
};

class ComputerSideFetch : public ComputerSideCards, public ::testing::WithParamInterface<FetchCase> {};

// Asking for more than the pile holds is no error. The opponent takes all three from the end of
// the pile, so the hand reads in reverse; the neutral side takes none and leaves the pile at 3.
// Both report the finish exactly once.
TEST_P(ComputerSideFetch, FiveFromThreeExhaustedCards) {
    MakeSide(GetParam().kind);
    // Emptied so that the hand afterwards lists just the fetched cards.
    side->Hand.clear();
    side->ExhaustPile = Records({"c_plain", "c_ship", "c_ship_rank2"});
    int finished = 0;
    side->FetchCardsFromExhaustPile(5, [&] { ++finished; });
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(Ids(side->Hand), GetParam().handAfter);
    EXPECT_EQ(side->ExhaustPile.size(), GetParam().pileAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Sides, ComputerSideFetch,
    ::testing::Values(FetchCase{SideKind::Opponent, {"c_ship_rank2", "c_ship", "c_plain"}, 0},
                      FetchCase{SideKind::Neutral, {}, 3}),
    [](const auto& info) { return KindName(info.param.kind); });

TEST_P(ComputerSideCardsByKind, ADrawnCardIsInTheHandWhenTheDrawFinishes) {
    MakeSide(GetParam());
    auto record = OneCard::Create("c_ship");
    std::size_t handWhenFinished = 0;
    // The size is taken inside the callback: four cards from MakeSide plus the drawn one make 5.
    side->PlayDrawCardAnim(record, "main_cardrank_1", [&] { handWhenFinished = side->Hand.size(); });
    EXPECT_EQ(handWhenFinished, 5u);
    // A draw keeps the very record it was given, unlike the theft above.
    EXPECT_EQ(side->Hand.back()->ThisOneCard, record);
    EXPECT_EQ(side->Hand.back()->Owner, side.get());
}

INSTANTIATE_TEST_SUITE_P(Sides, ComputerSideCardsByKind, ::testing::Values(SideKind::Opponent, SideKind::Neutral),
                         [](const auto& info) { return KindName(info.param); });

}  // namespace
