#pragma once
// One world enhancement held by a side: a row of the world-enhancement table with a stack count.
// Its effects are cast by its side and run on the battlefield, or on the target an event names.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "effects/BuffStack.h"
#include "effects/EBuffEventsName.h"

class ItemConfigWorldEnhancement;
class EffectArray;
class EventMatches;
class EventReduceStacks;
class Player;

class WorldEnhancement : public std::enable_shared_from_this<WorldEnhancement> {
public:
    using Finish = std::function<void(WorldEnhancement*)>;
    using TriggerArgs = std::vector<std::any>;
    // A finish that calls `next`; its block is reused, since every entry and every pass makes one.
    static Finish Then(std::function<void()> next);
    // Hands a finish to a run that has to wait; most runs end inside the call and take none, so
    // the caller builds it only on demand.
    class LateFinish {
    public:
        virtual Finish Take() = 0;

    protected:
        ~LateFinish() = default;
    };

    WorldEnhancement(Player* owner, const std::string& id);

    std::shared_ptr<ItemConfigWorldEnhancement> ConfigLine;
    Player* Owner = nullptr;
    BuffStack StackCount;
    bool IsDead = false;
    // Raised when an event run starts with at least one matching entry.
    GameEvent<> EventOnWorldEnhancementTrigger;

    int GetEfficiency() const;
    void OnStackChanged(int now, int last, int max, int delta);
    void OnStackExhausted(int last);

    void AttachToPlayer(Player* master, Finish finishCallback);
    void AddStacks(int count, Finish finishCallback);
    void ReduceStacks(int delta, Finish finishCallback);
    void Clear(Finish finishCallback);
    void Detach(Finish finishCallback);
    void RemoveIconOnly();
    void Destroy();
    void Trigger(const std::string& eventName, Finish finishCallback, const TriggerArgs& args = {});
    void Trigger(EBuffEventsName eventName, Finish finishCallback, const TriggerArgs& args = {});
    // Calls back with no instance when the row has no stack loss for the event.
    void TriggerReduceStacks(const std::string& eventName, Finish finishCallback);
    // The runs above; true when the run ended inside the call without taking a finish, false when
    // it took one, which it calls once (maybe before returning).
    bool TriggerInPlace(const std::string& eventName, const TriggerArgs& args, LateFinish& later);
    bool TriggerReduceStacksInPlace(const std::string& eventName, LateFinish& later);
    // Whether the row has an entry, or a stack loss, for the event; without one the runs above
    // end at once and change nothing.
    bool HasEntryFor(const std::string& eventName) const;
    bool HasStackLossFor(const std::string& eventName) const;

    // Runs one of the row's effect arrays on the battlefield for this side.
    void RunEffects(const std::shared_ptr<EffectArray>& effects, float efficiency, std::function<void()> done);

private:
    bool ShowsIcon() const;
    void ChangeStacks(int count, int sign, Finish finishCallback);
    bool TriggerSequential(const std::string& eventName, int total, const TriggerArgs& args, LateFinish& later,
                           const EventMatches& matches);
    enum class StepIs { Over, Skipped, Entry };
    // What step `step` of a sequential run does; a failed check may end the run. An entry that
    // would end at once is skipped, so no finish is built for it. `matches`, where given, holds
    // which entries are for the event.
    StepIs SequentialStepAt(std::size_t step, int total, const std::string& eventName, bool& ended, int& index,
                            const EventMatches* matches = nullptr);
    void RunEntry(const std::string& eventName, int index, Finish done, const TriggerArgs& args);
    void ReduceStacksFor(const std::shared_ptr<EventReduceStacks>& entry, Finish finishCallback);
    struct SequentialStep;
};

// Runs one matched event entry of a world enhancement; `args` is [entry index, entry done, the
// instance, the entry, target, target callback, another, another callback].
class WorldEnhancementEvents {
public:
    using Args = std::vector<std::any>;
    static void InvokeCallback(const std::string& eventName, const Args& args);
    static void InvokeCallback(EBuffEventsName eventName);
    static void ____CreateEffectsToBuffOwner(const Args& args);
    static void ____CreateEffectsToBuffOwnerAndAnother(const Args& args);
    static void ____CreateEffectsToTarget(const Args& args);
    static void ____CreateEffectsToTargetAndAnother(const Args& args);
};
