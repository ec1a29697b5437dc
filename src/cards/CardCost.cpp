// Hand cards paid as a card's cost: the test, the whole-hand and chosen-cards routes inside a play,
// and the side's procedure that the card-cost panel and the end-of-turn discard share.
#include <algorithm>
#include <memory>
#include <utility>

#include "battle/Player.h"
#include "cards/Card.h"
#include "cards/PlayCardValues.h"
#include "cards/CardManager.h"
#include "cards/ECostCardMethod.h"
#include "cards/FinishCounter.h"
#include "cards/UIPanelCardCost.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "core/Util.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/records/OneCard.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "ui/UIManager.h"

namespace {

// The key under which the panel is looked up, shown and hidden; finding no panel under it selects
// the route without a choice.
const char* const kCardCostPanel = "PanelCardCost";
// The state a side is in while it pays; CancelCardCost leaves it by going back to the previous
// state.
const char* const kCardCostState = "main_playerstate_6";
constexpr int kWaitingSortingOrder = 1002;
constexpr int kChosenSortingOrder = 1004;

// The parse result is not tested, so DiscardHand is put in first as the value to fall back on.
ECostCardMethod MethodOf(const ItemConfigCard& row) {
    ECostCardMethod method = ECostCardMethod::DiscardHand;
    TryParseECostCardMethod(MyString::ToText(row.CardCostType), method);
    return method;
}

// The efficiency the paid cards give: 1, or their count, raised by every paid card of the named type.
float CostEfficiency(const ItemConfigCard& row, int countForEfficiency, const std::vector<Card*>& paid) {
    // With the count setting on and 3 cards paid, the start is 3. If the named type adds "Rank"
    // and two paid cards of it have bandwidth costs 1 and 2, the result is 3 + 1 + 2 = 6.
    float eff = MyBool::IsTrue(row.IsSetEfficiencyToCostCardCount) ? static_cast<float>(countForEfficiency) : 1.0f;
    const auto& add = row.AddEfficiencyIfCostSpecificTypeOfCard;
    // The list holds the card type and then the amount; with fewer than two entries there is no
    // bonus.
    if (add.size() < 2) return eff;
    const std::string type = MyString::ToText(add[0]);
    const std::string amount = MyString::ToText(add[1]);
    for (const Card* card : paid) {
        if (!card || !card->ConfigLine || MyString::ToText(card->ConfigLine->Type) != type) continue;
        if (amount == "Rank")
            eff += card->RankConfigLine ? static_cast<float>(MyInt::ToIntOrZero(card->RankConfigLine->BandwidthCost)) : 0.0f;
        else
            eff = Util::GetDeltaNumber(amount, eff);
    }
    return eff;
}

// The last hand cards, from the end backwards, passing over the card being played.
std::vector<Card*> LastHandCards(const Player& side, const Card* selectedCard, int count) {
    // For a hand of A, B, C, D with C being played, a count of 2 takes D and B. A short hand gives
    // fewer cards than asked.
    std::vector<Card*> taken;
    for (auto it = side.Hand.rbegin(); it != side.Hand.rend() && static_cast<int>(taken.size()) < count; ++it)
        if (*it != selectedCard) taken.push_back(*it);
    return taken;
}

}  // namespace

// ---- the card's test and routes ----

bool Card::CheckIfCardCostOK(bool& isNeedCardCost, bool& isAutoCostHand) {
    // Both outputs are reset first, so the early true below reads as "no card cost".
    isNeedCardCost = false;
    isAutoCostHand = false;
    if (!ConfigLine || MyString::ToText(ConfigLine->CardCostType).empty() || !Owner) return true;
    isNeedCardCost = true;
    const int count = MyInt::ToIntOrZero(ConfigLine->CardCostCount);
    if (count > 0) return Owner->CheckIfHandIsEnoughToCostCard(count);
    // A count of zero or less means the whole hand, which can be paid even when no other card is
    // left.
    isAutoCostHand = true;
    return true;
}

void Card::ShowNotEnoughCardCostMessage() const {
    if (!ConfigLine) return;
    const ECostCardMethod method = MethodOf(*ConfigLine);
    // The methods without a text of their own share the general "cost" message.
    const char* key = method == ECostCardMethod::ExhaustHand   ? "Battle|Not_Enough_Card_Cost_Count_Exhaust"
                      : method == ECostCardMethod::DiscardHand ? "Battle|Not_Enough_Card_Cost_Count_Discard"
                                                               : "Battle|Not_Enough_Card_Cost_Count_Cost";
    UIManager::Instance().ShowMessage(key, 0.5f, {MyInt::ToIntOrZero(ConfigLine->CardCostCount)});
}

// Needs Owner and ConfigLine to be set. Both routes work out an efficiency from the paid cards and
// end in the same `play` step.
void Card::PayCardCostThenPlay(HexCell* target, bool isAutoCostHand, std::function<void(bool)> finishCallback,
                               std::function<void(HexCell*)> individualEffectCreateCallback) {
    Player* side = Owner;
    auto row = ConfigLine;
    auto handle = Pointer;
    // May run long after this method has returned, so it reaches the card through its handle and
    // reports false when the card object is gone.
    auto play = [handle, target, finishCallback, individualEffectCreateCallback](float eff) {
        if (handle && handle->Target)
            handle->Target->PlayThisCardAtCellRotateOK(target, eff, finishCallback, individualEffectCreateCallback);
        else if (finishCallback)
            finishCallback(false);
    };
    const ECostCardMethod method = MethodOf(*row);
    if (!isAutoCostHand) {
        // Cancelling the choice drops the play without a callback.
        side->StartCardCost(this, MyInt::ToIntOrZero(row->CardCostCount), MyString::ToText(row->CardCostType), true,
                            [row, play](Player*, std::vector<Card*> paid, ECostCardMethod) {
                                play(CostEfficiency(*row, MyInt::ToIntOrZero(row->CardCostCount), paid));
                            });
        return;
    }
    // The whole hand pays, always sparing the card being played, whatever else is selected.
    std::vector<Card*> paid;
    // Collected before anything is paid, because paying takes cards out of the hand and the
    // efficiency depends on who was in it. A hand of five gives four paying cards.
    for (Card* card : side->Hand)
        if (card != this) paid.push_back(card);
    const float eff = CostEfficiency(*row, static_cast<int>(paid.size()), paid);
    switch (method) {
        // Discarding and exhausting go on over time, so the play is their callback; the two
        // methods that break out of the switch play straight away below.
        case ECostCardMethod::DiscardHand: side->DiscardAllHandExcept(this, true, [play, eff] { play(eff); }); return;
        case ECostCardMethod::ExhaustHand: side->ExhaustAllHandExcept(this, [play, eff] { play(eff); }, true); return;
        case ECostCardMethod::RedrawHandRandomly: side->RedrawAllHandExcept(this); break;
        case ECostCardMethod::CheckDiscard: side->DiscardAllHandExcept(this, false, nullptr); break;
    }
    play(eff);
}

// While waiting, the card drops its keyword boxes and hover state; ending the wait makes it
// interactable again and raises its sorting order, but does not bring those back.
void Card::SetWaitOtherCardCost(bool isActive) {
    IsInteractable = !isActive;
    if (isActive) {
        ShowCardKeywords(false);
        IsMouseHovering = false;
        SetCardSortingOrder(true, kWaitingSortingOrder);
    } else {
        SetCardSortingOrder(true, kChosenSortingOrder);
    }
}

// ---- the side's procedure ----

bool Player::CheckIfHandIsEnoughToCostCard(int count) {
    // The selected card cannot pay for itself, so a hand of four covers a cost of 3 with a
    // selection and 4 without. Several selected cards still take off only one.
    const int selected = SelectedCardInHand.empty() ? 0 : 1;
    return static_cast<int>(Hand.size()) - selected >= count;
}

bool Player::StartCardCost(Card* selectedCard, int count, const std::string& method, bool canCancel,
                           std::function<void(Player*, std::vector<Card*>, ECostCardMethod)> callback) {
    // On a hand that is too small nothing changes and the callback is not called; the caller
    // learns it from the false alone.
    if (!CheckIfHandIsEnoughToCostCard(count)) return false;
    auto& ui = UIManager::Instance();
    if (!ui.GetPanel(kCardCostPanel)) {
        // A game without the panel (a headless server) pays with the last hand cards, as a computer side does.
        ECostCardMethod parsed = ECostCardMethod::DiscardHand;
        TryParseECostCardMethod(method, parsed);
        auto cards = LastHandCards(*this, selectedCard, count);
        // Entered even without a choice to make, because FinishCardCost goes back to the previous
        // state and would otherwise leave the wrong one.
        ChangePlayerState(kCardCostState);
        FinishCardCost(cards, parsed, [this, cards, parsed, callback] {
            if (callback) callback(this, cards, parsed);
        });
        return true;
    }
    // A cost may be asked without a card being played, and then no card is put to waiting.
    if (selectedCard) selectedCard->SetWaitOtherCardCost(true);
    ui.ShowPanel(kCardCostPanel, false);
    if (auto* panel = UIPanelCardCost::Get()) panel->SetCardCost(count, this, method, canCancel, std::move(callback));
    ChangePlayerState(kCardCostState);
    return true;
}

// The list is taken by value, so it stays whole while the cards leave the hand.
void Player::FinishCardCost(std::vector<Card*> costCards, ECostCardMethod method, std::function<void()> finishCall) {
    // The panel is closed and the previous state restored before any card moves, so effects and
    // `finishCall` run outside the cost state.
    CancelCardCost();
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerFinishCostCard, this, costCards,
                                             method);
    // Without cards nobody would report to the counter, so the end is called here.
    if (costCards.empty()) {
        if (finishCall) finishCall();
        return;
    }
    switch (method) {
        case ECostCardMethod::DiscardHand: {
            // The counter takes over `finishCall` and runs it after the last card has reported,
            // which is why this case returns instead of reaching the call at the bottom.
            auto done = MakeFinishCounter(costCards.size(), std::move(finishCall));
            for (Card* card : costCards) DiscardCard(card, true, done);
            return;
        }
        case ECostCardMethod::ExhaustHand: {
            auto done = MakeFinishCounter(costCards.size(), std::move(finishCall));
            for (Card* card : costCards) ExhaustCardDirectly(card, done, true);
            return;
        }
        // Moving to the draw pile reports nothing back, so this case and the next fall through to
        // the direct call below.
        case ECostCardMethod::RedrawHandRandomly:
            for (Card* card : costCards) MoveCardInHandToDrawPile(card);
            break;
        case ECostCardMethod::CheckDiscard:
            for (Card* card : costCards) DiscardCard(card, false, nullptr);
            break;
    }
    if (finishCall) finishCall();
}

// Serves a finished payment as well as an abandoned one. The first selected card is taken as the
// one that was waiting.
void Player::CancelCardCost() {
    if (!SelectedCardInHand.empty() && SelectedCardInHand.front()) {
        SelectedCardInHand.front()->SetWaitOtherCardCost(false);
        MakeOtherCardsInHandZoomOut(SelectedCardInHand.front());
    } else {
        MakeAllCardsInHandZoomOut();
    }
    auto& ui = UIManager::Instance();
    // The route without a panel passes here too, hence the test.
    if (ui.GetPanel(kCardCostPanel)) ui.HidePanel(kCardCostPanel);
    ChangePlayerToLastState();
}

void Player::CostThisCard(Card* card) {
    CardManager::Instance().MoveCardInHandToPanelCardCost(this, card);
}

void Player::CancelCostThisCard(Card* card) {
    auto settings = ConfigGlobalSetting::GetConfig();
    // Without the settings the card goes back with a duration of 0.
    const float duration = settings ? FloatOrZero(settings->HandMoveToPanelCardCostDuration) : 0.0f;
    CardManager::Instance().MoveCardBackToHand(this, card, duration);
}

void Player::MakeOtherCardsInHandZoomOut(Card* card) {
    // The full pointer exit, so the hand-hover flag the camera reads is cleared too.
    for (Card* other : Hand)
        if (other && other != card) other->OnPointerExit();
}

void Player::MakeAllCardsInHandZoomOut() {
    // No hand card equals null, so none is spared.
    MakeOtherCardsInHandZoomOut(nullptr);
}
