#pragma once
// The pooled card object that shows a card instance.
#include "core/BaseGO.h"

#include <functional>
#include <memory>
#include <string>

#include "cards/ECardInPosition.h"
#include "platform/engine/WorldState.h"

class ItemConfigCard;
class OneCard;
namespace platform {
class Image;
class RectTransform;
}  // namespace platform

class Card : public BaseGO<Card> {
public:
    // An extra image whose rectangle also counts as the card for pointer tests; may be none.
    platform::Image* AdditionalClickArea = nullptr;
    // The card instance shown, its row (may be none) and the card background, whose position, size
    // and scale place the keyword columns beside the card.
    std::shared_ptr<OneCard> ThisOneCard;
    std::shared_ptr<ItemConfigCard> ConfigLine;
    platform::RectTransform* BG = nullptr;

    // The damage the card is predicted to deal for a base damage (the card texts' "[D:n]"). Until
    // the deck's damage chain exists a card predicts its base damage.
    virtual int PredictDamage(int originalDamage) const { return originalDamage; }

    // Set when a right-button press cancelled a card selection, so that its release does not also
    // open the unit panel; cleared in the frame after the release.
    static inline bool& IsDoNotShowUnitPanelNext = platform::WorldState::Static(false);

    // ---- called by the sides' turn hooks; the deck rules give them their bodies ----
    ECardInPosition InPosition = ECardInPosition::Unknown;
    // Runs the card's in-hand effects listed for that phase, then `finishCallback`.
    void TriggerCardIsInTurnPhaseEffect(const std::string& phaseId, float efficiency,
                                        std::function<void()> finishCallback);
};
