// Aiming selected hand cards: the can-play markers of the cells, dragging a card out of the hand
// (a flat drag opens the multi-select) and releasing several cards over one cell.
#include <cmath>
#include <memory>
#include <numbers>

#include "battle/Player.h"
#include "battle/UIRotateAxisArea.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/StepsInOrder.h"
#include "core/TimerManager.h"
#include "data/MyValue.h"
#include "data/tables/BattleTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "input/MouseManager.h"
#include "platform/engine/GameObject.h"

namespace {

using CardHandle = std::shared_ptr<MonoPointer<Card>>;
using CellHandle = std::shared_ptr<MonoPointer<HexCell>>;

// A missing side or a side without a state row counts as having the flag off, so callers may pass
// a null side.
bool StateHas(const Player* side, MyBoolPtr ItemConfigPlayerState::*flag) {
    auto state = side ? side->GetState() : nullptr;
    return state && ValueOr((*state).*flag);
}

// Because a card without an owner fails both state tests, the drag handlers can use Owner freely
// once this has returned true.
bool CanDrag(const Card& card) {
    return card.InPosition == ECardInPosition::Hand &&
           (StateHas(card.Owner, &ItemConfigPlayerState::CanSelectCard) ||
            StateHas(card.Owner, &ItemConfigPlayerState::IsSelectingCard));
}

// The flag outlives the frame of the release, so a cell click handled in that same frame still
// sees a drag and plays nothing.
void ClearDraggingNextFrame() {
    TimerManager::Instance().SetNextFrameAndForget([] { Card::IsDragingCard = false; }, true);
}

// Several cards released over one cell, played one after the other, last selected first.
struct ManyCardsPlay {
    Player* Side = nullptr;
    CellHandle Cell;
    std::vector<CardHandle> Cards;
    // One past the index of the card last handed to PlayCard, 0 before the first; while the second
    // of three cards is being played it is 2.
    std::size_t Next = 0;
    // Holds the chain of plays; a dropped play lets it go, so nothing more is played or closed.
    std::shared_ptr<void> Chain;
};

// One play of the chain: its callback may come before PlayCard returns, later, or never.
struct PlayStep {
    // Set by whichever comes first, the play's callback or the watcher that finds the play
    // dropped; the other one then does nothing.
    bool Over = false;
};

// Common end of the chain, reached after the last card or from Watch when a play was dropped.
void Close(const std::shared_ptr<ManyCardsPlay>& play, bool isDropped) {
    Player* side = play->Side;
    for (const CardHandle& handle : play->Cards)
        if (handle && handle->Target) handle->Target->IsMultiSelectAndPlay = false;
    if (isDropped) {
        // The cards not played yet are still in the hand, maybe turned over and still selected.
        side->DeselectCard(true);
        // Starts at the dropped card itself, not after it: with Next at 2 the loop begins at index
        // 1. Cards before that have already had their play.
        for (std::size_t i = play->Next == 0 ? 0 : play->Next - 1; i < play->Cards.size(); ++i) {
            Card* card = play->Cards[i] ? play->Cards[i]->Target : nullptr;
            // Earlier plays may have moved a card or changed its side, so only those still in this
            // side's hand are turned back.
            if (card && card->Owner == side && card->InPosition == ECardInPosition::Hand)
                card->CancelClickCardFunc(true);
        }
    }
    side->CancelClickCardFuncAll(true);
    // The unit is kept in a local across the deselection, then selected again so that its
    // selection starts afresh once the cards are let go.
    if (Unit* unit = side->SelectedUnit) {
        side->DeselectUnit(true);
        side->SelectUnit(unit);
    }
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_ShowGuideOfFastFlipCard, false);
    ClearDraggingNextFrame();
}

// A play that will never call back: the card is still in the hand and nothing of the play waits
// any more (no effects, no card cost, no cast-axis confirmation).
bool IsPlayDropped(Player* side, Card* card) {
    // A card that has left the hand or is turning over is not dropped: its play is under way and
    // the callback is still awaited.
    if (!card || card->Owner != side || card->InPosition != ECardInPosition::Hand || card->IsFlipping) return false;
    if (side->PlayerStateID == ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::PlayerWaitState)) return false;
    if (StateHas(side, &ItemConfigPlayerState::CanCostCard)) return false;
    // While the axis area holds this very card, the player has yet to confirm or cancel, so the
    // play still counts as waiting.
    UIRotateAxisArea* axis = UIRotateAxisArea::Instance;
    return !(axis && axis->Center && axis->NowCard == card);
}

// Looks at the play once per frame, queuing itself again until the callback has come or the play
// proves dropped.
void Watch(const std::shared_ptr<ManyCardsPlay>& play, const std::shared_ptr<PlayStep>& step, CardHandle card) {
    if (step->Over) return;
    if (IsPlayDropped(play->Side, card ? card->Target : nullptr)) {
        // Over is set before closing, so a callback arriving late cannot start the next card.
        step->Over = true;
        play->Chain.reset();
        Close(play, true);
        return;
    }
    TimerManager::Instance().SetNextFrameAndForget([play, step, card] { Watch(play, step, card); }, true);
}

void PlayAll(const std::shared_ptr<ManyCardsPlay>& play) {
    // The char is a mere token; what matters is who still holds the pointer.
    play->Chain = std::make_shared<char>();
    RunStepsInOrder(
        play->Chain,
        [play](std::size_t index, std::function<void()> next) {
            // Returning false reports that no card is left.
            if (index >= play->Cards.size()) return false;
            play->Next = index + 1;
            CardHandle handle = play->Cards[index];
            Card* card = handle ? handle->Target : nullptr;
            HexCell* cell = play->Cell ? play->Cell->Target : nullptr;
            // A card or cell that has gone meanwhile is passed over, and the chain moves on at
            // once.
            if (!card || !cell) {
                next();
                return true;
            }
            auto step = std::make_shared<PlayStep>();
            play->Side->PlayCard(
                card, cell,
                [step, next = std::move(next)](bool) {
                    // The result is ignored: a play that failed still lets the next card have its
                    // turn.
                    if (step->Over) return;
                    step->Over = true;
                    next();
                },
                nullptr);
            // PlayCard may already have called back by now, in which case there is nothing to
            // watch.
            if (!step->Over)
                TimerManager::Instance().SetNextFrameAndForget([play, step, handle] { Watch(play, step, handle); },
                                                               true);
            return true;
        },
        [play] { Close(play, false); });
}

}  // namespace

// Asks each cell with playing and messages turned off, so refreshing the markers has no other
// effect than showing them.
void Card::RefreshAllCellsToWhetherCanPlayAtIt() {
    auto& cells = CellManager::Instance();
    if (!cells.AllCells) return;
    for (auto& [coordinates, cell] : *cells.AllCells)
        if (cell) cell->ShowCanPlayAtThisCell(CheckCardCostAndCanPlayAtTargetCell(cell, false, nullptr, nullptr, false));
}

void Card::OnPointerBeginDrag(platform::GameObject*, platform::Vector2 pos, int) {
    if (!CanDrag(*this)) return;
    IsDrag = false;
    IsDragingCard = false;
    BeginDragPos = pos;
    Owner->IsOpenMultiSelectCardMode = false;
}

void Card::OnPointerDrag(platform::GameObject*, platform::Vector2 pos, int) {
    // Once the drag has begun, further moves are ignored, so the direction at that moment decides
    // the multi-select mode until the release.
    if (!CanDrag(*this) || IsDrag) return;
    const platform::Vector2 move = pos - BeginDragPos;
    // Compares squared lengths, and also keeps the division below away from zero.
    if (move.x * move.x + move.y * move.y <= 1) return;
    IsDrag = true;
    IsDragingCard = true;
    // The angle to the rightward axis: 0 is right, 90 straight up or down, 180 left. A move of
    // (-3, 1) gives about 161.6, which is 18.4 from the left, so a limit of 20 opens the
    // multi-select.
    const float angle = std::acos(move.x / std::sqrt(move.x * move.x + move.y * move.y)) * 180 / std::numbers::pi_v<float>;
    const float limit = ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::MultiSelectCardsAngle);
    Owner->IsOpenMultiSelectCardMode = angle <= limit || 180 - angle <= limit;
}

void Card::OnPointerEndDrag(platform::GameObject*, platform::Vector2, int) {
    if (!CanDrag(*this)) return;
    Owner->IsOpenMultiSelectCardMode = false;
    // A release that plays nothing cancels the selection; a press that never became a drag is left
    // alone.
    if (IsDrag && !PlayManyCards()) CancelSelectingManually(false);
}

bool Card::PlayManyCards() {
    Player* side = Owner;
    HexCell* cell = MouseManager::Instance().RaycastFirstCell();
    if (!side || !cell || !cell->IsPointerHoveringThisCell || !cell->IsCanPlayCardAtThisCell() ||
        !StateHas(side, &ItemConfigPlayerState::IsSelectingCard))
        return false;
    // With one card there is no chain to run: this card is played directly and the drag flag is
    // cleared here instead of in Close.
    if (side->SelectedCardInHand.size() <= 1) {
        side->PlayCard(this, cell, nullptr, nullptr);
        ClearDraggingNextFrame();
        return true;
    }
    auto play = std::make_shared<ManyCardsPlay>();
    play->Side = side;
    play->Cell = cell->Pointer;
    // Selecting A, B, C queues C, B, A. Handles are copied because the side's selection can change
    // while the cards are played.
    for (auto it = side->SelectedCardInHand.rbegin(); it != side->SelectedCardInHand.rend(); ++it) {
        (*it)->IsMultiSelectAndPlay = true;
        play->Cards.push_back((*it)->Pointer);
    }
    PlayAll(play);
    return true;
}

void Card::StartShowMouseLine() {
    (void)ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::IsShowMouseLineWhileSelectingCardInHand);
}

void Card::HideMouseLine() {
    (void)ConfigGlobalSetting::ValueOf(&ItemConfigGlobalSetting::IsShowMouseLineWhileSelectingCardInHand);
}
