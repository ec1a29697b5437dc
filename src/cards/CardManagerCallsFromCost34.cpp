// Cards flying into the card-cost panel and back. Until the animated moves come, a card reaches its
// container after the panel's move time and goes back to its hand slot at once.
#include "battle/Player.h"
#include "cards/Card.h"
#include "cards/CardManager.h"
#include "cards/UIPanelCardCost.h"
#include "platform/tween/Tween.h"
#include "cards/PlayCardValues.h"
#include "data/MyFloat.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIBtn.h"

void CardManager::MoveCardInHandToPanelCardCost(Player*, Card* card) {
    UIPanelCardCost* panel = UIPanelCardCost::Get();
    UIBtn* container = panel && card ? panel->OccupyContainer(card) : nullptr;
    if (!container) return;
    card->SetCardInteractable(false);
    card->SetCardRayCaster(false);
    auto settings = ConfigGlobalSetting::GetConfig();
    const float duration = settings ? FloatOrZero(settings->HandMoveToPanelCardCostDuration) : 0.0f;
    platform::Weak<Card> flying(card);
    platform::Weak<UIBtn> target(container);
    platform::Tween::DelayedCall(duration, [flying, target] {
        Card* arrived = flying.Get();
        UIPanelCardCost* costPanel = UIPanelCardCost::Get();
        if (!arrived || !costPanel) return;
        if (UIBtn* slot = target.Get(); slot && arrived->BG && !arrived->IsInteractable) arrived->BG->transform()->SetPosition(slot->transform()->position());
        costPanel->AllCardsArrival(arrived);
    });
}

void CardManager::MoveCardBackToHand(Player*, Card* card, float) {
    if (card) card->RefreshToOrigin();
}
