// The neutral side's draws join its hand without any flight; it never picks from its draw pile and
// has no discard step.
#include "battle/Neutral.h"

void Neutral::PlayDrawCardAnim(std::shared_ptr<OneCard> oneCard, const std::string&,
                               std::function<void()> finishCall) {
    AddCardToHand(std::move(oneCard), std::move(finishCall));
}

void Neutral::SelectOneCard(std::vector<std::shared_ptr<OneCard>>,
                            std::function<void(std::shared_ptr<OneCard>)> finishCall,
                            std::vector<MyStringPtr>, std::vector<MyStringPtr>) {
    if (finishCall) finishCall(nullptr);
}

void Neutral::StartDiscardPhase(bool, float) {}
