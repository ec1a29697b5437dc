// The card's own event effects; until the card rules land they complete at once.
#include "cards/Card.h"

void Card::TriggerCardIsDrawnEffects(float, std::function<void()> finishCallback) {
    if (finishCallback) finishCallback();
}

void Card::TriggerCardIsDiscardedManuallyEffects(float, std::function<void()> finishCallback) {
    if (finishCallback) finishCallback();
}

void Card::TriggerCardIsExhaustedEffects(float, std::function<void()> finishCallback) {
    if (finishCallback) finishCallback();
}

void Card::TriggerCardExhaustedWorldEnhancementEvent(std::function<void()> finishCall) {
    if (finishCall) finishCall();
}

void Card::TriggerCardIsInTurnPhaseEffect(const std::string&, float, std::function<void()> finishCallback) {
    if (finishCallback) finishCallback();
}
