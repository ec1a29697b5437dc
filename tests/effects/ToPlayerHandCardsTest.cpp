// Effect rows aimed at sides that act on hand cards by their place next to the played card, and
// on every card of a type or rank in the hand and the piles.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/StringIntPair.h"
#include "platform/widgets/Image.h"
#include "effects/SideCardsFixture.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;

// Runs effect rows against small hands and piles and checks which cards they touch and when the
// step counts as finished. The tests fill fields of a row, pass it to Run, then compare the side's
// hand, piles, counters or images with the expected ones. Positions in a row are offsets from
// exe->SourceCard, so HandAroundSource has to run before a row that uses them. Rows that pick by
// type or rank need no source card. When exhausts are held, their callbacks wait in side->held and
// the test decides when each one finishes.
class ToPlayerHandCards : public SideCardsFixture {
protected:
    // c_a c_b SRC c_d c_e, the played card third.
    void HandAroundSource() {
        // This list keeps the dealt order even after cards leave the hand: cards[3] is c_d
        // throughout, whatever its index in human->Hand has become.
        cards = Hand(*human, {"c_a", "c_b", "c_c", "c_d", "c_e"});
        exe->SourceCard = cards[2];
    }
    // Used for the exhaust pile, where the order of arrival is not part of the check. The hand is
    // compared unsorted, so there the order counts.
    static Strings Sorted(Strings ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    std::vector<Card*> cards;
};

TEST_F(ToPlayerHandCards, ExhaustCardsInHandCountsPlacesFromTheSourceCard) {
    struct Case {
        const char* name;
        std::vector<int> positions;
        bool sourceLeftTheHand;
        Strings exhausted, hand;
    };
    // With the source at index 2, -1 and 1 give indexes 1 and 3, c_b and c_d; -3 and 3 give -1 and
    // 5, both outside 0 to 4 and skipped. With the source gone four cards remain, and -1 means the
    // last of them, c_e.
    const Case cases[] = {
        {"its neighbours", {-1, 1}, false, {"c_b", "c_d"}, {"c_a", "c_c", "c_e"}},
        {"the source itself", {0}, false, {"c_c"}, {"c_a", "c_b", "c_d", "c_e"}},
        {"outside the hand", {-3, 3}, false, {}, {"c_a", "c_b", "c_c", "c_d", "c_e"}},
        {"999 takes the whole hand whatever came before", {-1, 999, 1}, false,
         {"c_a", "c_b", "c_c", "c_d", "c_e"}, {}},
        {"source gone: counted from the end", {-1}, true, {"c_e"}, {"c_a", "c_b", "c_d"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one side, so cards left in the exhaust pile by one case would count
        // against the next.
        human->Hand.clear();
        human->ExhaustPile.clear();
        HandAroundSource();
        // Only the hand loses the card; exe->SourceCard still points to it, so the row has a
        // source that it cannot find in the hand.
        if (c.sourceLeftTheHand) std::erase(human->Hand, cards[2]);
        auto row = Row(std::string("exhaust ") + c.name);
        row->ExhaustCardsInHand = Ints(c.positions);

        EXPECT_TRUE(Run(row));
        Frames(2);

        EXPECT_EQ(Sorted(Ids(human->ExhaustPile)), c.exhausted);
        EXPECT_EQ(Ids(human->Hand), c.hand);
    }
}

TEST_F(ToPlayerHandCards, HandExhaustsHoldTheStepUntilEveryCardHasGone) {
    struct Case {
        const char* name;
        std::function<void(ItemConfigEffect&)> set;
        // How many exhausts must be waiting after Run. With 0 there is nothing to wait for, and
        // Run must report the step as finished at once.
        std::size_t held;
    };
    const Case cases[] = {
        {"by places", [](ItemConfigEffect& r) { r.ExhaustCardsInHand = Ints({-1, 1}); }, 2},
        {"by type in the hand", [](ItemConfigEffect& r) { r.ExhaustAllCardsOfTypeIn = Texts({"Hand", "t1"}); }, 5},
        {"by rank in the deck", [](ItemConfigEffect& r) { r.ExhaustAllCardsOfRankInDeck = MyString::From("r1"); }, 5},
        {"nothing matches", [](ItemConfigEffect& r) { r.ExhaustAllCardsOfRankInDeck = MyString::From("r3"); }, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        human->Hand.clear();
        side->held.clear();
        HandAroundSource();
        side->holdExhausts = true;
        auto row = Row(std::string("held exhaust ") + c.name);
        c.set(*row);

        EXPECT_EQ(Run(row), c.held == 0);
        Frames(2);
        // With five held, the loop finishes four and expects the step to be still waiting after
        // each; ReleaseHeld then lets the fifth go. With none held the loop is skipped.
        EXPECT_EQ(side->held.size(), c.held);
        // One card after the other; only the last one lets the step go on.
        while (side->held.size() > 1) {
            // The callback is moved out and removed before it is called, so the list no longer
            // holds it while it runs. Taking from the back means the cards finish in the reverse
            // of the order in which they were stored.
            auto finish = std::move(side->held.back());
            side->held.pop_back();
            finish();
            Frames(1);
            EXPECT_FALSE(Finished());
        }
        side->ReleaseHeld();
        Frames(2);
        EXPECT_TRUE(Finished());
    }
}

TEST_F(ToPlayerHandCards, KeywordCountersMoveByOneAndPlacesKeepTheFirstOffset) {
    HandAroundSource();
    auto row = Row("marks");
    row->ExhaustCardsInHand = Ints({-1});  // c_b leaves: c_a SRC c_d c_e
    // A repeated position counts twice: -2 is index 0, so c_a goes up by 2, and the next field
    // takes it down to 1.
    row->MakeCardsInHandExhaust = Ints({-2, -2});
    row->MakeCardsInHandNotExhaust = Ints({-2});
    row->MakeCardsInHandNihility = Ints({1});  // still offset 2: c_e, not c_d
    // Offset 2 is kept although the source now sits at index 1, so position 0 is c_d: up by 2
    // here, down by 1 in the next field. Counting from the source's new place would mark c_c
    // instead.
    row->MakeCardsInHandAnnihilation = Ints({0, 0});
    row->MakeCardsInHandNotAnnihilation = Ints({0});
    // Index 9 lies beyond the four remaining cards, so c_e keeps its counter of 1.
    row->MakeCardsInHandNotNihility = Ints({7});

    EXPECT_TRUE(Run(row));

    EXPECT_EQ(Ids(human->Hand), (Strings{"c_a", "c_c", "c_d", "c_e"}));
    EXPECT_EQ(cards[0]->ExhaustCounter, 1) << "two on and one off leave the keyword on";
    EXPECT_EQ(cards[4]->NihilityCounter, 1);
    EXPECT_EQ(cards[3]->NihilityCounter, 0);
    EXPECT_EQ(cards[3]->AnnihilationCounter, 1) << "position 0 is index 2 of the hand that was";
}

TEST_F(ToPlayerHandCards, BackgroundsTakeTheNamedMaterialAndComeBack) {
    MainScene::Instance()->CustomMaterialList.push_back({"Gold", platform::Material("Default", "gold_mat")});
    HandAroundSource();
    ASSERT_NE(cards[3]->BGImage, nullptr);
    // Read before any row runs, and used below for the other cards too, so it relies on all of
    // them starting with the same material.
    const std::string original = cards[0]->BGImage->material();
    auto row = Row("gold");
    // The pair is a name from CustomMaterialList and a position: 1 is index 3, c_d.
    row->ChangeMaterialsOfCardsInHand = {StringIntPair::__Create(Json(R"(["Gold", 1])"))};

    EXPECT_TRUE(Run(row));
    EXPECT_EQ(cards[3]->BGImage->material(), "gold_mat");
    EXPECT_EQ(cards[2]->BGImage->material(), original);

    auto all = Row("all gold");
    // 999 covers all five cards. "Other" is not registered by this test, and its pair must leave
    // the source card at position 0 gold.
    all->ChangeMaterialsOfCardsInHand = {StringIntPair::__Create(Json(R"(["Gold", 999])")),
                                         StringIntPair::__Create(Json(R"(["Other", 0])"))};
    EXPECT_TRUE(Run(all));
    for (Card* card : cards) EXPECT_EQ(card->BGImage->material(), "gold_mat");

    auto restore = Row("restore");
    // Positions 0 and 2 are indexes 2 and 4; c_d is not listed and has to stay gold.
    restore->RestoreMaterialsOfCardsInHand = Ints({0, 2});
    EXPECT_TRUE(Run(restore));
    EXPECT_EQ(cards[2]->BGImage->material(), original);
    EXPECT_EQ(cards[4]->BGImage->material(), original);
    EXPECT_EQ(cards[3]->BGImage->material(), "gold_mat");
}

TEST_F(ToPlayerHandCards, EveryCardOfAKindIsExhaustedWhereTheRowSays) {
    struct Case {
        const char* name;
        std::function<void(ItemConfigEffect&)> set;
        Strings hand, drawPile, discardPile, exhausted;
    };
    // Builds a setter for either of the two place-and-kind fields. Both captures are copies
    // because the setter is called long after this lambda's parameters are gone.
    auto in = [](std::vector<MyStringPtr> ItemConfigEffect::*field, Strings where) {
        return [field, where](ItemConfigEffect& r) { r.*field = Texts(where); };
    };
    // ship_1 and ship_2 share type ship and rank r2, while pro_2 has rank r3. The two InDeck
    // fields cover hand, draw pile and discard pile together, which is why ship_1 is expected
    // twice among the exhausted cards.
    const Case cases[] = {
        {"ships in the draw pile", in(&ItemConfigEffect::ExhaustAllCardsOfTypeIn, {"DrawPile", "ship"}),
         {"c_a", "ship_1"}, {"c_b"}, {"ship_2", "pro_2"}, {"ship_1"}},
        {"ships in the discard pile", in(&ItemConfigEffect::ExhaustAllCardsOfTypeIn, {"DiscardPile", "ship"}),
         {"c_a", "ship_1"}, {"c_b", "ship_1"}, {"pro_2"}, {"ship_2"}},
        {"ships in the hand", in(&ItemConfigEffect::ExhaustAllCardsOfTypeIn, {"Hand", "ship"}), {"c_a"},
         {"c_b", "ship_1"}, {"ship_2", "pro_2"}, {"ship_1"}},
        {"rank 3 in the discard pile", in(&ItemConfigEffect::ExhaustAllCardsOfRankIn, {"DiscardPile", "r3"}),
         {"c_a", "ship_1"}, {"c_b", "ship_1"}, {"ship_2"}, {"pro_2"}},
        {"somewhere unknown", in(&ItemConfigEffect::ExhaustAllCardsOfTypeIn, {"Deck", "ship"}), {"c_a", "ship_1"},
         {"c_b", "ship_1"}, {"ship_2", "pro_2"}, {}},
        {"ships everywhere", [](ItemConfigEffect& r) { r.ExhaustAllCardsOfTypeInDeck = MyString::From("ship"); },
         {"c_a"}, {"c_b"}, {"pro_2"}, {"ship_1", "ship_1", "ship_2"}},
        {"rank 2 everywhere", [](ItemConfigEffect& r) { r.ExhaustAllCardsOfRankInDeck = MyString::From("r2"); },
         {"c_a"}, {"c_b"}, {"pro_2"}, {"ship_1", "ship_1", "ship_2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        human->Hand.clear();
        human->ExhaustPile.clear();
        Hand(*human, {"c_a", "ship_1"});
        human->DrawPile = Records({"c_b", "ship_1"});
        human->DiscardPile = Records({"ship_2", "pro_2"});
        SaveData::Data->PlayerDeck = Records({"c_a"});
        auto row = Row(std::string("kind ") + c.name);
        c.set(*row);

        EXPECT_TRUE(Run(row));
        Frames(2);

        EXPECT_EQ(Ids(human->Hand), c.hand);
        EXPECT_EQ(Ids(human->DrawPile), c.drawPile);
        EXPECT_EQ(Ids(human->DiscardPile), c.discardPile);
        EXPECT_EQ(Sorted(Ids(human->ExhaustPile)), c.exhausted);
        EXPECT_EQ(Ids(SaveData::Data->PlayerDeck), Strings{"c_a"}) << "the deck list is not touched";
    }
    // Checked once for all cases, so the unknown place "Deck" must change no pile and also log
    // nothing.
    EXPECT_TRUE(errorLines.empty()) << testing::PrintToString(errorLines);
}

TEST_F(ToPlayerHandCards, AOneElementKindListSaysSoAndTheStepGoesOn) {
    Hand(*human, {"ship_1"});
    human->ExhaustPile = Records({"c_a"});
    auto row = Row("half a kind");
    // The list needs a place and a kind; with the place alone no card can be chosen, and the error
    // has to name both the row and the field.
    row->ExhaustAllCardsOfTypeIn = Texts({"Hand"});
    // ship_1 has rank r2, so an empty hand shows that this field was still applied after the
    // faulty one.
    row->ExhaustAllCardsOfRankInDeck = MyString::From("r2");

    EXPECT_TRUE(Run(row));

    // Stops the test here if the count differs, since the next lines index the first entry.
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_NE(errorLines[0].find("half a kind"), std::string::npos) << errorLines[0];
    EXPECT_NE(errorLines[0].find("ExhaustAllCardsOfTypeIn"), std::string::npos) << errorLines[0];
    EXPECT_TRUE(human->Hand.empty()) << "the next field still ran";
}

}  // namespace
}  // namespace effects_test
