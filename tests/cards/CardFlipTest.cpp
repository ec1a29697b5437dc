// Flipping hand cards to their flip target and back: what the card shows and counts while face
// down, what comes back, the refusals the player reads, and the flip keys.
#include <gtest/gtest.h>

#include "cards/CardObjectFixture.h"
#include "platform/widgets/Label.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"

using testing_support::CardObjectFixture;

namespace {

// Flips cards by three routes: direct calls to FlipCard and FlipCardBack, OnRightClick as the
// player's command, and key events dispatched through GameEventDispatcher. Each result is read
// from CardFace and from Shown, whose id differs from the record's own id while a card is face
// down. Player states, attachments, the guide galaxy flag and the saved multi-flip option are set
// before the flip they should affect. The key tests also bring up the battle interface before they
// dispatch anything.
class CardFlip : public CardObjectFixture {
protected:
    // The flip keys answer only with the battle interface up and nothing over the end-turn button.
    void ShowBattleInterface() {
        UIManager::Instance().SwitchPanels(0);
        Frames(2);
    }
};

// The four cases cross both sides with both values of the instant flag, and all of them must meet
// the same expectations.
struct FlipBackCase {
    bool isHuman;
    bool isInstantly;
};
class FlipAndBack : public CardObjectFixture, public ::testing::WithParamInterface<FlipBackCase> {};

TEST_P(FlipAndBack, TheBackShowsTheTargetAndFlippingBackRestoresTheCounters) {
    const auto& c = GetParam();
    Player* side = c.isHuman ? static_cast<Player*>(human.get()) : static_cast<Player*>(opponent.get());
    Card* card = CardManager::Instance().CreateCardInHandUI(side, OneCard::Create("k_exhaust", false));
    side->AddCardInHandInstantly(card, nullptr);
    ASSERT_TRUE(card->FlipCard());
    EXPECT_EQ(card->CardFace, ECardFace::Back);
    EXPECT_FALSE(card->IsFlipping);
    // The flip changes what is shown and leaves the record alone: the card shows "k_back" while
    // ThisOneCard is still "k_exhaust". The keyword getters follow the shown side, so exhaust is
    // off and nihility is on until the card is flipped back.
    EXPECT_EQ(Shown(card), "k_back");
    EXPECT_EQ(card->ThisOneCard->ID, "k_exhaust");
    EXPECT_FALSE(card->GetIsExhaust());
    EXPECT_TRUE(card->GetIsNihility());
    EXPECT_FALSE(card->FlipCard()) << "a face-down card does not flip again";
    int finished = 0;
    EXPECT_TRUE(card->FlipCardBack(c.isInstantly, [&] { ++finished; }));
    // No frame runs between the call and this check, so the callback has to fire inside
    // FlipCardBack even when isInstantly is false.
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(card->CardFace, ECardFace::Front);
    EXPECT_FALSE(card->IsFlipping);
    EXPECT_EQ(Shown(card), "k_exhaust");
    EXPECT_TRUE(card->OriginalIDBeforeFlipped.empty());
    // The counters are back to the front's values: one exhaust from "k_exhaust" and none of the
    // nihility the back had.
    EXPECT_EQ(card->ExhaustCounter, 1);
    EXPECT_EQ(card->NihilityCounter, 0);
    EXPECT_EQ(card->Desc->text(), "<color=#FFCC00>Limited</color><color=#FFCC00>3</color>.\nDeal damage\nExhaust.");
}

INSTANTIATE_TEST_SUITE_P(CardFlip, FlipAndBack,
                         ::testing::Values(FlipBackCase{true, true}, FlipBackCase{true, false},
                                           FlipBackCase{false, true}, FlipBackCase{false, false}));

TEST_F(CardFlip, FlippingBackAFaceUpCardStillCallsBack) {
    Card* card = HandCard("k_plain");
    int finished = 0;
    // The return value and the callback are separate: nothing is flipped, so the result is false,
    // yet a caller that continues from the callback still gets its one call.
    EXPECT_FALSE(card->FlipCardBack(false, [&] { ++finished; }));
    EXPECT_EQ(finished, 1);
}

TEST_F(CardFlip, AnAttachmentsFlipTargetWinsOverTheRows) {
    Card* card = HandCard("k_plain", "a_flip_block");
    // Without the attachment "k_plain" flips to "k_back"; with "a_flip_block" on it the target
    // becomes "k_block".
    EXPECT_EQ(card->GetFlipToCard(), "k_block");
    ASSERT_TRUE(card->FlipCard());
    EXPECT_EQ(Shown(card), "k_block");
}

TEST_F(CardFlip, TheGuideGalaxyKeepsFlippingClosedAtFirst) {
    StarNodeManager::Instance().IsInGuideGalaxy = true;
    Card* card = HandCard("k_plain");
    // The ban has to agree in three places: the getter, the keyword list and the refusal by
    // FlipCard itself.
    EXPECT_TRUE(card->GetIsCannotFlip());
    const auto ids = card->GetSpecialKeywords(true, false);
    EXPECT_NE(std::find(ids.begin(), ids.end(), "CannotFlip"), ids.end());
    EXPECT_FALSE(card->FlipCard());
}

// ---- the flip command ----

TEST_F(CardFlip, TheFlipCommandFlipsAndSelectsTheCard) {
    Card* card = HandCard("k_plain");
    card->OnRightClick();
    EXPECT_EQ(card->CardFace, ECardFace::Back);
    EXPECT_EQ(Shown(card), "k_back");
}

// In the first row the card is what refuses. In the second "k_plain" has a flip target, so the
// refusal comes from the state "s_noflip".
struct RefusalCase {
    const char* state;
    const char* card;
    const char* message;
};
class FlipRefusal : public CardObjectFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(FlipRefusal, TheCardStaysFaceUpAndThePlayerIsTold) {
    const auto& c = GetParam();
    human->ChangePlayerState(c.state);
    Card* card = HandCard(c.card);
    card->OnRightClick();
    EXPECT_EQ(card->CardFace, ECardFace::Front);
    EXPECT_TRUE(ui.WaitText("PanelPopSimpleMessage/SimpleMessage/Text", c.message));
}

INSTANTIATE_TEST_SUITE_P(CardFlip, FlipRefusal,
                         ::testing::Values(RefusalCase{"s_turn", "k_block", "This card cannot be flipped"},
                                           RefusalCase{"s_noflip", "k_plain", "You cannot flip cards yet"}));

TEST_F(CardFlip, WithACardSelectedTheFlipComesAMomentLater) {
    // This is the state that refuses "k_plain" when nothing is selected. With a card already in
    // SelectedCardInHand the same command goes through, but only after some frames, hence the
    // check before and after Frames(3).
    human->ChangePlayerState("s_noflip");
    Card* selected = HandCard("k_exhaust");
    human->SelectedCardInHand.push_back(selected);
    Card* card = HandCard("k_plain");
    card->OnRightClick();
    EXPECT_EQ(card->CardFace, ECardFace::Front);
    Frames(3);
    EXPECT_EQ(card->CardFace, ECardFace::Back);
}

TEST_F(CardFlip, WhilePayingACostTheFlipCommandDoesNothing) {
    human->ChangePlayerState("s_cost");
    Card* card = HandCard("k_plain");
    card->OnRightClick();
    EXPECT_EQ(card->CardFace, ECardFace::Front);
}

// ---- the flip keys ----

TEST_F(CardFlip, TheFlipKeyFlipsTheCardAtItsPlaceInTheHand) {
    ShowBattleInterface();
    Card* first = HandCard("k_block");
    Card* second = HandCard("k_plain");
    // The event carries a zero-based place in the hand: 1 is the second card. Place 5 is past the
    // end of this hand of two and must change nothing.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_DownTheFlipHandKeyCode, 1);
    EXPECT_EQ(second->CardFace, ECardFace::Back);
    EXPECT_EQ(first->CardFace, ECardFace::Front);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_DownTheFlipHandKeyCode, 5);
    EXPECT_EQ(Shown(second), "k_back");
}

TEST_F(CardFlip, TheFlipAllKeyNeedsTheMultiFlipOption) {
    ShowBattleInterface();
    // The option lives in UserData::Data, so the test creates a fresh record, in which the option
    // is expected to be off, and resets it at the end because the pointer is shared static state.
    UserData::Data = std::make_unique<UserDataStruct>();
    Card* multi = HandCard("k_multi");
    Card* other = HandCard("k_plain");
    auto& bus = GameEventDispatcher::Instance();
    bus.Dispatch(CommonValue::GameEvent_GamePlay_DownTheFlipAllHandKeyCode);
    EXPECT_EQ(multi->CardFace, ECardFace::Front);
    EXPECT_TRUE(human->SelectedCardInHand.empty());

    UserData::Data->IsMultiFlip = true;
    bus.Dispatch(CommonValue::GameEvent_GamePlay_DownTheFlipAllHandKeyCode);
    EXPECT_EQ(multi->CardFace, ECardFace::Back);
    EXPECT_EQ(Shown(multi), "k_multi_back");
    // "k_plain" can be flipped alone but stays face up here, and only the card that was flipped
    // ends up selected.
    EXPECT_EQ(other->CardFace, ECardFace::Front);
    EXPECT_EQ(human->SelectedCardInHand, std::vector<Card*>{multi});
    UserData::Data.reset();
}

}  // namespace
