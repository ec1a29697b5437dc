#pragma once
// A buff attached to a unit: its row, its stacks and its owner's handle. Triggers of all buffs run
// one at a time through one queue, so an event raised inside a trigger waits for that trigger.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoPointer.h"

class ItemConfigBuff;
class Player;
class Unit;

class Buff {
public:
    using TriggerArgs = std::vector<std::any>;
    using TriggerAction = std::function<void()>;

    std::shared_ptr<ItemConfigBuff> ConfigLine;
    int StackCount = 0;
    std::shared_ptr<MonoPointer<Unit>> Owner;
    // The efficiency the current event run started with.
    float EfficiencyWhenTrigger = 1;
    // Raised with the event text each time the buff triggers.
    std::vector<std::function<void(const std::string& eventName)>> EventOnBuffTrigger;

    // The buff's row has an event-trigger entry for exactly this event text.
    bool IsListening(const std::string& eventName) const;
    // The side its effects act for.
    Player* GetEffectCaster() const;
    void Trigger(const std::string& eventName, const TriggerArgs& args);

    // The global trigger queue. It orders the starts of actions, not their completions: with the
    // queue idle the action runs inside this call; actions handed in while one runs go right after it
    // in the order handed in, ahead of the ones already waiting, so reactions run depth first.
    static void TryTrigger(TriggerAction action);
    // Actions queued, the running one included.
    static size_t QueuedTriggerCount();

private:
    static void TriggerNext();
};
