#pragma once
// A side in battle: the human side, the computer opponent or the neutral side. The battle half
// (model, check-in, states, bandwidth, professions, units) lives in src/battle; the card half in
// src/cards.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/records/EPlayerOwnership.h"
#include "data/records/Profession.h"
#include "units/Durable.h"

class Card;
class ItemConfigPlayerState;
namespace platform {
class RectTransform;
}

class Player {
public:
    virtual ~Player() = default;

    EPlayerOwnership PlayerOwnership = EPlayerOwnership::Player;
    // The side's card objects in hand, in hand order.
    std::vector<Card*> Hand;
    // The side's professions in order; index 0 is the primary one.
    std::vector<std::shared_ptr<Profession>> ProfessionList;
    // Current health and its maximum.
    Durable Health;
    int ExtraLongBandwidthLimit = 0;
    // The hand limit; the card half uses max(0, this).
    int ExtraHandLimit = 0;
    // Display name of the side.
    std::string PlayerName;
    // The side's current player state row, which says what it may do now; none before it has one.
    std::shared_ptr<ItemConfigPlayerState> State;
    std::shared_ptr<ItemConfigPlayerState> GetState() const { return State; }
    // Drops the current card selection.
    virtual void DeselectCard(bool isInstantlyFlipBack) { (void)isInstantlyFlipBack; }
    // The primary profession, or none.
    std::shared_ptr<Profession> GetPrimaryProfession() const;

    // ---- bandwidth (PlayerBandwidth.cpp) ----
    // Short pool: no cap, never below 0.
    int ShortBandwidth = 0;
    // Long pool: 0 to LongBandwidthLimit after each change of the pool.
    int LongBandwidth = 0;
    // Cap of the long pool, never below 0.
    int LongBandwidthLimit = 0;
    // The side's bandwidth panel.
    platform::RectTransform* BandwidthContent = nullptr;
    // Short plus long bandwidth.
    virtual int GetAllBandwidth() const;
    void AddShortBandwidth(int count);
    void ClearShortBandwidth();
    void AddLongBandwidth(int count, bool isPlaySFX);
    void ClearLongBandwidth();
    void FillLongBandwidth();
    void ClearAllShortNLongBandwidth();
    void AddLongBandwidthLimit(int count);
    void ClearLongBandwidthLimit();
    void BlinkBandwidth(int count, bool isBlink);
    // Pays a draw: the short pool first, the long pool for the rest.
    void ReduceBandwidth(int count);
    virtual void FindBandwidthTran();

    // ---- world enhancements ----
    // Arguments of a world-enhancement or buff event: handles or none, by position.
    using TriggerArgs = std::vector<std::any>;
    // Raises a world-enhancement event on this side and then on every other participant of the
    // round; the callback runs once the whole chain completes.
    virtual void TriggerWorldEnhancement(const std::string& eventName, std::function<void()> callback,
                                         TriggerArgs args = {});
    // The same on this side's own world enhancements only.
    virtual void TriggerWorldEnhancementToSelfOnly(const std::string& eventName, std::function<void()> callback,
                                                   TriggerArgs args = {});
};
