// The hand-card keys of the human side: draw from a pile, select or flip the i-th hand card, play
// what is selected at the hovered cell. Computer sides ignore them.
#include "battle/Player.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/DrawPile.h"
#include "data/MyValue.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "input/MouseManager.h"
#include "platform/views/UIView.h"
#include "save/UserData.h"
#include "ui/UIManager.h"

namespace {

bool StateHas(const Player* side, MyBoolPtr ItemConfigPlayerState::*flag) {
    auto state = side ? side->GetState() : nullptr;
    return state && ValueOr((*state).*flag);
}

// The keys act for the human side, between actions, with nothing selected yet.
bool CanUseHandKeys(Player& side, MyBoolPtr ItemConfigPlayerState::*flag) {
    return side.IsMainPlayer() && UIManager::Instance().IsCanHoverBtnEndTurn() && !side.IsSelectCard(nullptr) &&
           StateHas(&side, flag);
}

Card* HandCardAt(Player& side, int index) {
    // Outside the hand there is no card: with five cards, indexes 0 to 4 work and 5 gives null, so
    // a key beyond the hand size does nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= side.Hand.size()) return nullptr;
    return side.Hand[static_cast<std::size_t>(index)];
}

HexCell* HoveredPlayableCell() {
    HexCell* cell = MouseManager::Instance().RaycastFirstCell();
    // The ray hit alone is not enough; the cell must also count as hovered and accept a card,
    // otherwise callers treat it as no target.
    return cell && cell->IsPointerHoveringThisCell && cell->IsCanPlayCardAtThisCell() ? cell : nullptr;
}

bool IsCardCostPanelShown() {
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelCardCost");
    return panel && (panel->IsVisible() || panel->IsShowing());
}

}  // namespace

// The leading :: in the body picks the widget class, because inside Player the plain name means
// its own list of cards.
void Player::OnDownTheDrawPileKeyCode(int index) {
    if (!CanUseHandKeys(*this, &ItemConfigPlayerState::CanDrawCard)) return;
    ::DrawPile* pile = CardManager::Instance().GetDrawPileByIndex(index);
    if (pile && pile->IsBtnInteractable()) pile->OnPointerClick();
}

void Player::OnDownThePlayHandKeyCode(int index) {
    if (!IsMainPlayer()) return;
    if (CanUseHandKeys(*this, &ItemConfigPlayerState::CanSelectCard)) {
        if (Card* card = HandCardAt(*this, index)) {
            // The key stands in for the mouse, so the card gets its hover step before the click.
            card->OnPointerEnter();
            card->OnClick();
        }
    }
    // While cards are being picked as a cost, a card may already be selected, which CanUseHandKeys
    // refuses. This second path allows it but skips selected cards, so a card just selected above
    // is not clicked twice.
    if (IsCardCostPanelShown()) {
        Card* card = HandCardAt(*this, index);
        if (card && !IsSelectCard(card)) {
            card->OnPointerEnter();
            card->OnClick();
        }
    }
}

// The index is ignored: releasing any hand key plays the selection at the hovered cell or, without
// a playable cell, cancels it.
void Player::OnUpThePlayHandKeyCode(int) {
    if (!IsMainPlayer()) return;
    if (HexCell* cell = HoveredPlayableCell())
        cell->ClickCell();
    else
        DeselectCard(false);
}

void Player::OnUpTheFlipHandKeyCode(int index) {
    OnUpThePlayHandKeyCode(index);
}

void Player::OnUpTheFlipAllHandKeyCode() {
    if (!IsMainPlayer()) return;
    Card* first = GetFirstSelectedCard();
    // When PlayManyCards returns false the code falls through and the selection is cancelled, just
    // as with no playable cell.
    if (HoveredPlayableCell() && first && first->PlayManyCards()) return;
    DeselectCard(false);
}

// Pressing does nothing; the key acts on release.
void Player::OnDownThePlaySelectedCardsKeyCode() {}

void Player::OnUpThePlaySelectedCardsKeyCode() {
    OnUpTheFlipAllHandKeyCode();
}
