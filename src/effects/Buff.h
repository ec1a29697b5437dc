#pragma once
// One instance of a buff row on one unit: its stacks, its attach and detach, its per-stack effects,
// its reaction to events and its durations. Triggers of all buffs run through one global queue,
// so an event raised inside a trigger runs right after it, ahead of older waiting items.
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/MonoPointer.h"
#include "effects/BuffStack.h"

class EffectArray;
class EventMatches;
class EventReduceStacks;
class ItemConfigBuff;
class Player;
class SFXPlayer;
class Unit;
struct LoopVFX;

class Buff : public std::enable_shared_from_this<Buff> {
public:
    using TriggerArgs = std::vector<std::any>;
    using TriggerAction = std::function<void()>;
    using Finish = std::function<void(Buff*)>;
    using UnitHandle = std::shared_ptr<MonoPointer<Unit>>;

    // An unknown id gives the table's default row, whose empty counts hold no stacks.
    Buff(UnitHandle owner, const std::string& id);

    std::shared_ptr<ItemConfigBuff> ConfigLine;
    UnitHandle Owner;
    BuffStack StackCount;
    std::vector<LoopVFX*> AttachVFXList;
    // Stamps of the container's event runs this instance has not finished yet.
    std::vector<unsigned> TriggersList;
    float EfficiencyWhenTrigger = 1;
    Player* LastGiver = nullptr;
    bool IsDead = false;
    // Raised with the event text when an event run starts with at least one matching entry; the
    // icon listens.
    std::vector<std::function<void(const std::string& eventName)>> EventOnBuffTrigger;

    int GetEfficiency() const;
    // Hooks on the stack counter; a unit buff does nothing with them.
    void OnStackChanged(int now, int last, int max, int delta);
    void OnStackExhausted(int last);
    Player* GetEffectCaster() const;

    // Each calls its finish exactly once, with this instance (or none where the durations found
    // no entry for the event).
    void AttachToUnit(Unit* master, Finish finishCallback);
    void AddStacks(Player* giver, int count, Finish finishCallback);
    void ReduceStacks(Player* giver, int delta, Finish finishCallback);
    void Clear(Finish finishCallback);
    void Detach(Finish finishCallback);
    void Trigger(unsigned stamp, const std::string& eventName, Finish finishCallback, TriggerArgs args = {});
    void TriggerReduceStacks(const std::string& eventName, Finish finishCallback);
    // Hands a finish to a run that has to wait; most runs end inside the call and take none, so
    // the caller builds it only on demand.
    class LateFinish {
    public:
        virtual Finish Take() = 0;

    protected:
        ~LateFinish() = default;
    };
    // Trigger's run; true when it ended inside the call without taking a finish (the stamp is off
    // the list then, and the caller reports the end), false when it took one, which it calls once.
    // The caller holds the instance meanwhile.
    bool TriggerInPlace(unsigned stamp, const std::string& eventName, const TriggerArgs& args, LateFinish& later);
    // Raises a buff event about this instance: plain, then with the row id, each on the side then
    // on the unit's buffs.
    void OnUnitBuff(const std::string& eventName, std::function<void()> finishCall);

    void PlayAttachVFX();
    void CreateVFX(const std::string& id);
    void ShowVFXAttached(LoopVFX* effect, bool isShow);
    void ShowVFXsAttached(bool isShow);
    void ClearVFXs();
    void CreateSFX(const SFXPlayer& sfx);
    void ClearSFXs();
    void DestroySFX(const SFXPlayer& sfx);
    void ClearVSFXs();
    void RemoveIcon();
    void Destroy();

    // The global trigger queue: with nothing queued the call runs at once; calls handed in while an
    // item runs go after it in the order handed in, ahead of the ones queued earlier (depth first).
    // The global trigger queue. It orders the starts of actions, not their completions: with the
    // queue idle the action runs inside this call; actions handed in while one runs go right after it
    // in the order handed in, ahead of the ones already waiting, so reactions run depth first.
    static void TryTrigger(TriggerAction action);
    // Actions queued, the running one included.
    static size_t QueuedTriggerCount();

private:
    static void TriggerNext();
    Unit* Target() const;
    bool HasIconOnBar() const;
    // Runs one of the row's effect arrays on the unit; done is called once, at once for none.
    void RunEffects(const std::shared_ptr<EffectArray>& effects, float efficiency, std::function<void()> done);
    void RunParallel(const std::string& eventName, int repeats, const std::vector<std::size_t>& matching,
                     std::function<void()> end, const TriggerArgs& args);
    struct Sequence;
    enum class StepIs { Over, Skipped, Entry };
    // What the sequence's current step does; a skipped step moves it on, a failed one may end it.
    // An entry that would fail at once is judged here, so no callback is built for it. `matches`,
    // where given, holds which entries are for the event.
    StepIs SequentialStepAt(Sequence& run, const std::string& eventName, const EventMatches* matches = nullptr);
    bool RunSequential(unsigned stamp, const std::string& eventName, int repeats, const TriggerArgs& args,
                       LateFinish& later, const EventMatches& matches);
    // The end of an event run: the durations, then the stamp goes; true when it ended in the call.
    bool EndInPlace(unsigned stamp, const std::string& eventName, LateFinish& later);
    std::function<void()> EndLater(unsigned stamp, const std::string& eventName, Finish finishCallback);
    void ReduceStacksFor(const EventReduceStacks& entry, Finish finishCallback);
    void RunEntry(const std::string& eventName, std::size_t index, std::function<void(bool succeeded)> done,
                  const TriggerArgs& args);
};
