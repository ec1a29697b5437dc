// The computer sides' piles: no pile widgets and no pile views; their hand cards are made in their
// hand widget.
#include "battle/Neutral.h"
#include "battle/Opponent.h"
#include "cards/CardManager.h"
#include "data/records/OneCard.h"

namespace {
// The card object has to exist first, because AddCardInHandInstantly takes the object and not the
// record. finishCall is handed on and not called here.
void AddToComputerHand(Player& side, std::shared_ptr<OneCard> oneCard, std::function<void()> finishCall) {
    Card* card = CardManager::Instance().CreateCardInOpponentHandUI(&side, std::move(oneCard));
    side.AddCardInHandInstantly(card, std::move(finishCall));
}
}  // namespace

void Opponent::OnCheckInInitDrawPile() {}
// The piles still have to change for a side without widgets, so this goes straight to the shared
// recycling step.
void Opponent::RecyclePile() {
    RecycleDiscardPileUnderDrawPile();
}
// A display step with nothing to display for this side. Like the other empty overrides here, it
// takes no callback, so nobody is left waiting for one.
void Opponent::PlayCreateCardInCenterOfScreenAndExhaustAnim(std::vector<std::shared_ptr<OneCard>>) {}
void Opponent::RefreshDrawPileAfterDrawCard() {}
void Opponent::SetDiscardPileCount() {}
void Opponent::SetDiscardPileCount(int) {}
// Its draw pile is not on screen: the new card flies to its portrait.
Card* Opponent::PlayAddCardToDrawPileAnim(std::shared_ptr<OneCard> oneCard) {
    return CardManager::Instance().CreateCardInCenterOfScreenAndMoveToPortrait(this, std::move(oneCard));
}
void Opponent::AddCardToHand(std::shared_ptr<OneCard> oneCard, std::function<void()> finishCall) {
    AddToComputerHand(*this, std::move(oneCard), std::move(finishCall));
}
void Opponent::PlayRefreshDrawPileAnim() {}
void Opponent::PopPanelToShowDiscardPile() {}

void Neutral::OnCheckInInitDrawPile() {}
void Neutral::RecyclePile() {
    RecycleDiscardPileUnderDrawPile();
}
void Neutral::PlayCreateCardInCenterOfScreenAndExhaustAnim(std::vector<std::shared_ptr<OneCard>>) {}
void Neutral::RefreshDrawPileAfterDrawCard() {}
void Neutral::SetDiscardPileCount() {}
void Neutral::SetDiscardPileCount(int) {}
// Unlike the opponent's version, this sends the new card towards the draw pile and not to a
// portrait. The created card object goes back to the caller.
Card* Neutral::PlayAddCardToDrawPileAnim(std::shared_ptr<OneCard> oneCard) {
    return CardManager::Instance().CreateCardInCenterOfScreenAndMoveToDrawPile(this, std::move(oneCard));
}
void Neutral::AddCardToHand(std::shared_ptr<OneCard> oneCard, std::function<void()> finishCall) {
    AddToComputerHand(*this, std::move(oneCard), std::move(finishCall));
}
void Neutral::PlayRefreshDrawPileAnim() {}
void Neutral::PopPanelToShowDiscardPile() {}
