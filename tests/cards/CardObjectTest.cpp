// The card object: its widgets, keywords and description, predicted damage, the effects it
// started and its return to the pool, and the clicks in panel places.
#include <gtest/gtest.h>

#include "battle/Player.h"
#include "cards/CardObjectFixture.h"
#include "data/cells/CardOffenceProperties.h"
#include "effects/EffectManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"

using testing_support::CardObjectFixture;

namespace {

// Checks the card object on a real hand: its widget tree, the keywords and texts built from its
// row, the hover zoom, predicted damage, the return to the pool and clicks by place. The fixture
// creates each card from a row and puts it in the human hand, and the tests then call the card's
// pointer and state methods directly. Hover also writes a static flag shared by all cards, and the
// pool tests watch the card's handle, whose target is cleared once the card is really let go.
class CardObject : public CardObjectFixture {};

TEST_F(CardObject, TheTemplateHasTheNamedWidgetTree) {
    Card* card = HandCard("k_plain");
    ASSERT_NE(card, nullptr);
    // Code that finds widgets by path depends on these names and their nesting, so a renamed or
    // moved node fails here with its path in the message.
    for (const char* path : {"BG", "BG/BGImage", "BG/Node", "BG/Node/OutsideFrame", "BG/Node/CardImageMask/CardImage",
                             "BG/Node/NameBG/Name", "BG/Node/Desc", "BG/Node/TypeFrame/TypeIcon", "BG/Node/Category",
                             "BG/Node/TagsContent", "BG/Node/HPBar/HPText", "BG/Node/UnitInfoNode/UnitHPArea/UnitHPIcon",
                             "BG/Node/AttachmentContent", "BG/LockMask", "BG/Flame", "BG/RaycastTargetImage",
                             "BG/AdditionalClickArea"})
        EXPECT_NE(card->transform()->Find(path), nullptr) << path;
    EXPECT_EQ(card->Desc->gameObject()->name(), "Desc");
    EXPECT_FALSE(card->UnitInfoNode->gameObject()->activeSelf());
    EXPECT_TRUE(card->IsInteractable);
    EXPECT_EQ(card->CardFace, ECardFace::Front);
}

// ---- keywords and description ----

struct KeywordCase {
    // An empty attachment means the card is made without one.
    const char* card;
    const char* attachment;
    bool exhaust;
};
class ExhaustWithAttachments : public CardObjectFixture, public ::testing::WithParamInterface<KeywordCase> {};

// The flag and the keyword list are two ways to ask the same question, and both must follow the
// attachment.
TEST_P(ExhaustWithAttachments, AnAttachmentSwitchesTheRowsKeyword) {
    const auto& c = GetParam();
    Card* card = HandCard(c.card, c.attachment);
    EXPECT_EQ(card->GetIsExhaust(), c.exhaust);
    const auto ids = card->GetSpecialKeywords(true, false);
    EXPECT_EQ(std::find(ids.begin(), ids.end(), "Exhaust") != ids.end(), c.exhaust);
}

// Two rows show an attachment taking the keyword away and adding it. The two rows without
// attachments show what the cards have on their own.
INSTANTIATE_TEST_SUITE_P(CardObject, ExhaustWithAttachments,
                         ::testing::Values(KeywordCase{"k_exhaust", "", true},
                                           KeywordCase{"k_exhaust", "a_no_exhaust", false},
                                           KeywordCase{"k_plain", "a_exhaust", true},
                                           KeywordCase{"k_plain", "", false}));

TEST_F(CardObject, TheBandwidthLimitLeadsTheDescriptionAndTheKeywordsFollowIt) {
    Card* card = HandCard("k_exhaust");
    // The first line is the keyword text "Limited", the limit 3 and the stop, followed by the
    // card's own text and then its keywords. Only the limit line carries colour tags.
    EXPECT_EQ(card->Desc->text(), "<color=#FFCC00>Limited</color><color=#FFCC00>3</color>.\nDeal damage\nExhaust.");
}

TEST_F(CardObject, ACardWithoutEffectsOrFlipTargetSaysBlockAndCannotFlip) {
    Card* card = HandCard("k_block");
    EXPECT_TRUE(card->GetIsBlocked());
    EXPECT_TRUE(card->GetIsCannotFlip());
    // The keywords are joined with the Comma text and closed with the Stop text, which gives
    // "Block", ", ", "Cannot flip" and ".".
    EXPECT_EQ(card->Desc->text(), "Nothing happens\nBlock, Cannot flip.");
}

TEST_F(CardObject, TheBriefKeywordOptionHidesTheKeywordBoxesButNotTheText) {
    Card* card = HandCard("k_block");
    // The option empties this list only. GetSpecialKeywords, called with these flags, still gives
    // both IDs, and the description needs them.
    EXPECT_TRUE(card->GetBaseKeywordsIDs().empty());
    EXPECT_EQ(card->GetSpecialKeywords(true, false), (std::vector<std::string>{"Block", "CannotFlip"}));
}

TEST_F(CardObject, ALockedCardShowsNoNameAndComesBackWhenUnlocked) {
    // These two texts take the place of the card's own name and description while it is locked.
    AddTexts("Menu", {{"Noname_Card", "Unknown card"}, {"Noname_Card_Desc", "Not found yet"}});
    Card* card = HandCard("k_block");
    card->SetLock(true, true);
    EXPECT_TRUE(card->LockMask->gameObject()->activeSelf());
    EXPECT_EQ(card->Name->text(), "Unknown card");
    EXPECT_EQ(card->Desc->text(), "Not found yet");
    card->SetLock(false, true);
    EXPECT_FALSE(card->LockMask->gameObject()->activeSelf());
    // Unlocking must build the whole description again, with the keyword line as well as the
    // card's text.
    EXPECT_EQ(card->Desc->text(), "Nothing happens\nBlock, Cannot flip.");
}

// ---- hover ----

TEST_F(CardObject, HoveringAHandCardZoomsItAndLeavingPutsItBack) {
    Card* card = HandCard("k_plain");
    card->OnPointerEnter();
    // The zoom is animated, so the values are read after it has had frames to finish.
    Frames(2);
    // The flag is static, so it says that some hand card is hovered and not which one.
    EXPECT_TRUE(Card::IsMouseHoveringCardInPlayerHand);
    EXPECT_FLOAT_EQ(card->BG->transform()->localScale().x, 1.2f);
    EXPECT_FLOAT_EQ(card->BG->transform()->localPosition().y, 40.0f);
    EXPECT_TRUE(card->AdditionalClickArea->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(card->BGImage->alpha(), 0.8f);
    // Each value changed by the hover has to return to its start: scale, height, click area and
    // alpha.
    card->OnPointerExit();
    Frames(2);
    EXPECT_FALSE(Card::IsMouseHoveringCardInPlayerHand);
    EXPECT_FLOAT_EQ(card->BG->transform()->localScale().x, 1.0f);
    EXPECT_FLOAT_EQ(card->BG->transform()->localPosition().y, 0.0f);
    EXPECT_FALSE(card->AdditionalClickArea->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(card->BGImage->alpha(), 1.0f);
}

TEST_F(CardObject, ZoomingOutTheOtherHandCardsLeavesThePointerOffTheHand) {
    Card* kept = HandCard("k_plain");
    Card* hovered = HandCard("k_plain");
    hovered->OnPointerEnter();
    Frames(2);
    ASSERT_TRUE(Card::IsMouseHoveringCardInPlayerHand);
    // No pointer exit is sent to the hovered card, so the zoom-out itself has to clear both the
    // card's flag and the static one.
    human->MakeOtherCardsInHandZoomOut(kept);
    Frames(2);
    EXPECT_FALSE(Card::IsMouseHoveringCardInPlayerHand) << "camera panning must not read a stale hover";
    EXPECT_FALSE(hovered->IsMouseHovering);
    EXPECT_FLOAT_EQ(hovered->BG->transform()->localScale().x, 1.0f);

    // Hovers the card again, so that the method for all cards starts from the same state as the
    // one that spares a card.
    hovered->OnPointerEnter();
    Frames(2);
    human->MakeAllCardsInHandZoomOut();
    Frames(2);
    EXPECT_FALSE(Card::IsMouseHoveringCardInPlayerHand);
    EXPECT_FLOAT_EQ(hovered->BG->transform()->localScale().x, 1.0f);
}

TEST_F(CardObject, ACardThatIsNotInteractableIgnoresThePointer) {
    Card* card = HandCard("k_plain");
    // The card is locked against input before the pointer arrives, so the enter itself must be
    // ignored.
    card->SetCardInteractable(false);
    card->OnPointerEnter();
    Frames(2);
    EXPECT_FALSE(card->IsMouseHovering);
    EXPECT_FLOAT_EQ(card->BG->transform()->localScale().x, 1.0f);
}

// ---- predicted damage ----

TEST_F(CardObject, PredictedDamageAddsTheExtrasAndSumsTheMultipliers) {
    Card* card = HandCard("k_plain");  // the card adds 0 and x0.5, the side +1 and x1
    // (5 + 0 + 1) * (0.5 + 1) = 9. Multiplying the two factors with each other instead of adding
    // them would give 3.
    EXPECT_EQ(card->PredictDamage(5), 9);
    // Without an owner the card's own x0.5 is dropped too, as the result is the plain 5.
    card->Owner = nullptr;
    EXPECT_EQ(card->PredictDamage(5), 5);
}

// ---- effects and the pool ----

TEST_F(CardObject, ARemovedCardWithARunningEffectStaysHiddenUntilItStops) {
    Card* card = HandCard("k_plain");
    // The handle is kept apart from the card because it shows the moment of release: its target
    // goes null when the card returns to the pool.
    auto handle = card->Pointer;
    // Lives on the stack and is joined by address, so it has to be removed from the card before
    // the test ends.
    EffectExecuteStruct running;
    card->AddJoinedEffect(&running);
    CardManager::Instance().RemoveCard(card);
    // Hiding happens at once, but the release waits for the last joined effect.
    EXPECT_FALSE(card->gameObject()->activeSelf());
    EXPECT_EQ(handle->Target, card);
    card->RemoveJoinedEffect(&running);
    EXPECT_EQ(handle->Target, nullptr);
    EXPECT_EQ(card->Owner, nullptr) << "the pool lets go of the side";
    EXPECT_EQ(card->InPosition, ECardInPosition::Unknown);
}

TEST_F(CardObject, ACastStillToStartKeepsTheCardOutOfThePool) {
    Card* card = HandCard("k_plain");
    auto handle = card->Pointer;
    card->AddCastHold();
    // Holds are counted: after two adds, a single remove still leaves one.
    card->AddCastHold();
    CardManager::Instance().RemoveCard(card);
    card->RemoveCastHold();
    EXPECT_EQ(handle->Target, card);
    EffectExecuteStruct lastCast;
    // The effect joins before the last hold is dropped. In the other order there would be a moment
    // with neither, and the card would go back to the pool.
    card->AddJoinedEffect(&lastCast);
    card->RemoveCastHold();
    EXPECT_EQ(handle->Target, card);
    card->RemoveJoinedEffect(&lastCast);
    EXPECT_EQ(handle->Target, nullptr);
}

TEST_F(CardObject, AReusedCardObjectStartsFaceUpWithNothingJoined) {
    Card* first = HandCard("k_plain");
    // Flipping first gives the card a state that must not reach its next use.
    first->FlipCard();
    // Empties the hand so the side keeps no pointer to the card being removed.
    human->Hand.clear();
    CardManager::Instance().RemoveCard(first);
    Card* again = HandCard("k_exhaust");
    EXPECT_EQ(again->CardFace, ECardFace::Front);
    EXPECT_TRUE(again->OriginalIDBeforeFlipped.empty());
    EXPECT_TRUE(again->JoinedEffects.empty());
    EXPECT_EQ(again->ExhaustCounter, 1);
    EXPECT_EQ(Shown(again), "k_exhaust");
}

// ---- clicks in panel places ----

TEST_F(CardObject, DoubleClickingARewardAddsItToTheDeckAndInTheHandDoesNothing) {
    std::vector<Card*> chosen;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerChooseCardAsReward, this,
                                                [&](Card* card) { chosen.push_back(card); });
    Card* inHand = HandCard("k_block");
    // The same double click works further down for a card in the Reward place, so it is the place
    // that decides.
    inHand->OnPointerDoubleClick();
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(SaveData::Data->PlayerDeck.empty());
    Card* reward = HandCard("k_plain");
    // The helper creates cards for the hand, so the place is changed before the click.
    reward->SetInPosition(ECardInPosition::Reward);
    reward->OnPointerDoubleClick();
    EXPECT_EQ(chosen, std::vector<Card*>{reward});
    EXPECT_EQ(Ids(SaveData::Data->PlayerDeck), std::vector<std::string>{"k_plain"});
    // The reward goes into the saved deck and not into the draw pile of the current battle.
    EXPECT_TRUE(human->DrawPile.empty());
}

TEST_F(CardObject, AClickInTheCardListRaisesItsEventOnlyWhileInteractable) {
    int clicks = 0;
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerClickCardInPopShow, this,
                                                [&](Card*) { ++clicks; });
    Card* card = HandCard("k_plain");
    card->SetInPosition(ECardInPosition::PopShow);
    card->OnPointerClickClick();
    card->SetCardInteractable(false);
    card->OnPointerClickClick();
    // Two clicks are sent, and only the first one finds the card interactable.
    EXPECT_EQ(clicks, 1);
}

}  // namespace
