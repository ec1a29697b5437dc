#pragma once
// A side in battle.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/EPlayerOwnership.h"
#include "data/records/Profession.h"
#include "units/Durable.h"

class Card;
class ItemConfigPlayerState;

class Player {
public:
    virtual ~Player() = default;

    EPlayerOwnership PlayerOwnership = EPlayerOwnership::Player;
    // The side's card objects in hand, in hand order.
    std::vector<Card*> Hand;
    // The side's professions in order.
    std::vector<std::shared_ptr<Profession>> ProfessionList;
    // Current health and its maximum.
    Durable Health;
    int ExtraLongBandwidthLimit = 0;
    // Display name of the side.
    std::string PlayerName;
    // The side's current player state row, which says what it may do now; none before it has one.
    std::shared_ptr<ItemConfigPlayerState> State;
    std::shared_ptr<ItemConfigPlayerState> GetState() const { return State; }
    // Drops the current card selection.
    virtual void DeselectCard(bool isInstantlyFlipBack) { (void)isInstantlyFlipBack; }
    // Short plus long bandwidth.
    virtual int GetAllBandwidth() const { return 0; }
    // Raises a world-enhancement event (an event name's text) on this side's own world enhancements;
    // the callback runs once the triggered chain completes. No world enhancements exist yet.
    virtual void TriggerWorldEnhancementToSelfOnly(const std::string& eventName, std::function<void()> callback) {
        (void)eventName;
        if (callback) callback();
    }
};
