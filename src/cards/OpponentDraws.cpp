// The opponent's draws: no draw-pile widgets; the card joins its hand and a card flies from its
// bandwidth display to the intention list. It has no discard step of its own.
#include "battle/Opponent.h"
#include "cards/CardManager.h"
#include "cards/UIOpponentIntention.h"
#include "platform/engine/Random.h"

void Opponent::PlayDrawCardAnim(std::shared_ptr<OneCard> oneCard, const std::string&,
                                std::function<void()> finishCall) {
    AddCardToHand(oneCard, std::move(finishCall));
    CardManager::Instance().CreateAtAAndMoveToB(this, std::move(oneCard), BandwidthContent,
                                                UIOpponentIntention::Instance().CenterNode);
}

// Any card of the pool, with equal chances; the exclusions are not the opponent's concern.
void Opponent::SelectOneCard(std::vector<std::shared_ptr<OneCard>> pool,
                             std::function<void(std::shared_ptr<OneCard>)> finishCall,
                             std::vector<MyStringPtr>, std::vector<MyStringPtr>) {
    std::shared_ptr<OneCard> chosen;
    if (!pool.empty())
        chosen = pool[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(pool.size())))];
    if (finishCall) finishCall(chosen);
}

void Opponent::StartDiscardPhase(bool, float) {}
