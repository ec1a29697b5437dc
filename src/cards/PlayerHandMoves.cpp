// Cards leaving the hand: to a pile, a cell, a unit, the world-enhancement bar, the exhaust pile or
// out of the game. The hand and the piles change at once; the card moves on screen run by themselves.
#include <algorithm>
#include <memory>

#include "battle/Player.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/FinishCounter.h"
#include "cards/ECardInPosition.h"
#include "cards/UIOpponentIntention.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/records/OneCard.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIView.h"
#include "ui/UIManager.h"

namespace {

bool IsOwnHandCard(const Player* side, const Card* card) {
    return card && card->Owner == side && card->InPosition == ECardInPosition::Hand;
}

// A card without a record runs its effects at full strength, 1.
float EfficiencyOf(const Card* card) {
    return card->ThisOneCard ? card->ThisOneCard->Efficiency : 1.0f;
}

// Every hand card but `except`, walked from the last to the first and handed back in hand order.
std::vector<Card*> HandExcept(const std::vector<Card*>& hand, const Card* except) {
    // The copy lets callers empty Hand while they loop. With a null except no card is held back,
    // which is how DiscardAllHand uses it.
    std::vector<Card*> cards;
    for (auto it = hand.rbegin(); it != hand.rend(); ++it)
        if (*it != except) cards.push_back(*it);
    std::reverse(cards.begin(), cards.end());
    return cards;
}

// Sent after a move whether or not the hand is over its limit; the flag carries the answer, so
// listeners also learn when the hand is back within it.
void RaiseHandLimit(Player* side) {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerHandIsMoreThanHandLimit, side,
                                             side->IsNeedDiscard());
}

}  // namespace

// ---- primitives ----

void Player::RemoveCardInHandInstantly(Card* card, bool isManually, std::function<void()> finishCall) {
    // On a manual discard the effects run first, with the card still in Hand, and it is erased
    // only when they call back. Code that needs the card gone must therefore go in finishCall.
    if (isManually && card) {
        card->TriggerCardIsDiscardedManuallyEffects(EfficiencyOf(card),
                                                    [this, card, finishCall = std::move(finishCall)] {
                                                        RemoveCardInHandAndRefreshHandCount(card);
                                                        if (finishCall) finishCall();
                                                    });
        return;
    }
    // Without the manual flag the removal is done before this returns, so callers that pass false
    // and no callback can go straight on to the piles.
    RemoveCardInHandAndRefreshHandCount(card);
    if (finishCall) finishCall();
}

void Player::RemoveCardInHandAndRefreshHandCount(Card* card) {
    // Does nothing if the card has already left the hand.
    std::erase(Hand, card);
    if (PlayerOwnership == EPlayerOwnership::Opponent) UIOpponentIntention::Instance().RemoveIntention(card);
}

// ---- moves ----

void Player::PlayMoveCardInHandToDiscardPileAnim(Card* card) {
    CardManager::Instance().MoveCardInHandToDiscardPile(this, card);
}

void Player::RemoveCardInHandToDiscardPile(Card* card, bool isManually, std::function<void()> finishCall) {
    // Read now because manual-discard effects may run before the callback below, and the pile
    // should be told where the card was at the start. The card must not be null; DiscardCard
    // checks that for its callers.
    const ECardInPosition from = card->InPosition;
    RemoveCardInHandInstantly(card, isManually, [this, card, from, finishCall = std::move(finishCall)] {
        // The record joins the pile before the card's position changes and before the limit event
        // and finishCall, so both of those find the discard complete.
        AddCardToDiscardPileInstantly(card->ThisOneCard, from);
        card->SetInPosition(ECardInPosition::DiscardPile);
        PlayMoveCardInHandToDiscardPileAnim(card);
        RaiseHandLimit(this);
        if (finishCall) finishCall();
    });
}

// On screen the card flies to the cell, but its record goes to the discard pile and its position
// ends as DiscardPile, not Cell.
void Player::RemoveCardInHandToDiscardPileButMoveCardToCell(Card* card, HexCell* target) {
    const ECardInPosition from = card->InPosition;
    // The move may return the card object to its pool: keep the record.
    auto record = card->ThisOneCard;
    PlayMoveCardInHandToCellAnim(card, target);
    RemoveCardInHandInstantly(card, false, nullptr);
    AddCardToDiscardPileInstantly(record, from);
    card->SetInPosition(ECardInPosition::DiscardPile);
    RaiseHandLimit(this);
}

void Player::PlayMoveCardInHandToDrawPileAnim(Card* card) {
    CardManager::Instance().MoveCardInHandToDrawPile(this, card);
}

// The record goes back at a random place in the pile. It is read before the screen move starts, so
// no separate copy is kept as in the move to a cell.
void Player::MoveCardInHandToDrawPile(Card* card) {
    RemoveCardInHandInstantly(card, false, nullptr);
    AddCardToDrawPileRandomPosInstantly(card->ThisOneCard);
    card->SetInPosition(ECardInPosition::DrawPile);
    PlayMoveCardInHandToDrawPileAnim(card);
    RaiseHandLimit(this);
}

void Player::PlayMoveCardInHandToCellAnim(Card* card, HexCell* cell) {
    CardManager::Instance().MoveCardInHandToCell(this, card, cell);
}

// The record is put in no pile here: the card just leaves the hand and is marked as being on the
// cell.
void Player::RemoveCardInHandToCell(Card* card, HexCell* cell) {
    PlayMoveCardInHandToCellAnim(card, cell);
    RemoveCardInHandInstantly(card, false, nullptr);
    card->SetInPosition(ECardInPosition::Cell);
    RaiseHandLimit(this);
}

void Player::PlayMoveCardInHandToUnitAnim(Card* card, Unit* unit) {
    CardManager::Instance().MoveCardInHandToUnit(this, card, unit);
}

// Hand and position are updated before the screen move starts, so that move finds the card already
// marked as Unit.
void Player::RemoveCardInHandToUnit(Card* card, Unit* unit) {
    RemoveCardInHandInstantly(card, false, nullptr);
    card->SetInPosition(ECardInPosition::Unit);
    PlayMoveCardInHandToUnitAnim(card, unit);
    RaiseHandLimit(this);
}

void Player::PlayMoveCardInHandToWorldEnhancementIconAnim(Card* card, WorldEnhancementIcon* icon) {
    CardManager::Instance().MoveCardInHandToWorldEnhancementIcon(this, card, icon);
}

void Player::RemoveCardInHandToWorldEnhancementIcon(Card* card, WorldEnhancementIcon* icon) {
    PlayMoveCardInHandToWorldEnhancementIconAnim(card, icon);
    RemoveCardInHandInstantly(card, false, nullptr);
    card->SetInPosition(ECardInPosition::WorldEnhancement);
    RaiseHandLimit(this);
}

// No screen move and no pile: the card object is handed to CardManager for removal, after the last
// use of it here. The deck is not touched, unlike in an annihilation.
void Player::RemoveCardInHandSilently(Card* card) {
    RemoveCardInHandInstantly(card, false, nullptr);
    card->SetInPosition(ECardInPosition::Unknown);
    CardManager::Instance().RemoveCard(card);
    RaiseHandLimit(this);
}

// ---- exhaust ----
// A card object is exhausted once: a second exhaust of it, from the hand or from elsewhere, only
// calls back, so its record never enters the exhaust pile twice nor runs its exhaust effects twice.

void Player::ExhaustCardFromHand(Card* card, std::function<void()> finishCall, bool isTriggerEffect) {
    // A card that is not in this side's hand only calls back, so a counter shared over several
    // cards still gets its call.
    if (!IsOwnHandCard(this, card)) {
        if (finishCall) finishCall();
        return;
    }
    MoveCardToCenterOfScreenThenExhaust(card, std::move(finishCall), isTriggerEffect);
}

void Player::MoveCardToCenterOfScreenThenExhaust(Card* card, std::function<void()> finishCall, bool isTriggerEffect) {
    if (!card || card->IsExhaustStarted) {
        if (finishCall) finishCall();
        return;
    }
    // A card outside the hand skips the effects and the hand removal and goes straight to the last
    // step.
    if (card->InPosition != ECardInPosition::Hand) {
        AfterMoveCardToCenterOfScreenExhaust(card, std::move(finishCall), isTriggerEffect);
        return;
    }
    // Set before the effects run: if one of them exhausts this same card again, that call stops at
    // the check above.
    card->IsExhaustStarted = true;
    if (isTriggerEffect) {
        card->TriggerCardIsExhaustedEffects(EfficiencyOf(card),
                                            [this, card, finishCall = std::move(finishCall), isTriggerEffect] {
                                                RemoveCardInHandInstantly(card, false, nullptr);
                                                AfterMoveCardToCenterOfScreenExhaust(card, finishCall,
                                                                                     isTriggerEffect);
                                            });
        return;
    }
    RemoveCardInHandInstantly(card, false, nullptr);
    AfterMoveCardToCenterOfScreenExhaust(card, std::move(finishCall), isTriggerEffect);
}

// Hands over to ExhaustCardDirectly. The Unknown position makes that method skip its hand
// branches, and clearing the flag gets the card past its first check; left set, the record would
// never reach the exhaust pile.
void Player::AfterMoveCardToCenterOfScreenExhaust(Card* card, std::function<void()> finishCall, bool isTriggerEffect) {
    card->SetInPosition(ECardInPosition::Unknown);
    // The direct exhaust finishes what this one started; the card has left the hand, so no effect
    // runs twice.
    card->IsExhaustStarted = false;
    ExhaustCardDirectly(card, std::move(finishCall), isTriggerEffect);
}

// The last step of the road through the screen centre, and also the direct way in for
// ExhaustAllHandExcept. That is why it can still run the effects itself when the card is in the
// hand.
void Player::ExhaustCardDirectly(Card* card, std::function<void()> finishCall, bool isTriggerEffect) {
    if (!card || card->Owner != this || card->IsExhaustStarted) {
        if (finishCall) finishCall();
        return;
    }
    // Not cleared again in this method, so later exhausts of the same card object only call back.
    card->IsExhaustStarted = true;
    if (card->InPosition == ECardInPosition::Hand && isTriggerEffect) {
        card->TriggerCardIsExhaustedEffects(EfficiencyOf(card), [this, card, finishCall = std::move(finishCall)] {
            RemoveCardInHandInstantly(card, false, nullptr);
            AfterExhaustCard(card);
            if (finishCall) finishCall();
        });
        return;
    }
    // Reached with the card in the hand only when effects are switched off.
    if (card->InPosition == ECardInPosition::Hand) RemoveCardInHandInstantly(card, false, nullptr);
    AfterExhaustCard(card);
    if (finishCall) finishCall();
}

void Player::AfterExhaustCard(Card* card) {
    card->SetInPosition(ECardInPosition::Unknown);
    // The newest record goes to the front: exhausting B with A in the pile gives B, A.
    ExhaustPile.insert(ExhaustPile.begin(), card->ThisOneCard);
    // Stays null when the discard panel is not there; the exhaust goes on either way.
    platform::Transform* parent = nullptr;
    if (platform::UIView* panel = UIManager::Instance().GetPanel("PanelPlayerDiscard"))
        parent = panel->transform()->Find("DiscardPile");
    CardManager::Instance().ExhaustCard(this, card, parent);
    RaiseHandLimit(this);
}

// ---- annihilate ----

void Player::AnnihilateCardFromHand(Card* card) {
    if (!IsOwnHandCard(this, card)) return;
    // Passing false keeps the card object for the screen move that follows.
    AnnihilateCardFromHandDirectly(card, false);
    PlayAnnihilateCardFromHandAnim(card);
}

// Also takes cards of this side that are outside the hand. The record leaves the deck and enters
// no pile, which is what sets this apart from an exhaust.
void Player::AnnihilateCardFromHandDirectly(Card* card, bool isRemoveCard) {
    if (!card || card->Owner != this) return;
    if (card->InPosition == ECardInPosition::Hand) RemoveCardInHandInstantly(card, false, nullptr);
    // Reads the card's record, so it has to come before RemoveCard.
    RemoveCardFromDeck(card->ThisOneCard);
    card->SetInPosition(ECardInPosition::Unknown);
    if (isRemoveCard) CardManager::Instance().RemoveCard(card);
    RaiseHandLimit(this);
}

void Player::PlayAnnihilateCardFromHandAnim(Card* card) {
    CardManager::Instance().MoveCardInHandToOutOfWorld(this, card);
}

// ---- the whole hand ----

void Player::ExhaustAllHandExcept(Card* card, std::function<void()> finishCall, bool isTriggerEffect) {
    std::vector<Card*> cards = HandExcept(Hand, card);
    // An empty list calls back here, without making a counter for 0.
    if (cards.empty()) {
        if (finishCall) finishCall();
        return;
    }
    auto counter = MakeFinishCounter(cards.size(), std::move(finishCall));
    // Each call reports back once even if the card is already being exhausted, so the count is
    // reached.
    for (Card* each : cards) ExhaustCardDirectly(each, counter, isTriggerEffect);
}

void Player::DiscardAllHand(bool isManually, std::function<void()> finishCall) {
    DiscardAllHandExcept(nullptr, isManually, std::move(finishCall));
}

void Player::DiscardAllHandExcept(Card* card, bool isManually, std::function<void()> finishCall) {
    std::vector<Card*> cards = HandExcept(Hand, card);
    if (cards.empty()) {
        if (finishCall) finishCall();
        return;
    }
    auto counter = MakeFinishCounter(cards.size(), std::move(finishCall));
    // If the first of three discards has an effect that exhausts the third card, the third call
    // finds it out of the hand and only calls back; the counter still gets its three calls.
    for (Card* each : cards) DiscardCard(each, isManually, counter);
}

void Player::RedrawAllHandExcept(Card* card) {
    std::vector<Card*> cards = HandExcept(Hand, card);
    // Goes from the last card to the first. Each move sends its own limit event, so four cards
    // with one held back send three.
    for (auto it = cards.rbegin(); it != cards.rend(); ++it) MoveCardInHandToDrawPile(*it);
}
