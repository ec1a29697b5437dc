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
class Unit;

class Buff {
public:
    using TriggerArgs = std::vector<std::any>;
    // One queued item; it reports through the given call that it is done.
    using TriggerCall = std::function<void(std::function<void()> done)>;

    std::shared_ptr<ItemConfigBuff> ConfigLine;
    int StackCount = 0;
    std::shared_ptr<MonoPointer<Unit>> Owner;
    // Raised with the event text each time the buff triggers.
    std::vector<std::function<void(const std::string& eventName)>> EventOnBuffTrigger;

    // The buff's row has an event-trigger entry for exactly this event text.
    bool IsListening(const std::string& eventName) const;
    void Trigger(const std::string& eventName, const TriggerArgs& args);

    // The global trigger queue: with nothing queued the call runs at once; calls handed in while an
    // item runs go after it in the order handed in, ahead of the ones queued earlier (depth first).
    static void TryTrigger(TriggerCall call);
    // Items queued or running.
    static size_t QueuedTriggerCount();
};
