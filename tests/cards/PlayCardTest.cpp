// A side plays a hand card at a cell: the effect list and its runs, the casts, the use cost, the
// after-play chain, Individual cards and their undo, the refusals and what leaves the hand.
#include <gtest/gtest.h>

#include "PlayCardFixture.h"
#include "battle/UIRotateAxisArea.h"
#include "cards/ECostCardMethod.h"
#include "data/MyFloat.h"
#include "data/cells/PlayerOffenceProperties.h"
#include "platform/engine/GameObject.h"

namespace {

using play_test::PlayCardFixture;
using Strings = std::vector<std::string>;

// Sets up a fixture row, gives a side the card, plays it and steps 0.02 s frames until the
// callback or another condition holds. Results are read from three records: Outcome for the play's
// callback, started for the effects with their start times, and log for the played-card events on
// both sides. Effects are noted only when RunNoting polls the effect manager, so started stays
// empty until it is called. CardRow prefixes the given effect names, so "A" is listed on the card
// as ce_A and starts as fx_A.
class PlayCard : public PlayCardFixture {};

// ---- effect list and runs ----

TEST_F(PlayCard, TheListRepeatsByLoopTimesAndIsEmptyWithoutEffectsOrPreconditions) {
    auto row = CardRow("looped", {"A", "B"});
    // Loop times count extra passes: 2 gives 1 + 2 = 3 passes of two effects, six entries. With -1
    // there are 1 - 1 = 0 passes and the list is empty.
    row->EffectsLoopTimes = MyInt::From(2);
    Card* card = GiveCard(*human, "looped");
    EXPECT_EQ(card->GetCardEffects(), (Strings{"ce_A", "ce_B", "ce_A", "ce_B", "ce_A", "ce_B"}));
    // The card is not given out again after this change, so its effect list is worked out from the
    // row at each call.
    row->EffectsLoopTimes = MyInt::From(-1);
    EXPECT_TRUE(card->GetCardEffects().empty());
    // Back to one pass, so the empty list that follows can only come from the bandwidth need.
    row->EffectsLoopTimes = MyInt::From(0);
    row->NeedBandwidthsToUse = MyInt::From(3);
    EXPECT_TRUE(card->GetCardEffects().empty());
}

TEST_F(PlayCard, ASequenceRunsOneEffectAtATimeAndAParallelPlayStartsAllAtOnce) {
    for (const char* type : {"Sequence", "Parallel"}) {
        SCOPED_TRACE(type);
        // The notes add up over a test, so the first type's entries have to go. The fixture still
        // remembers which effects it has seen and won't note them again.
        started.clear();
        CardRow(std::string("looped_") + type, {"A", "B"}, type)->EffectsLoopTimes = MyInt::From(2);
        Card* card = GiveCard(*human, std::string("looped_") + type);
        Outcome outcome;
        human->PlayCard(card, nullptr, Noting(outcome), nullptr);
        ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));

        EXPECT_EQ(StartedIds(), (Strings{"fx_A", "fx_B", "fx_A", "fx_B", "fx_A", "fx_B"}));
        // Both types start the effects in the same order and differ only in time. A sequence must
        // show a later frame for each effect, a parallel play the same frame for all six.
        for (std::size_t i = 1; i < started.size(); ++i)
            if (std::string(type) == "Sequence")
                EXPECT_GT(started[i].time, started[i - 1].time) << "effect " << i << " waited for the one before";
            else
                EXPECT_FLOAT_EQ(started[i].time, started[0].time);
        EXPECT_TRUE(outcome.result);
        EXPECT_EQ(outcome.calls, 1);
    }
}

TEST_F(PlayCard, AParallelCastCountOfThreeStartsPairsThirtyFourHundredthsApartAndHoldsTheCardTillTheLast) {
    CardRow("multi", {"A", "B"})->IsMultipleCast = MyBool::From(true);
    human->OffenceProperties = std::make_shared<PlayerOffenceProperties>();
    // A chance of 1 makes the extra casts certain, and a count of 2 comes on top of the normal
    // cast: 3 casts of 2 effects make 6 starts.
    human->OffenceProperties->MultiCastChance = MyFloat::From(1);
    human->OffenceProperties->MultiCastCount = MyInt::From(2);
    Card* card = GiveCard(*human, "multi");
    // The card object may go back to its pool during the test, so the test watches this handle,
    // whose Target becomes empty when that happens.
    auto handle = card->Pointer;
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);

    // The first pair has long finished before the last pair joins the card.
    ASSERT_TRUE(RunNoting([&] { return started.size() == 6; }));
    EXPECT_TRUE(handle->Target) << "the card went back to its pool before its last cast";
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));

    const float expected[] = {0, 0, 0.34f, 0.34f, 0.68f, 0.68f};
    // The casts begin 0.34 s apart, at 0, 0.34 and 0.68 s. Starts are only seen on whole frames,
    // so one frame of 0.02 s is allowed either way.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(started[i].time, expected[i], kDelta) << "effect " << i;
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(RunNoting([&] { return !handle->Target; })) << "the card returns to its pool after its effects";
}

// ---- use cost ----

TEST_F(PlayCard, AUseCostRefusesBelowItAndIsPaidBeforeTheEffectsStart) {
    AddTexts("Card", {{"Preconditions_Are_Fail", "Not ready to play"}});
    CardRow("costly", {"A"})->NeedBandwidthsToUse = MyInt::From(2);
    Card* card = GiveCard(*human, "costly");
    // One below the need of 2. The refusal must call back before PlayCard returns, as no frame is
    // stepped before the check, and the card stays usable for the second attempt.
    human->LongBandwidth = 1;
    Outcome refused;
    human->PlayCard(card, nullptr, Noting(refused), nullptr);
    EXPECT_EQ(refused.calls, 1);
    EXPECT_FALSE(refused.result);
    EXPECT_TRUE(ui.WaitText("PanelPopSimpleMessage/SimpleMessage/Text", "Not ready to play"));
    EXPECT_EQ(Ids(human->Hand), Strings{"costly"});

    human->LongBandwidth = 2;
    Outcome played;
    human->PlayCard(card, nullptr, Noting(played), nullptr);
    ASSERT_TRUE(RunNoting([&] { return played.calls > 0; }));
    ASSERT_EQ(started.size(), 1u);
    // The note records the caster's bandwidth when the effect is first seen: 2 - 2 = 0. A cost
    // paid after the start would show 2 here.
    EXPECT_EQ(started[0].longBandwidth, 0);
    EXPECT_TRUE(played.result);
}

// ---- after-play chain ----

struct ChainCase {
    // The face decides two things: whether the play raises the alert level, and the digit that
    // follows the event name.
    const char* name;
    ECardFace face;
    bool isAlert;
};

class AfterPlayChain : public PlayCardFixture, public ::testing::WithParamInterface<ChainCase> {};

TEST_P(AfterPlayChain, AddsAlertThenRefundsThenRaisesTheCardEventsOnBothSides) {
    const ChainCase& c = GetParam();
    // The card gets a rank of its own, r2, so that the type, rank and id suffixes in the log can't
    // be confused with each other.
    CardRow("refunding", {"A"}, "", "t1", "r2")->RefundBandwidths = MyInt::From(3);
    Card* card = GiveCard(*human, "refunding");
    card->CardFace = c.face;
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_AlertLevelProgressAdded, this,
                    [this](int progress) { log.push_back("alert " + std::to_string(progress)); });
    // The event is raised for any side, so the filter keeps only the human's changes. The new
    // value is read from the side itself.
    bus.AddListener(CommonValue::GameEvent_GamePlay_PlayerBandwidthChanged, this, [this](Player* side, int) {
        if (side == human.get()) log.push_back("long " + std::to_string(human->LongBandwidth));
    });
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));

    // Front is written as 0 and back as 1, directly after the event name and before any suffix.
    const std::string f = c.face == ECardFace::Front ? "|0" : "|1";
    Strings expected;
    if (c.isAlert) expected.push_back("alert 1");
    expected.push_back("long 3");
    // Events go from general to specific: no suffix, then type, rank and card id, with the
    // player's own side before the other at each step. That makes 4 x 2 = 8 events, so the face-up
    // log has 10 entries with the alert and the refund, and the face-down one has 9.
    for (const std::string suffix : {"", "|t1", "|r2", "|refunding"}) {
        expected.push_back("human:OnPlayerPlayCard" + f + suffix);
        expected.push_back("opponent:OnOpponentPlayCard" + f + suffix);
    }
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(outcome.result);
}

INSTANTIATE_TEST_SUITE_P(Cards, AfterPlayChain,
                         ::testing::Values(ChainCase{"FaceUp", ECardFace::Front, true},
                                           ChainCase{"FaceDown", ECardFace::Back, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayCard, TheSelectingStateGoesToItsDeselectStateAfterASuccessfulPlay) {
    CardRow("plain", {"A"});
    Card* card = GiveCard(*human, "plain");
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));
    // The fixture puts the human in state_selecting, so state_idle here is the result of the play.
    EXPECT_EQ(human->PlayerStateID, "state_idle");
    ASSERT_EQ(human->DiscardPile.size(), 1u);
    EXPECT_EQ(human->DiscardPile.front()->ID, "plain");
    EXPECT_TRUE(human->Hand.empty());
}

// ---- Individual cards ----

TEST_F(PlayCard, AnIndividualCardRunsOneEffectPerPlayAndGoesWithTheLast) {
    CardRow("three_targets", {"A", "B", "C"}, "Individual");
    Card* card = GiveCard(*human, "three_targets");
    // The record outlives the card object, which leaves the hand with the last play, and so can
    // still be looked up in the discard pile.
    auto record = card->ThisOneCard;
    Outcome outcome;
    int created = 0;
    // Plays 1 and 2 start fx_A and fx_B, report through the second callback and leave the card in
    // the hand with the first callback silent. Play 3 starts fx_C, and only then does the card
    // finish and call back.
    for (int play = 1; play <= 3; ++play) {
        human->PlayCard(card, nullptr, Noting(outcome), [&](HexCell*) { ++created; });
        ASSERT_TRUE(RunNoting([&] { return created == play; }));
        if (play < 3) {
            EXPECT_EQ(Ids(human->Hand), Strings{"three_targets"}) << "after play " << play;
            EXPECT_EQ(outcome.calls, 0);
        }
    }
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));
    EXPECT_EQ(StartedIds(), (Strings{"fx_A", "fx_B", "fx_C"}));
    EXPECT_TRUE(human->Hand.empty());
    EXPECT_TRUE(Holds(human->DiscardPile, record));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.result);
    // Four event names on two sides make 8. Raising them on each of the three plays would give 24.
    EXPECT_EQ(log.size(), 8u) << "the played-card events are raised once";
}

TEST_F(PlayCard, CancellingAnIndividualCardAfterTwoTargetsUndoesTheSecondThenTheFirst) {
    auto row = CardRow("undoable", {"A", "B", "C"}, "Individual");
    // The undo effects pair up with the card's effects by position: ce_U1 undoes A and ce_U2
    // undoes B. Since C was never played, two undos run, last one first.
    row->CancelIndividualCardEffects = {MyString::From("ce_U1"), MyString::From("ce_U2")};
    Card* card = GiveCard(*human, "undoable");
    int created = 0;
    for (int play = 1; play <= 2; ++play) {
        human->PlayCard(card, nullptr, nullptr, [&](HexCell*) { ++created; });
        ASSERT_TRUE(RunNoting([&] { return created == play; }));
    }
    bool undone = false;
    card->CancelIndividualEffects([&] { undone = true; });
    ASSERT_TRUE(RunNoting([&] { return undone; }));

    EXPECT_EQ(StartedIds(), (Strings{"fx_A", "fx_B", "fx_U2", "fx_U1"}));
    EXPECT_FALSE(card->IsExecutingIndividualCardEffects);
    // With the index back at 0 the next play starts again from the first effect. The side also
    // stays in its selecting state, because the card was never finished.
    EXPECT_EQ(card->IndividualCardEffectsIndex, 0);
    EXPECT_EQ(human->PlayerStateID, "state_selecting");
    EXPECT_EQ(Ids(human->Hand), Strings{"undoable"});
}

// ---- refusals ----

struct RefusalCase {
    // Each case names the text key its refusal must use, and prepare spoils the card once it is in
    // the hand.
    const char* name;
    const char* key;
    std::function<void(Card*)> prepare;
};

class Refusal : public PlayCardFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(Refusal, CallsBackFalseWithItsMessageAndKeepsTheCard) {
    // Only the expected key is given the text "Refused", so seeing that text on screen also proves
    // the right message was chosen.
    AddTexts("Card", {{GetParam().key, "Refused"}});
    CardRow("plain", {"A"});
    Card* card = GiveCard(*human, "plain");
    GetParam().prepare(card);
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    EXPECT_TRUE(ui.WaitText("PanelPopSimpleMessage/SimpleMessage/Text", "Refused"));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.result);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(Ids(human->Hand), Strings{"plain"});
}

INSTANTIATE_TEST_SUITE_P(
    Cards, Refusal,
    ::testing::Values(RefusalCase{"Flipping", "Card_Is_Flipping_Please_Wait", [](Card* c) { c->IsFlipping = true; }},
                      RefusalCase{"NoEffects", "Can_Not_Play_This_Card",
                                  [](Card* c) { c->ConfigLine->CardEffects.clear(); }},
                      RefusalCase{"NoLoops", "Can_Not_Play_This_Card",
                                  [](Card* c) { c->ConfigLine->EffectsLoopTimes = MyInt::From(-1); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlayCard, ACardNoLongerInTheHandCallsBackFalseAndPlaysNothing) {
    CardRow("plain", {"A"});
    Card* card = GiveCard(*human, "plain");
    human->RemoveCardInHandToDiscardPile(card, false, nullptr);
    // A copy taken after the card has moved to the discard pile, so the comparison below shows
    // that the play didn't add it a second time or move anything.
    const auto piles = human->DiscardPile;
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    // The condition never holds, so this simply runs five frames and gives a late effect or a
    // second callback the chance to show up.
    RunNoting([] { return false; }, 5);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.result);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(human->DiscardPile, piles);
    EXPECT_FALSE(ui.Exists("PanelPopSimpleMessage/SimpleMessage/Text")) << "no message for a card already gone";
}

// One field of the row gets an unknown value and the other stays empty. The last field is the text
// the error line must contain besides the row's id.
struct BadRowCase {
    const char* name;
    const char* executeType;
    const char* costType;
    const char* named;
};

class BadCardRow : public PlayCardFixture, public ::testing::WithParamInterface<BadRowCase> {};

TEST_P(BadCardRow, LogsOneLineNamingTheRowAndRefusesTheCard) {
    const BadRowCase& c = GetParam();
    CardRow("broken_row", {"A"}, c.executeType)->CardCostType = MyString::From(c.costType);
    Card* card = GiveCard(*human, "broken_row");
    // Drops anything logged while the card was created, so the single line counted below comes
    // from the play.
    errorLines.clear();
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    RunNoting([] { return false; }, 5);
    // Still one line after five frames, so the fault is reported once and not on each frame.
    ASSERT_EQ(errorLines.size(), 1u) << ::testing::PrintToString(errorLines);
    EXPECT_NE(errorLines[0].find("broken_row"), std::string::npos);
    EXPECT_NE(errorLines[0].find(c.named), std::string::npos);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.result);
    EXPECT_TRUE(started.empty());
    EXPECT_EQ(Ids(human->Hand), Strings{"broken_row"});
}

INSTANTIATE_TEST_SUITE_P(Cards, BadCardRow,
                         ::testing::Values(BadRowCase{"ExecuteType", "Sideways", "", "Sideways"},
                                           BadRowCase{"CostMethod", "", "BurnHand", "BurnHand"}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- what leaves the hand ----

TEST_F(PlayCard, AWorldEnhancementCardWithoutAnIconLeavesTheHandStraightForItsPool) {
    TypeRow("t_we", "BindToWorldEnhancement");
    CardRow("enhancing", {"A"}, "", "t_we");
    Card* card = GiveCard(*human, "enhancing");
    // Handle and record are both taken before the play: one shows when the card object returns to
    // its pool, the other whether its record ended up in a pile.
    auto handle = card->Pointer;
    auto record = card->ThisOneCard;
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    EXPECT_EQ(Ids(human->Hand), Strings{"enhancing"}) << "it waits in the hand for its enhancement";
    ASSERT_FALSE(EffectManager::Instance().Effects.empty());
    // The test writes in the enhancement itself, under the human side, while the effect is still
    // running. It has to be there before the effect ends, when the card looks for what was
    // created.
    EffectManager::Instance().Effects.front()->CreatedWorldEnhancement[human.get()] = {"we_hidden"};
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));

    EXPECT_TRUE(human->Hand.empty());
    EXPECT_FALSE(Holds(human->DiscardPile, record) || Holds(human->ExhaustPile, record));
    EXPECT_TRUE(RunNoting([&] { return !handle->Target; }));
}

// Same setup, but nothing is written into the effect's created enhancements. The play still ends
// with a callback, and with nothing to bind to the card keeps its place in the hand.
TEST_F(PlayCard, AWorldEnhancementCardWhoseEffectsMakeNoneStaysInTheHand) {
    TypeRow("t_we", "BindToWorldEnhancement");
    CardRow("enhancing", {"A"}, "", "t_we");
    Card* card = GiveCard(*human, "enhancing");
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));
    EXPECT_EQ(Ids(human->Hand), Strings{"enhancing"});
}

TEST_F(PlayCard, TheOpponentsHiddenPlayAddsNoAlertAndRaisesItsOwnEventFirst) {
    CardRow("secret", {"A"})->IsHideOpponentPlayCardAnim = MyBool::From(true);
    Card* card = GiveCard(*opponent, "secret");
    auto& bus = GameEventDispatcher::Instance();
    int alerts = 0;
    bus.AddListener(CommonValue::GameEvent_GamePlay_AlertLevelProgressAdded, this, [&alerts](int) { ++alerts; });
    Outcome outcome;
    opponent->PlayCard(card, nullptr, Noting(outcome), nullptr);
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));
    EXPECT_TRUE(outcome.result);
    EXPECT_EQ(alerts, 0);
    // Event names are relative to the side that hears them: the one playing gets OnPlayerPlayCard
    // first, then the other gets OnOpponentPlayCard. The 0 shows the card was face up, so the
    // absent alert is due to the side and not the face.
    EXPECT_EQ(log.front(), "opponent:OnPlayerPlayCard|0");
    EXPECT_EQ(log[1], "human:OnOpponentPlayCard|0");
    EXPECT_TRUE(opponent->Hand.empty());
}

// ---- cast-axis confirmation ----

class CastAxis : public PlayCardFixture {
protected:
    // Creates the overlay and publishes it as the shared instance, so a play that needs an axis
    // finds it and leaves its callback there for the test to answer.
    void SetUp() override {
        PlayCardFixture::SetUp();
        overlay = platform::GameObject::Create("RotateAxisArea")->AddComponent<UIRotateAxisArea>();
        UIRotateAxisArea::Instance = overlay;
    }
    void TearDown() override {
        // The shared pointer is cleared before the base teardown, so nothing can reach the overlay
        // through it after this test.
        UIRotateAxisArea::Instance = nullptr;
        PlayCardFixture::TearDown();
    }
    UIRotateAxisArea* overlay = nullptr;
};

TEST_F(CastAxis, IsConfirmedBeforeTheCostAndCancellingPaysAndPlaysNothing) {
    auto row = CardRow("aimed", {"R"});
    // The cost takes the other hand card, c_a, so a hand of 2 shows that nothing has been paid
    // yet.
    row->CardCostType = MyString::From("DiscardHand");
    GiveCard(*human, "c_a");
    Card* card = GiveCard(*human, "aimed");
    Outcome outcome;
    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    ASSERT_TRUE(overlay->FinishCall) << "the overlay asks first";
    EXPECT_EQ(overlay->NowCard, card);
    EXPECT_EQ(human->Hand.size(), 2u) << "nothing is paid before the axis is confirmed";

    // The test answers in place of the overlay by taking its callback and calling it with false.
    auto cancel = std::move(overlay->FinishCall);
    cancel(false);
    RunNoting([] { return false; }, 5);
    EXPECT_EQ(human->Hand.size(), 2u);
    // Cancelling is not a refusal: the play's callback stays silent, and the same card can be
    // played again right after.
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_TRUE(started.empty());

    human->PlayCard(card, nullptr, Noting(outcome), nullptr);
    auto confirm = std::move(overlay->FinishCall);
    confirm(true);
    ASSERT_TRUE(RunNoting([&] { return outcome.calls > 0; }));
    // Empty because c_a was discarded as the cost and the aimed card was played.
    EXPECT_TRUE(human->Hand.empty());
    EXPECT_EQ(StartedIds(), Strings{"fx_R"});
    EXPECT_FALSE(overlay->FinishCall) << "the paid play is not asked a second time";
}

}  // namespace
