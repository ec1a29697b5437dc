// Flipping a card to its back side (its flip target) and back, one card or the whole hand.
#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/Player.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/UIBtnFlipMode.h"
#include "core/TimerManager.h"
#include "data/ConfigManager.h"
#include "data/cells/SFXPlayer.h"
#include "data/records/OneCard.h"
#include "data/tables/BattleTables.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "input/MouseManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Image.h"
#include "save/UserData.h"
#include "starmap/StarNodeManager.h"
#include "ui/UIManager.h"

namespace {

// The guide galaxy keeps flipping closed until its lesson comes.
bool IsFlipAllowed() {
    // Outside the guide galaxy the first test already settles it; the battle is asked only inside
    // it.
    return !StarNodeManager::Instance().IsInGuideGalaxy || BattleManager::Instance().IsCanFlipCardInGuide();
}

// Only cards whose back side may join a multi-card play flip together.
bool IsMultiFlipCard(const Card& card) {
    if (!UserData::Data || !UserData::Data->IsMultiFlip || !card.ConfigLine) return false;
    auto setting = ConfigGlobalSetting::GetConfig();
    return setting && setting->IsCanMultiSelectCards(MyString::ToText(card.ConfigLine->FlipToCard)) &&
           IsFlipAllowed();
}

// Adds a card at most once and at the end, so the first selected card stays in front;
// TryMultiFlipOnHover judges the selection by that one.
void AddToSelection(Player& side, Card* card) {
    auto& selected = side.SelectedCardInHand;
    if (std::find(selected.begin(), selected.end(), card) == selected.end()) selected.push_back(card);
}

// The flip keys work only in a calm hand: nothing selected, nothing over the end-turn button.
bool CanUseFlipKeys(Player& side) {
    auto state = side.GetState();
    return side.IsMainPlayer() && UIManager::Instance().IsCanHoverBtnEndTurn() && side.SelectedCardInHand.empty() &&
           state && MyBool::ToBool(state->CanSelectCard);
}
}  // namespace

// An empty result means the card can't be flipped now, whether for lack of card data, a closed
// guide or no target. FlipCard relies on this.
std::string Card::GetFlipToCard() const {
    if (!IsFlipAllowed() || !ThisOneCard) return {};
    return ThisOneCard->GetOverrideFlipToCard();
}

// The owner's state decides. While a cost can be paid the click is ignored; in a flip state a
// front-facing card turns at once and one on its back stays. In other states something must be
// selected first, and a selected card already on its back is left alone.
void Card::OnRightClick() {
    if (!IsInteractable || InPosition != ECardInPosition::Hand || !Owner) return;
    auto state = Owner->GetState();
    if (!state || MyBool::ToBool(state->CanCostCard)) return;
    if (MyBool::ToBool(state->CanFlipCard)) {
        if (CardFace == ECardFace::Front) TryFlipCard();
        return;
    }
    if (Owner->SelectedCardInHand.empty()) {
        UIManager::Instance().ShowMessage("Card|Can_Not_Flip_Card_Yet", 0.5f);
        return;
    }
    if (Owner->IsSelectCard(this) && CardFace == ECardFace::Back) return;
    // The delayed call keeps the card's handle and looks the card up again, so a card that goes
    // within the 0.01 seconds is skipped.
    std::shared_ptr<MonoPointer<Card>> self = Pointer;
    TimerManager::Instance().SetTimerAndForget(0.01f, [self] {
        if (Card* card = self ? self->Target : nullptr) card->TryFlipCard();
    });
}

void Card::TryFlipCard() {
    // Kept before the flip because FlipCard may already have put the back side's data in place
    // when it returns; the sound belongs to the face that was turned away.
    std::shared_ptr<ItemConfigCard> shown = ConfigLine;
    if (!FlipCard()) {
        UIManager::Instance().ShowMessage("Card|Card_Is_Not_Flipable", 0.5f);
        return;
    }
    if (shown && shown->FlipSFX) shown->FlipSFX->Play(gameObject());
    OnReadyToSelect(false);
}

void Card::SetFlipTarget(const std::string& id) {
    SetCardProperties(id);
    SetCard(id, true);
}

// True means that the flip has started, not that it has ended: for the main player the data
// changes during the animation. `CardFace` turns to Back at once, so a second call in the meantime
// returns false.
bool Card::FlipCard() {
    const std::string target = GetFlipToCard();
    if (CardFace == ECardFace::Back || target.empty() || !ConfigLine) return false;
    CardFace = ECardFace::Back;
    IsFlipping = true;
    // The id, the four counters and the background material are saved before SetFlipTarget loads
    // the other side; FlipCardBack restores the front from them.
    OriginalIDBeforeFlipped = ConfigLine->ID;
    FlipIsExhaust = ExhaustCounter;
    FlipIsNihility = NihilityCounter;
    FlipIsAnnihilation = AnnihilationCounter;
    FlipIsSacrifice = SacrificeCounter;
    FlipMat = BGImage ? BGImage->material() : std::string();
    // Cards of the other side, or of none, change at once without animation or keyword display.
    if (!Owner || !Owner->IsMainPlayer()) {
        SetFlipTarget(target);
        IsFlipping = false;
        return true;
    }
    ShowCardKeywords(false);
    std::shared_ptr<MonoPointer<Card>> self = Pointer;
    auto alive = [self]() -> Card* { return self ? self->Target : nullptr; };
    // The data is swapped while the face is edge-on, so the change isn't seen. Both callbacks look
    // the card up again, since it may go during the animation.
    CardManager::Instance().FlipCardAnim(
        Owner, this,
        [alive, target](float) {
            if (Card* card = alive()) card->SetFlipTarget(target);
        },
        [alive] {
            Card* card = alive();
            if (!card) return;
            card->IsFlipping = false;
            card->ShowCardKeywords(true);
            card->RefreshAllCellsToWhetherCanPlayAtIt();
        });
    return true;
}

// `finishCall` runs on each path: at once when there is nothing to turn back or the flip is
// instant, otherwise after the animation. The return value tells whether a flip back took place or
// began.
bool Card::FlipCardBack(bool isInstantly, std::function<void()> finishCall) {
    if (CardFace != ECardFace::Back || OriginalIDBeforeFlipped.empty()) {
        if (finishCall) finishCall();
        return false;
    }
    const bool isHuman = Owner && Owner->IsMainPlayer();
    IsFlipping = true;
    if (isHuman) ShowCardKeywords(false);
    // Shared by the instant and the animated path. Clearing the saved id at the end marks the card
    // as restored, so a later FlipCardBack stops at its first check until FlipCard saves an id
    // again.
    auto turnBack = [](Card& card) {
        card.ExhaustCounter = card.FlipIsExhaust;
        card.NihilityCounter = card.FlipIsNihility;
        card.AnnihilationCounter = card.FlipIsAnnihilation;
        card.SacrificeCounter = card.FlipIsSacrifice;
        const std::string id = card.OriginalIDBeforeFlipped;
        card.SetCard(id, true);
        card.OriginalIDBeforeFlipped.clear();
        card.ChangeCardBGMaterial(card.FlipMat);
    };
    if (isInstantly) {
        CardFace = ECardFace::Front;
        turnBack(*this);
        IsFlipping = false;
        if (isHuman) Owner->MakePointerHoverCardZoomInAndOtherZoomOut();
        if (finishCall) finishCall();
        return true;
    }
    // Played before the data changes, so the sound is that of the back side being left.
    if (ConfigLine && ConfigLine->FlipBackSFX) ConfigLine->FlipBackSFX->Play(gameObject());
    std::shared_ptr<MonoPointer<Card>> self = Pointer;
    auto alive = [self]() -> Card* { return self ? self->Target : nullptr; };
    CardManager::Instance().FlipCardAnim(
        Owner, this,
        [alive, turnBack](float) {
            if (Card* card = alive()) turnBack(*card);
        },
        [alive, isHuman, call = std::move(finishCall)] {
            // Only the card's own updates depend on it still existing; the callback below runs
            // either way, so a waiting caller isn't left hanging.
            if (Card* card = alive()) {
                card->IsFlipping = false;
                card->CardFace = ECardFace::Front;
                if (isHuman && card->Owner) card->Owner->MakePointerHoverCardZoomInAndOtherZoomOut();
            }
            if (call) call();
        });
    return true;
}

// True means that the hover was handled as part of a multi-card flip. This includes a card already
// selected, which is not flipped a second time.
bool Card::TryMultiFlipOnHover() {
    if (!Owner || InPosition != ECardInPosition::Hand || !IsMultiFlipCard(*this)) return false;
    auto& selected = Owner->SelectedCardInHand;
    if (selected.empty() || !Owner->IsOpenMultiSelectCardMode || !UIBtnFlipMode::IsInFlipModeNow()) return false;
    const Card* first = selected.front();
    auto setting = ConfigGlobalSetting::GetConfig();
    if (!first || !first->ThisOneCard || !setting->IsCanMultiSelectCards(first->ThisOneCard->ID)) return false;
    auto state = Owner->GetState();
    if (state && MyBool::ToBool(state->CanCostCard)) return false;
    if (std::find(selected.begin(), selected.end(), this) != selected.end()) return true;
    // The right click may only schedule the flip, so the card can join the selection while its
    // front is still showing.
    OnRightClick();
    ZoomIn();
    AddToSelection(*Owner, this);
    return true;
}

// ---- the side's flip keys ----
void Player::OnDownTheFlipHandKeyCode(int index) {
    // The index counts from zero: a hand of five accepts 0 to 4, and other values do nothing.
    if (!CanUseFlipKeys(*this) || index < 0 || index >= static_cast<int>(Hand.size())) return;
    Card* card = Hand[static_cast<size_t>(index)];
    if (!card) return;
    card->OnPointerEnter();
    card->OnRightClick();
}

void Player::OnDownTheFlipAllHandKeyCode() {
    if (!CanUseFlipKeys(*this)) return;
    // A copy is walked because the calls in the loop could change `Hand`, which would upset the
    // iteration.
    const std::vector<Card*> hand = Hand;
    for (Card* card : hand) {
        if (!card || !IsMultiFlipCard(*card)) continue;
        card->OnPointerEnter();
        card->OnRightClick();
        card->ZoomIn();
        AddToSelection(*this, card);
    }
}

void Player::MakePointerHoverCardZoomInAndOtherZoomOut() {
    platform::GameObject* top = MouseManager::HasInstance() ? MouseManager::Instance().RaycastFirstUI() : nullptr;
    // The topmost object hit may be a part of a card, so the card is searched for among its
    // parents. If none is found, each card in the hand gets the pointer exit.
    Card* hovered = top ? top->GetComponentInParent<Card>() : nullptr;
    if (hovered) hovered->OnPointerEnter();
    for (Card* card : Hand)
        if (card && card != hovered) card->OnPointerExit();
}
