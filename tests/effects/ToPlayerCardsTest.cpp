// Effect rows aimed at sides that add, draw, take and discard cards, re-rank the played card, and
// which of them hold the step until their cards have arrived.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/StringStringArray.h"
#include "data/TernaryBool.h"
#include "data/cells/AddCardSetting.h"
#include "data/cells/AddProfessionCardSetting.h"
#include "effects/SideCardsFixture.h"

namespace effects_test {
namespace {

using Strings = std::vector<std::string>;

// Adds comparisons for results whose order or exact choice is not fixed. Run is true only if the
// step finished at once, so the tests use its result to tell steps that wait from steps that do
// not.
class ToPlayerCards : public SideCardsFixture {
protected:
    static Strings Sorted(Strings ids) {
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // True for an empty list as well, so the tests that use it also check the number of cards.
    static bool AllOf(const Strings& ids, const std::set<std::string>& allowed) {
        return std::all_of(ids.begin(), ids.end(), [&](const std::string& id) { return allowed.count(id) > 0; });
    }
};

TEST_F(ToPlayerCards, AddCardsToPutsTheCountAtTheEfficiencyWhereTheSettingSays) {
    struct Case {
        const char* name;
        const char* setting;
        float efficiency;
        // What each place must hold afterwards. All five are compared in each case, so a card that
        // lands in a second place is caught.
        Strings hand, drawPile, discardPile, exhaustPile, deck;
    };
    const Case cases[] = {
        {"to the hand", R"(["c_a", 2, "Hand"])", 1, {"c_a", "c_a"}, {}, {}, {}, {}},
        {"multiplied by the efficiency", R"(["c_a", 2, "Hand", true])", 1.5f, {"c_a", "c_a", "c_a"}, {}, {}, {}, {}},
        {"not multiplied", R"(["c_a", 2, "Hand"])", 1.5f, {"c_a", "c_a"}, {}, {}, {}, {}},
        {"to the deck and its draw pile", R"(["c_b", 2, "Deck"])", 1, {}, {"c_b", "c_b"}, {}, {}, {"c_b", "c_b"}},
        {"to the draw pile only", R"(["c_b", 1, "DrawPile", false, false, false])", 1, {}, {"c_b"}, {}, {}, {}},
        {"to the discard pile", R"(["c_c", 3, "DiscardPile"])", 1, {}, {}, {"c_c", "c_c", "c_c"}, {}, {}},
        {"to the exhaust pile", R"(["c_c", 1, "ExhaustPile"])", 1, {}, {}, {}, {"c_c"}, {}},
        {"a count of 0", R"(["c_a", 0, "Hand"])", 1, {}, {}, {}, {}, {}},
        {"a fraction cut to 0", R"(["c_a", 1, "DrawPile", true])", 0.5f, {}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        human->Hand.clear();
        human->DrawPile.clear();
        human->DiscardPile.clear();
        human->ExhaustPile.clear();
        SaveData::Data->PlayerDeck.clear();
        // No pile can have -1 cards, so a matching count later proves that the display was updated
        // during this case.
        human->ShownDiscardCount = -1;
        auto row = Row(std::string("add ") + c.name);
        row->AddCardsTo = {AddCardSetting::__Create(Json(c.setting))};

        // The efficiency counts only when the setting's fourth element is true: 2 x 1.5 gives 3
        // cards, and 1 x 0.5 is cut to 0. Even with nothing to add, the step has to finish.
        EXPECT_TRUE(Run(row, c.efficiency));

        EXPECT_EQ(Ids(human->Hand), c.hand);
        EXPECT_EQ(Ids(human->DrawPile), c.drawPile);
        EXPECT_EQ(Ids(human->DiscardPile), c.discardPile);
        EXPECT_EQ(Ids(human->ExhaustPile), c.exhaustPile);
        EXPECT_EQ(Ids(SaveData::Data->PlayerDeck), c.deck);
        if (!c.discardPile.empty()) {
            EXPECT_EQ(human->ShownDiscardCount, static_cast<int>(c.discardPile.size()));
        }
    }
}

TEST_F(ToPlayerCards, DeckAndDrawPileAddsAnimateOnlyWhenTheAnimationCellIsTrue) {
    struct Case {
        const char* name;
        const char* setting;
        // The first marks a cell set to null by hand, which differs from one left out of the text.
        bool unset, animated;
    };
    const Case cases[] = {
        {"deck, left out", R"(["c_b", 1, "Deck"])", false, true},
        {"draw pile, true", R"(["c_b", 1, "DrawPile", false, false, true])", false, true},
        {"draw pile, false", R"(["c_b", 1, "DrawPile", false, false, false])", false, false},
        {"deck, unset", R"(["c_b", 1, "Deck"])", true, false},
        {"draw pile, unset", R"(["c_b", 1, "DrawPile"])", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        side->drawPileAnims.clear();
        auto setting = AddCardSetting::__Create(Json(c.setting));
        // Parsing fills a cell left out of the text so that it animates. A null cell exists only
        // when set like this, and means no animation.
        if (c.unset) setting->IsPlayAnim = nullptr;
        auto row = Row(std::string("anim ") + c.name);
        row->AddCardsTo = {setting};
        EXPECT_TRUE(Run(row));
        // The exact list also proves that the pile was added to once.
        EXPECT_EQ(side->drawPileAnims, std::vector<bool>{c.animated});
    }
}

TEST_F(ToPlayerCards, ACardWithNoRowIsLeftOutWithOneErrorLineAndTheNextSettingStillAdds) {
    auto row = Row("typo");
    row->AddCardsTo = {AddCardSetting::__Create(Json(R"(["no_such_card", 2, "DrawPile"])")),
                       AddCardSetting::__Create(Json(R"(["c_a", 1, "DrawPile"])"))};

    EXPECT_TRUE(Run(row));

    EXPECT_EQ(Ids(human->DrawPile), Strings{"c_a"});
    // One line for the setting, although it asks for two cards.
    ASSERT_EQ(errorLines.size(), 1u);
    EXPECT_NE(errorLines[0].find("typo"), std::string::npos) << errorLines[0];
    EXPECT_NE(errorLines[0].find("no_such_card"), std::string::npos) << errorLines[0];
}

TEST_F(ToPlayerCards, AddCardsToWaitsForEachHandSettingBeforeTheNext) {
    auto row = Row("add two settings");
    row->AddCardsTo = {AddCardSetting::__Create(Json(R"(["c_a", 2, "Hand"])")),
                       AddCardSetting::__Create(Json(R"(["c_b", 1, "Hand"])")),
                       AddCardSetting::__Create(Json(R"(["c_c", 1, "DiscardPile"])"))};
    // The cards still reach the hand at once. Only the callbacks that report their arrival are
    // kept, so the step believes they are on their way.
    side->holdHandAdds = true;

    EXPECT_FALSE(Run(row));
    Frames(3);
    // Both cards of one setting start together, and the wait lies between settings.
    EXPECT_EQ(Ids(human->Hand), (Strings{"c_a", "c_a"})) << "the second setting waits for the first's cards";
    EXPECT_TRUE(human->DiscardPile.empty());

    // Releases both callbacks of the first setting, which lets the second one start. Its callback
    // is held anew, so one more release is needed.
    side->ReleaseHeld();
    EXPECT_EQ(Ids(human->Hand), (Strings{"c_a", "c_a", "c_b"}));
    EXPECT_TRUE(human->DiscardPile.empty()) << "the pile setting waits for the hand before it";
    EXPECT_FALSE(Finished());

    side->ReleaseHeld();
    Frames(2);
    // A pile add has no arrival to wait for, so the last setting and the end of the step follow
    // without another release.
    EXPECT_EQ(Ids(human->DiscardPile), Strings{"c_c"});
    EXPECT_TRUE(Finished());
}

TEST_F(ToPlayerCards, RandomCardsOfATypeAreObtainableCardsOfThatTypeOnly) {
    auto row = Row("ships");
    row->AddRandomCardsOfTypeTo = AddCardSetting::__Create(Json(R"(["ship", 3, "DiscardPile"])"));
    EXPECT_TRUE(Run(row));
    // Three cards from two possible ids, so the same card can be picked more than once.
    EXPECT_EQ(human->DiscardPile.size(), 3u);
    EXPECT_TRUE(AllOf(Ids(human->DiscardPile), {"ship_1", "ship_2"})) << testing::PrintToString(Ids(human->DiscardPile));
    EXPECT_EQ(human->ShownDiscardCount, 3);

    auto none = Row("no such type");
    none->AddRandomCardsOfTypeTo = AddCardSetting::__Create(Json(R"(["missing", 3, "Hand"])"));
    // A type with no cards must still end the step, or the effect would wait forever.
    EXPECT_TRUE(Run(none));
    EXPECT_TRUE(human->Hand.empty());
}

TEST_F(ToPlayerCards, RandomCardsOfATypeToTheHandWaitForEachCard) {
    auto row = Row("ships to hand");
    row->AddRandomCardsOfTypeTo = AddCardSetting::__Create(Json(R"(["ship", 2, "Hand"])"));
    side->holdHandAdds = true;

    EXPECT_FALSE(Run(row));
    Frames(2);
    // Here the cards go one by one, unlike a plain hand setting, which starts all its copies
    // together.
    EXPECT_EQ(human->Hand.size(), 1u);
    side->ReleaseHeld();
    // The first arrival starts the second card, whose callback is held in turn, so the step is
    // still open.
    EXPECT_EQ(human->Hand.size(), 2u);
    EXPECT_FALSE(Finished());
    side->ReleaseHeld();
    Frames(2);
    EXPECT_TRUE(Finished());
    EXPECT_TRUE(AllOf(Ids(human->Hand), {"ship_1", "ship_2"}));
}

TEST_F(ToPlayerCards, RandomProfessionCardsComeFromItsObtainablePrimarySet) {
    auto row = Row("profession cards");
    row->AddRandomCardsWithinProfessionsTo = {
        AddProfessionCardSetting::__Create(Json(R"(["pro", [4], "DrawPile"])")),
        AddProfessionCardSetting::__Create(Json(R"(["hidden_only", [2], "Hand"])")),
        AddProfessionCardSetting::__Create(Json(R"(["pro", [2], "Hand", true])"))};

    // The first setting lacks the multiplying flag and keeps its 4 cards despite the efficiency of
    // 1.5.
    EXPECT_TRUE(Run(row, 1.5f));

    EXPECT_EQ(human->DrawPile.size(), 4u);
    EXPECT_TRUE(AllOf(Ids(human->DrawPile), {"pro_1", "pro_2"})) << testing::PrintToString(Ids(human->DrawPile));
    // Nothing obtainable in the second setting; the third gives 2 x 1.5.
    EXPECT_EQ(human->Hand.size(), 3u);
    EXPECT_TRUE(AllOf(Ids(human->Hand), {"pro_1", "pro_2"}));
}

TEST_F(ToPlayerCards, DiscardAllHandAndDrawingANamedCard) {
    Hand(*human, {"c_a", "c_b"});
    human->DrawPile = Records({"c_c", "c_d", "c_e"});
    // Starts at 0 and is checked to be 0 at the end, so drawing the named card neither needs nor
    // changes it.
    human->ShortBandwidth = 0;
    auto row = Row("discard then draw");
    row->DiscardAllHand = MyBool::From(true);
    row->DrawCardFromDrawPileDirectly = MyString::From("c_d");

    EXPECT_TRUE(Run(row));

    // Sorted, because the order in which the hand is discarded is not part of the rule.
    EXPECT_EQ(Sorted(Ids(human->DiscardPile)), (Strings{"c_a", "c_b"}));
    // Had the draw come first, c_d would have been discarded with the rest of the hand.
    EXPECT_EQ(Ids(human->Hand), Strings{"c_d"}) << "the discard runs before the draw";
    EXPECT_EQ(Ids(human->DrawPile), (Strings{"c_c", "c_e"}));
    EXPECT_EQ(human->ShortBandwidth, 0);
}

TEST_F(ToPlayerCards, StealingCountsWithTheEfficiencyWhenTheFlagSaysSo) {
    struct Case {
        const char* name;
        // Four texts: the pile, the count, the end to take from, and whether the efficiency
        // multiplies the count. The flag is accepted as "True" and as "true".
        Strings field;
        float efficiency;
        Strings stolen;
    };
    const Case cases[] = {
        {"top of the draw pile", {"DrawPile", "2", "Top", "false"}, 1, {"c_a", "c_b"}},
        {"bottom of the draw pile", {"DrawPile", "1", "Bottom", "false"}, 1, {"c_d"}},
        {"multiplied", {"DrawPile", "2", "Top", "True"}, 1.5f, {"c_a", "c_b", "c_c"}},
        {"multiplied down to nothing", {"DrawPile", "2", "Top", "true"}, 0.4f, {}},
        {"the flag off keeps the count", {"DrawPile", "2", "Top", "false"}, 0.4f, {"c_a", "c_b"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        human->Hand.clear();
        // Refilled for each case, since stolen cards leave the pile. The first record is the top
        // one.
        opponent->DrawPile = Records({"c_a", "c_b", "c_c", "c_d"});
        auto row = Row(std::string("steal ") + c.name, "PlayerOpponents");
        row->StealCardFromPlayer = Texts(c.field);

        // The row targets the opponent and the caster gets the cards. With the flag on, 2 x 1.5
        // takes 3 cards, and 2 x 0.4 = 0.8 is cut to none.
        EXPECT_TRUE(Run(row, c.efficiency));

        EXPECT_EQ(Ids(human->Hand), c.stolen);
        // The sizes are unsigned, but no case steals more than 3 of the 4 cards, so the
        // subtraction cannot wrap.
        EXPECT_EQ(opponent->DrawPile.size(), 4 - c.stolen.size());
    }
    EXPECT_TRUE(errorLines.empty());
}

TEST_F(ToPlayerCards, AStealWithoutAllFourElementsSaysSoAndTheStepGoesOn) {
    // The first lacks the flag, and the second has all four elements but a count that is not a
    // number.
    const std::vector<Strings> bad = {{"DrawPile", "2", "Top"}, {"DrawPile", "two", "Top", "false"}};
    for (const auto& field : bad) {
        SCOPED_TRACE(testing::PrintToString(field));
        errorLines.clear();
        opponent->DrawPile = Records({"c_a", "c_b"});
        auto row = Row("bad steal " + field[1], "PlayerOpponents");
        row->StealCardFromPlayer = Texts(field);
        // A second field with a visible result, which shows whether the step went on after the bad
        // one.
        row->ExhaustAllCardsOfTypeInDeck = MyString::From("t1");

        EXPECT_TRUE(Run(row));

        ASSERT_EQ(errorLines.size(), 1u);
        EXPECT_NE(errorLines[0].find("bad steal"), std::string::npos) << errorLines[0];
        EXPECT_NE(errorLines[0].find("StealCardFromPlayer"), std::string::npos) << errorLines[0];
        EXPECT_TRUE(human->Hand.empty());
        EXPECT_EQ(Sorted(Ids(opponent->ExhaustPile)), (Strings{"c_a", "c_b"})) << "the later fields still ran";
        // The pile outlives the case, and the next one compares it exactly.
        opponent->ExhaustPile.clear();
    }
}

// The selection itself is the card list's; here it answers with the last offered card.
class SelectingSide : public HoldingSide {
public:
    using HoldingSide::HoldingSide;
    // One entry for each selection, holding the offered ids in order.
    std::vector<Strings> offered;
    bool answerNone = false;
    void SelectOneCard(std::vector<std::shared_ptr<OneCard>> pool,
                       std::function<void(std::shared_ptr<OneCard>)> finishCall, std::vector<MyStringPtr>,
                       std::vector<MyStringPtr>) override {
        Strings ids;
        for (const auto& card : pool) ids.push_back(card->ID);
        // Recorded before answering, because the answer may let the step open its next selection,
        // which would otherwise be listed first.
        offered.push_back(ids);
        // The condition covers both tests before the ?, so back() is never called on an empty
        // pool. Answering within the call lets the step finish without frames passing.
        finishCall(answerNone || pool.empty() ? nullptr : pool.back());
    }
};

class ToPlayerSelection : public ToPlayerCards {
protected:
    void SetUp() override {
        ToPlayerCards::SetUp();
        auto& list = PlayerManager::Instance().PlayerList;
        auto selecting = std::make_unique<SelectingSide>("side_human");
        selecting->PlayerOwnership = EPlayerOwnership::Player;
        // The list holds plain pointers, so the old side is swapped out while human still owns it.
        // The move into human below destroys that side.
        std::replace(list.begin(), list.end(), static_cast<Player*>(human.get()), static_cast<Player*>(selecting.get()));
        selector = selecting.get();
        // The base fixture's pointer would otherwise keep pointing at the destroyed side, as would
        // the round's list and the caster set below.
        side = selecting.get();
        human = std::move(selecting);
        round.ParticipantList = {human.get(), opponent.get()};
        exe->OriginalCaster = human.get();
    }
    SelectingSide* selector = nullptr;
};

TEST_F(ToPlayerSelection, TheChosenDrawPileCardIsDrawnForFree) {
    struct Case {
        const char* name;
        // Fills the row's fields, so each case can combine them freely.
        std::function<void(ItemConfigEffect&)> set;
        bool answerNone;
        std::vector<Strings> offered;
        Strings hand;
    };
    const Case cases[] = {
        {"of a rank", [](ItemConfigEffect& r) { r.SelectOneCardFromDrawPileWithRank = MyString::From("r3"); }, false,
         {{"pro_2"}}, {"pro_2"}},
        {"any card, the field holding false",
         [](ItemConfigEffect& r) { r.SelectOneCardFromDrawPile = TernaryBool::__Create(Json("false")); }, false,
         {{"c_a", "pro_2", "c_b"}}, {"c_b"}},
        {"no card chosen", [](ItemConfigEffect& r) { r.SelectOneCardFromDrawPile = TernaryBool::__Create(Json("true")); },
         true, {{"c_a", "pro_2", "c_b"}}, {}},
        {"both, the rank first",
         [](ItemConfigEffect& r) {
             // The rank selection offers c_a and c_b and takes c_b, so the second selection is
             // offered only c_a and pro_2.
             r.SelectOneCardFromDrawPileWithRank = MyString::From("r1");
             r.SelectOneCardFromDrawPile = TernaryBool::__Create(Json("true"));
         },
         false, {{"c_a", "c_b"}, {"c_a", "pro_2"}}, {"c_b", "pro_2"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        human->Hand.clear();
        human->DrawPile = Records({"c_a", "pro_2", "c_b"});
        // With nothing in it, the chosen card still has to reach the hand.
        human->ShortBandwidth = 0;
        selector->offered.clear();
        selector->answerNone = c.answerNone;
        auto row = Row(std::string("select ") + c.name);
        // A field that holds false opens the selection just as true does: what counts is that the
        // field is set.
        c.set(*row);

        EXPECT_TRUE(Run(row));

        EXPECT_EQ(selector->offered, c.offered);
        EXPECT_EQ(Ids(human->Hand), c.hand);
        // A selection without an answer takes nothing, so all three cards stay in the pile.
        EXPECT_EQ(human->DrawPile.size(), 3 - c.hand.size());
    }
}

TEST_F(ToPlayerCards, FetchingFromTheExhaustPileWaitsForTheClickedCard) {
    human->ExhaustPile = Records({"c_a", "c_b"});
    auto row = Row("fetch");
    row->FetchCardsFromExhaustPile = MyInt::From(1);

    EXPECT_FALSE(Run(row));
    Frames(2);
    EXPECT_FALSE(Finished()) << "waits for a click in the card list";

    // The card shown is made from the pile's second record, so the fetch has to follow the click
    // and not simply take the first card.
    Card* shown = CardManager::Instance().CreateCardInHandUI(human.get(), human->ExhaustPile[1]);
    // The step has to be waiting already, because the event reaches only those listening when it
    // is sent.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, shown);
    Frames(2);

    EXPECT_EQ(Ids(human->Hand), Strings{"c_b"});
    EXPECT_EQ(Ids(human->ExhaustPile), Strings{"c_a"});
    EXPECT_TRUE(Finished());

    human->ExhaustPile.clear();
    // Run resets the finished count, so the result belongs to this second play and not to the
    // fetch before it.
    EXPECT_TRUE(Run(row)) << "an empty exhaust pile ends the fetch at once";
}

TEST_F(ToPlayerCards, TheSourceCardTakesARankByTheWeights) {
    Card* source = Hand(*human, {"c_a"})[0];
    auto row = Row("rerank");
    // Each entry pairs a weight, written as text, with a list of rank ids.
    row->ChangeCastCardRank = {StringStringArray::__Create(Json(R"(["0", ["r2"]])")),
                               StringStringArray::__Create(Json(R"(["5", ["r3"]])"))};

    // The shared step data has no source card yet, so the hand card keeps its rank although it
    // belongs to the caster.
    EXPECT_TRUE(Run(row)) << "without a source card nothing changes";
    EXPECT_EQ(source->ThisOneCard->RankID(), "r1");

    exe->SourceCard = source;
    EXPECT_TRUE(Run(row));
    // With weights of 0 and 5 only r3 can come out, so the check does not depend on chance.
    EXPECT_EQ(source->ThisOneCard->RankID(), "r3") << "a weight of 0 is never picked";
}

}  // namespace
}  // namespace effects_test
