// Choosing hand cards: a press selects (or discards, pays or exhausts) a card, a selected card blinks
// and waits on the cancel stack, and cancelling puts everything back and flips the cards back.
#include <algorithm>

#include "battle/Player.h"
#include "battlefield/CellManager.h"
#include "battlefield/HexCell.h"
#include "cards/Card.h"
#include "cards/UIBtnFlipMode.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/TimerManager.h"
#include "core/Util.h"
#include "data/ConfigManager.h"
#include "data/MyValue.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "input/CancelKeyManager.h"
#include "input/MouseManager.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "presentation/CameraController.h"
#include "save/UserData.h"

namespace {

// Removing a cancel action passes a freshly built one, so the card and this name are what it
// shares with the stored action; both sides must use the same text.
constexpr const char* CancelMethod = "OnCancelClick";

// Bound to the card's current life, so a card gone back to its pool cancels nothing.
CancelAction CancelActionOf(Card* card) {
    return CancelAction(card, CancelMethod, [handle = card->Pointer] {
        if (handle && handle->Target) handle->Target->OnCancelClick();
    });
}

// Takes a pointer to the flag so one helper can read whichever permission a caller needs; no side
// or no state counts as not permitted.
bool StateHas(const Player* side, MyBoolPtr ItemConfigPlayerState::*flag) {
    auto state = side ? side->GetState() : nullptr;
    return state && ValueOr((*state).*flag);
}

void PlaySound(const std::shared_ptr<SFXPlayer>& sfx) {
    if (sfx) sfx->Play(platform::Vector3{});
}

void StopSound(const std::shared_ptr<SFXPlayer>& sfx) {
    if (sfx) sfx->Stop(nullptr);
}

}  // namespace

// ---- the card's side ----

void Card::OnPointerDown(platform::GameObject*, platform::PointerEventData*) {
    // In flip mode a press on a hand card stands for a right click. The current selection is
    // dropped first, with an instant flip back, and the return keeps the card from also being
    // selected.
    if (UIBtnFlipMode::IsInFlipModeNow() && InPosition == ECardInPosition::Hand) {
        if (Owner) Owner->DeselectCard(true);
        OnRightClick();
        return;
    }
    OnClick();
}

void Card::OnClick() {
    if (InPosition != ECardInPosition::Hand || !Owner) return;
    // Held in a local so that the later checks ask the same side, even if a step below changes
    // Owner.
    Player* side = Owner;
    if (StateHas(side, &ItemConfigPlayerState::CanSelectCard)) {
        if (ConfigLine) PlaySound(ConfigLine->SelectingSFX);
        OnReadyToSelect(true);
    } else if (StateHas(side, &ItemConfigPlayerState::IsSelectingCard) && side->IsSelectCard(nullptr) &&
               !side->IsSelectCard(this)) {
        // Another card replaces the current selection. The loop runs over a copy because
        // cancelling one card empties SelectedCardInHand. OnReadyToSelect then tests CanSelectCard
        // again, so the switch succeeds only if the cancel led to a state that allows selecting.
        const std::vector<Card*> selected = side->SelectedCardInHand;
        for (Card* card : selected) card->CancelSelectingManually(false);
        if (ConfigLine) PlaySound(ConfigLine->SelectingSFX);
        OnReadyToSelect(true);
    }
    // Each flag is read from the state the steps above left.
    if (StateHas(side, &ItemConfigPlayerState::CanDiscardCard)) side->DiscardCard(this, false, nullptr);
    if (StateHas(side, &ItemConfigPlayerState::CanCostCard)) side->CostThisCard(this);
    if (StateHas(side, &ItemConfigPlayerState::CanExhaustCard)) side->ExhaustCardFromHand(this, nullptr, false);
}

void Card::OnReadyToSelect(bool isShowPlayCell) {
    if (!StateHas(Owner, &ItemConfigPlayerState::CanSelectCard)) return;
    // A card clicked again while selected stays selected once: twice in the list, one cell click
    // would play it twice.
    if (Owner->IsSelectCard(this)) {
        if (isShowPlayCell) RefreshAllCellsToWhetherCanPlayAtIt();
        return;
    }
    Owner->SelectCard(this);
    if (IsAimedFromTheHand()) ZoomOut(false);
    // A frame later, so the press that selected the card is not taken as a cancel.
    TimerManager::Instance().SetNextFrameAndForget(
        [handle = Pointer] {
            if (!handle || !handle->Target) return;
            // Clears the mark an earlier OnCancelClick may have left, so it does not carry over
            // into this selection.
            Card::IsDoNotShowUnitPanelNext = false;
            CancelKeyManager::Instance().AddCancelAction(CancelActionOf(handle->Target));
        },
        true);
    if (RankConfigLine && ValueOr(RankConfigLine->IsHandSelectingAlphaBlink)) StartBlinkVFX();
    StartShowMouseLine();
    if (isShowPlayCell) RefreshAllCellsToWhetherCanPlayAtIt();
}

void Card::StartBlinkVFX() {
    // A tween that is still set means the card already blinks, so a second one is not stacked on
    // the same image.
    if (BlinkTweener || !BGImage || !RankConfigLine) return;
    platform::Color colour = BGImage->color();
    // Starts from full opacity, so the yoyo runs between 1 and the rank's blink alpha whatever
    // alpha the image had before.
    colour.a = 1;
    BGImage->SetColor(colour);
    BlinkTweener = platform::Tween::Fade(BGImage, ValueOr(RankConfigLine->HandSelectingBlinkAlpha),
                                         ValueOr(RankConfigLine->HandSelectingBlinkDuration))
                       .SetEase(platform::Ease::InOutSine)
                       .SetLoops(-1, platform::LoopType::Yoyo);
}

void Card::StopBlinkVFX() {
    if (BlinkTweener) BlinkTweener.Kill();
    // The handle must be emptied as well, since StartBlinkVFX returns early while it is set and
    // the card would not blink on its next selection.
    BlinkTweener = {};
}

// Runs as the callback of the stored cancel action. Cancels started from code go through
// CancelSelectingManually instead, which takes the action off the stack itself and plays no cancel
// sound.
void Card::OnCancelClick() {
    HexCell* cell = MouseManager::Instance().RaycastFirstCell();
    // The right click that cancels must not also open the unit panel of the cell it is over.
    if (cell && cell->IsCanShowPanelUnitInfo()) IsDoNotShowUnitPanelNext = true;
    // Fetched before cancelling, so a ConfigLine that changes on the way does not change which
    // sound is played.
    std::shared_ptr<SFXPlayer> cancelSound = ConfigLine ? ConfigLine->CancelSelectSFX : nullptr;
    CancelClickCard(false);
    PlaySound(cancelSound);
}

void Card::CancelSelectingManually(bool isInstantlyFlipBack) {
    CancelKeyManager::Instance().RemoveCancelAction(CancelActionOf(this));
    CancelClickCard(isInstantlyFlipBack);
}

// Cancels the side's whole selection, not just this card, because the finish step goes through
// CancelClickCardFuncAll. A card that is not interactable, not in the hand or without an owner
// changes nothing.
void Card::CancelClickCard(bool isInstantlyFlipBack) {
    if (!IsInteractable || InPosition != ECardInPosition::Hand || !Owner) return;
    Player* side = Owner;
    side->EnableRotateSelectorAxis(false);
    // The state changes at once, even when the rest has to wait for individual effects to be
    // cancelled. OnClick relies on this when it switches from one card to another.
    if (auto state = side->GetState(); state && Util::IsValid(state->DeselectCardToState))
        side->ChangePlayerState(MyString::ToText(state->DeselectCardToState));
    // The finish step may be handed to CancelIndividualEffects, so it reaches the card through its
    // handle and copes with one that is gone by then.
    auto finish = [side, handle = Pointer, isInstantlyFlipBack] {
        side->CancelClickCardFuncAll(isInstantlyFlipBack);
        Card::IsDragingCard = false;
        if (handle && handle->Target) handle->Target->HideMouseLine();
        auto& cells = CellManager::Instance();
        if (cells.AllCells)
            for (auto& [coordinates, cell] : *cells.AllCells)
                if (cell) cell->HideCanPlayAtThisCell();
        cells.RemoveAllSelectorSelectArea();
        // Sent last, so listeners find the selection already empty and the cell highlights hidden.
        // The card argument is null if the card's life has ended.
        GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerCancelSelectingCard, side,
                                                 handle ? handle->Target : nullptr);
    };
    if (IsExecutingIndividualCardEffects)
        CancelIndividualEffects(finish);
    else
        finish();
}

// Per-card part of a cancel: leave the list, stop blinking, flip back. The selecting sound goes on
// until the flip reports its end, and is captured beforehand so the one stopped belongs to the row
// shown before the flip.
void Card::CancelClickCardFunc(bool isInstantlyFlipBack) {
    if (Owner) Owner->DeselectCard(this);
    StopBlinkVFX();
    std::shared_ptr<SFXPlayer> selecting = ConfigLine ? ConfigLine->SelectingSFX : nullptr;
    FlipCardBack(isInstantlyFlipBack, [selecting] { StopSound(selecting); });
    IsDrag = false;
}

// ---- the side's selection ----

bool Player::IsSelectCard(Card* card) {
    // A null card asks whether anything is selected at all; the key handlers and OnClick use it
    // that way.
    if (!card) return !SelectedCardInHand.empty();
    return std::find(SelectedCardInHand.begin(), SelectedCardInHand.end(), card) != SelectedCardInHand.end();
}

Card* Player::GetFirstSelectedCard() const {
    return SelectedCardInHand.empty() ? nullptr : SelectedCardInHand.front();
}

bool Player::IsMultiSelectAndPlayCards() const {
    return std::any_of(SelectedCardInHand.begin(), SelectedCardInHand.end(),
                       [](const Card* card) { return card && card->IsMultiSelectAndPlay; });
}

void Player::SelectCard(Card* card) {
    if (!card) return;
    // Must come before the state change below, because IsSelectingUnit is read from the state
    // being left.
    if (StateHas(this, &ItemConfigPlayerState::IsSelectingUnit) && SelectedUnit) DeselectUnit(false);
    if (State) ChangePlayerState(MyString::ToText(State->SelectCardToState));
    SelectedCardInHand.push_back(card);
    EnableRotateSelectorAxis(true);
    // The hovered cell redraws its predictions for the new card once this frame's input is done.
    if (HexCell* hovered = MouseManager::Instance().RaycastFirstCell()) {
        // Leaving now and entering again next frame forces the redraw even though the pointer has
        // not moved.
        hovered->OnMouseExitCell();
        TimerManager::Instance().SetNextFrameAndForget([handle = hovered->Pointer] {
            if (handle && handle->Target) handle->Target->OnMouseEnterCell();
        });
    }
    CameraController* camera = CameraController::Instance();
    if (camera) camera->OnSelectCard();
    // A card that is turning over is aimed as what it turns into.
    std::shared_ptr<ItemConfigCardType> type = card->TypeConfigLine;
    if (card->IsFlipping && card->ConfigLine && Util::IsValid(card->ConfigLine->FlipToCard)) {
        auto& config = ConfigManager::Instance();
        if (auto target = config.GetConfig<ConfigCard>()->GetItem(MyString::ToText(card->ConfigLine->FlipToCard)))
            type = config.GetConfig<ConfigCardType>()->GetItem(MyString::ToText(target->Type));
    }
    if (camera && type && ValueOr(type->IsFocusCameraOnBaseLine) && UserData::Data && UserData::Data->IsFocusCamera)
        camera->MoveCameraToCenterOfBaseLine(false);
}

// The overloads differ in effect: with a bool, every selected card is cancelled and flipped back;
// with a card, that card is merely taken off the list.
void Player::DeselectCard(bool isInstantlyFlipBack) {
    if (!StateHas(this, &ItemConfigPlayerState::IsSelectingCard) || SelectedCardInHand.empty()) return;
    // The first cancel empties the list, hence the copy. The remaining cards still need their own
    // call, since each has its own action on the cancel stack.
    const std::vector<Card*> selected = SelectedCardInHand;
    for (Card* card : selected) card->CancelSelectingManually(isInstantlyFlipBack);
}

void Player::DeselectCard(Card* card) {
    std::erase(SelectedCardInHand, card);
}

void Player::DeselectAllCards() {
    SelectedCardInHand.clear();
}

void Player::CancelClickCardFuncAll(bool isInstantFlip) {
    // CancelClickCardFunc erases its card from SelectedCardInHand, which would invalidate a loop
    // over the list itself.
    const std::vector<Card*> selected = SelectedCardInHand;
    for (Card* card : selected)
        if (card && !card->IsMultiSelectAndPlay) card->CancelClickCardFunc(isInstantFlip);
    // Cards with IsMultiSelectAndPlay were skipped above and are still in the list, so this is
    // what removes them.
    DeselectAllCards();
}
