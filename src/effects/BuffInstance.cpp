// A buff instance's own life: attach, stacks one by one, event runs and durations, detach.
#include <algorithm>
#include <array>
#include <memory>
#include <utility>

#include "battle/Player.h"
#include "battle/Round.h"
#include "battle/TurnManager.h"
#include "core/StepsInOrder.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/cells/EventReduceStacks.h"
#include "data/cells/EventTriggerEffects.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/CardTables.h"
#include "effects/Buff.h"
#include "effects/BuffContainer.h"
#include "effects/BuffEvents.h"
#include "effects/Checker.h"
#include "effects/EBuffEventsName.h"
#include "effects/EffectManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "presentation/VFXManager.h"
#include "units/BuffBar.h"
#include "units/Unit.h"

namespace {
// Missing cells read as false and 0.
int Int(const MyIntPtr& value) {
    return value ? MyInt::ToInt(value) : 0;
}
// The buff's own effects use the first id of the list; event entries choose theirs by index in
// BuffEvents.
std::string First(const std::vector<MyStringPtr>& list) {
    return list.empty() ? std::string() : MyString::ToText(list.front());
}

// Calls `then` once `count` calls of the returned step have come in.
std::function<void()> CountDown(int count, std::function<void()> then) {
    // Copies of the step share one counter. With count 2 the first call leaves 1 and the second
    // reaches 0 and calls `then`; further calls go below 0 and do nothing. A count of 0 would
    // never call it, so callers pass at least 1.
    auto left = std::make_shared<int>(count);
    return [left, then = std::move(then)] {
        if (--*left == 0 && then) then();
    };
}

Player* HumanSide() {
    Round* round = TurnManager::Instance().CurrentRound;
    return round ? round->GetPlayerPlayer() : nullptr;
}
}  // namespace

Buff::Buff(UnitHandle owner, const std::string& id)
    : ConfigLine(ConfigManager::Instance().GetConfig<ConfigBuff>()->GetItem(id)),
      Owner(std::move(owner)),
      StackCount(ConfigLine ? Int(ConfigLine->MinStackCount) : 0,
                 ConfigLine ? Int(ConfigLine->MaxStackCount) : 0) {
    // An unknown id gets an empty row, so the other methods can read ConfigLine without a null
    // check.
    if (!ConfigLine) ConfigLine = std::make_shared<ItemConfigBuff>();
    // Set before the listeners are added, so they do not hear of this first value.
    StackCount.SetValue(0);
    StackCount.EventOnValueChanged.AddListener(
        {GameEventListenerKey::Of(this, &Buff::OnStackChanged),
         [this](const int& now, const int& last, const int& max, const int& delta) {
             OnStackChanged(now, last, max, delta);
         },
         {}, false});
    StackCount.EventOnValueExhausted.AddListener(
        {GameEventListenerKey::Of(this, &Buff::OnStackExhausted), [this](const int& last) { OnStackExhausted(last); },
         {}, false});
}

void Buff::OnStackChanged(int, int, int, int) {}

void Buff::OnStackExhausted(int) {}

// Ask again after a step that can run effects: the handle may lose its target meanwhile, and a
// Unit pointer kept from before would be stale.
Unit* Buff::Target() const {
    return Owner ? Owner->Target : nullptr;
}

// True implies that Target() is not null, which the callers rely on when they reach for UIBuffBar.
bool Buff::HasIconOnBar() const {
    Unit* unit = Target();
    return unit && unit->UIBuffBar && !MyBool::IsTrue(ConfigLine->IsHideIcon);
}

// With the flag set, 3 stacks give 3; without it the result is 1 whatever the count.
int Buff::GetEfficiency() const {
    return MyBool::IsTrue(ConfigLine->IsSetEfficiencyToStackCount) ? StackCount.GetValue() : 1;
}

// LastGiver is written by AddStacks and ReduceStacks, so it follows whoever changed the stacks
// last. Otherwise the caster is the owner of the unit, or null when the unit is gone.
Player* Buff::GetEffectCaster() const {
    if (MyBool::IsTrue(ConfigLine->IsEffectTriggeredByBuffLastGiver)) return LastGiver;
    Unit* unit = Target();
    return unit ? unit->Owner : nullptr;
}

void Buff::RunEffects(const std::shared_ptr<EffectArray>& effects, float efficiency, std::function<void()> done) {
    // `done` is called without a check here, so it must not be empty. With no effects it runs
    // before this method returns, so callers must be ready for that.
    if (!effects || effects->Effects.empty()) return done();
    EffectManager::Instance().CreateEffectsToSelf(First(ConfigLine->Selector), First(ConfigLine->Filter), Owner,
                                                  Owner, GetEffectCaster(), effects, nullptr, nullptr, efficiency,
                                                  nullptr, [done = std::move(done)](const auto&) { done(); });
}

void Buff::AttachToUnit(Unit* master, Finish finishCallback) {
    // A null master keeps the handle given to the constructor.
    if (master) Owner = master->Pointer;
    if (HasIconOnBar())
        if (auto* bar = dynamic_cast<BuffBar*>(Target()->UIBuffBar)) bar->AddNewBuff(this);
    // Detach does nothing while IsDead is set, so attaching has to clear it for the instance to be
    // detachable again.
    IsDead = false;
    // The order is attach effects, then looping effects and sounds, then the attached event, then
    // the finish. The captured self keeps the buff alive until the last of them.
    RunEffects(ConfigLine->AttachEffects, 1, [self = shared_from_this(), finishCallback = std::move(finishCallback)] {
        self->PlayAttachVFX();
        self->OnUnitBuff(ToString(EBuffEventsName::OnUnitBuffAttached), [self, finishCallback] {
            if (finishCallback) finishCallback(self.get());
        });
    });
}

void Buff::AddStacks(Player* giver, int count, Finish finishCallback) {
    // A negative count is a reduction: AddStacks(-2) becomes ReduceStacks(2). Both methods handle
    // 0 themselves and without an event, so they do not pass a call back and forth.
    if (count < 0) return ReduceStacks(giver, -count, std::move(finishCallback));
    if (count == 0) {
        if (finishCallback) finishCallback(this);
        return;
    }
    // Must come before the effects below, since GetEffectCaster may return it.
    LastGiver = giver;
    auto self = shared_from_this();
    // The increased event is raised once for the whole call, after the effects of all the stacks
    // have reported, not once per stack.
    auto stackDone = CountDown(count, [self, finishCallback = std::move(finishCallback)] {
        self->OnUnitBuff(ToString(EBuffEventsName::OnUnitBuffIncreased), [self, finishCallback] {
            if (finishCallback) finishCallback(self.get());
        });
    });
    const bool isBound = MyBool::IsTrue(ConfigLine->IsBindIncreaseOneStackEfficiencyToCountOfStacks);
    // The loop does not wait for the effects of one stack before it adds the next.
    for (int i = 0; i < count; ++i) {
        // Effects of an earlier stack may have removed the unit. The remaining stacks must still
        // be counted, or the finish would never come: with count 3 and the unit gone after the
        // first, two direct calls complete it.
        if (!Target()) {
            stackDone();
            continue;
        }
        // The bar finds the icon by the count before the change.
        if (HasIconOnBar())
            if (auto* bar = dynamic_cast<BuffBar*>(Target()->UIBuffBar)) bar->AddBuffStacks(this);
        StackCount.AddValue(1);
        // The efficiency is read after the change. Going from 2 stacks to 4 with both flags set
        // runs the effects with 3 and then with 4.
        RunEffects(ConfigLine->IncreaseOneStackEffects, isBound ? static_cast<float>(GetEfficiency()) : 1.0f,
                   stackDone);
    }
}

// Mirror of AddStacks, with one reduced event at the end.
void Buff::ReduceStacks(Player* giver, int delta, Finish finishCallback) {
    if (delta < 0) return AddStacks(giver, -delta, std::move(finishCallback));
    if (delta == 0) {
        if (finishCallback) finishCallback(this);
        return;
    }
    // The one who takes stacks also becomes the last giver, and so may be the caster of the
    // effects below.
    LastGiver = giver;
    auto self = shared_from_this();
    auto stackDone = CountDown(delta, [self, finishCallback = std::move(finishCallback)] {
        self->OnUnitBuff(ToString(EBuffEventsName::OnUnitBuffReduced), [self, finishCallback] {
            if (finishCallback) finishCallback(self.get());
        });
    });
    const bool isBound = MyBool::IsTrue(ConfigLine->IsBindReduceOneStackEfficiencyToCountOfStacks);
    for (int i = 0; i < delta; ++i) {
        // As in AddStacks, a lost unit still has to use up its share of the countdown.
        if (!Target()) {
            stackDone();
            continue;
        }
        if (HasIconOnBar())
            if (auto* bar = dynamic_cast<BuffBar*>(Target()->UIBuffBar)) bar->RemoveBuffStack(this);
        StackCount.SubtractValue(1);
        // Here too the count is already lowered: taking 2 of 3 stacks with both flags set runs the
        // effects with 2 and then with 1.
        RunEffects(ConfigLine->ReduceOneStackEffects, isBound ? static_cast<float>(GetEfficiency()) : 1.0f,
                   stackDone);
    }
}

// Goes back to 0 from either side: 3 stacks are reduced by 3, and -2 are raised by 2. The
// per-stack effects and the closing event run as for an ordinary change, with the last giver kept.
void Buff::Clear(Finish finishCallback) {
    const int count = StackCount.GetValue();
    if (count > 0) return ReduceStacks(LastGiver, count, std::move(finishCallback));
    if (count < 0) return AddStacks(LastGiver, -count, std::move(finishCallback));
    if (finishCallback) finishCallback(this);
}

void Buff::Detach(Finish finishCallback) {
    // A repeated call finishes at once, even if the effects of the first detach are still pending;
    // its finish does not mean that they are done.
    if (IsDead) {
        if (finishCallback) finishCallback(this);
        return;
    }
    // Set before anything else runs, so that a detach effect which detaches this buff again ends
    // at the check above.
    IsDead = true;
    RemoveIcon();
    ClearVSFXs();
    Unit* unit = Target();
    auto self = shared_from_this();
    // Without a unit there is nothing to run effects or events on, so the instance is closed
    // directly.
    if (!unit) {
        Destroy();
        if (finishCallback) finishCallback(this);
        return;
    }
    if (std::string vfx = MyString::ToText(ConfigLine->DetachVFX); !vfx.empty())
        VFXManager::Instance().PlayVFXAtPosOneShot(vfx, unit->transform()->position());
    for (const auto& sfx : ConfigLine->DetachSFXs)
        if (sfx) sfx->Play(unit->gameObject());
    RunEffects(ConfigLine->DetachEffects, 1, [self, finishCallback = std::move(finishCallback)] {
        // Destroy waits until the detached event is over, so listeners on EventOnBuffTrigger can
        // still hear a run raised by it.
        self->OnUnitBuff(ToString(EBuffEventsName::OnUnitBuffDetached), [self, finishCallback] {
            self->Destroy();
            if (finishCallback) finishCallback(self.get());
        });
    });
}

void Buff::OnUnitBuff(const std::string& eventName, std::function<void()> finishCall) {
    // The event on the unit's side, then on its buffs, then both again with the buff's id.
    const std::string withId = eventName + "|" + ConfigLine->ID;
    // Even positions go to the unit's owner and odd ones to the unit's buffs. For event "E" and id
    // "7" the steps are E to the owner, E to the buffs, E|7 to the owner, E|7 to the buffs.
    const std::array<std::string, 4> names{eventName, eventName, withId, withId};
    auto owner = Owner;
    RunStepsInOrder(
        [owner, names](std::size_t index, std::function<void()> next) {
            // Looked up again at each step, because the step before may have removed the unit.
            Unit* unit = owner ? owner->Target : nullptr;
            // A unit gone midway skips the rest.
            if (index >= names.size() || !unit) return false;
            if (index % 2 == 1)
                unit->TriggerBuff(names[index], std::move(next));
            else if (unit->Owner)
                unit->Owner->TriggerWorldEnhancement(names[index], std::move(next), {owner, std::any()});
            else
                next();
            return true;
        },
        [finishCall] {
            if (finishCall) finishCall();
        });
}

namespace {

// The finish a caller already holds, handed over when the run asks for it.
struct GivenFinish final : Buff::LateFinish {
    Buff::Finish finish;
    explicit GivenFinish(Buff::Finish f) : finish(std::move(f)) {}
    Buff::Finish Take() override { return std::move(finish); }
};

}  // namespace

void Buff::Trigger(unsigned stamp, const std::string& eventName, Finish finishCallback, TriggerArgs args) {
    // Held while the run is on the stack; the container's pass holds its instances itself.
    auto self = shared_from_this();
    GivenFinish given(std::move(finishCallback));
    // True means the run ended on the stack and the finish is still ours to call. False means the
    // run took it, and may already have called it.
    if (TriggerInPlace(stamp, eventName, args, given) && given.finish) given.finish(this);
}

bool Buff::TriggerInPlace(unsigned stamp, const std::string& eventName, const TriggerArgs& args, LateFinish& later) {
    // Fixed once for the run, so stacks lost while entries execute do not lower it. BuffEvents
    // reads it when it starts effects; a new trigger on the same buff overwrites it.
    EfficiencyWhenTrigger = static_cast<float>(GetEfficiency());
    const auto& entries = ConfigLine->EventTriggerEffects;
    const EventMatches matches(entries, eventName);
    const int matching = matches.Count();
    // Entries run once per stack unless the row asks for one run: 3 stacks and 2 matching entries
    // make 6 runs.
    const int repeats = MyBool::IsTrue(ConfigLine->IsEventTriggerOnceForAllStacks) ? 1 : StackCount.GetValue();
    // A run without entries still goes through EndInPlace, so an event that matches no entry can
    // reduce stacks.
    if (entries.empty() || repeats * matching <= 0) return EndInPlace(stamp, eventName, later);
    // A copy: a listener may add or remove listeners.
    if (!EventOnBuffTrigger.empty())
        for (const auto& listener : std::vector(EventOnBuffTrigger))
            if (listener) listener(eventName);
    // Played once per run, not per stack or entry.
    if (ConfigLine->EventTriggerSFX && Target()) ConfigLine->EventTriggerSFX->Play(Target()->gameObject());
    if (MyString::TextIs(ConfigLine->EventTriggerEffectsExecuteType, "Parallel")) {
        std::vector<std::size_t> indices;
        for (std::size_t i = 0; i < entries.size(); ++i)
            if (entries[i] && MyString::TextIs(entries[i]->EventName, eventName)) indices.push_back(i);
        // The finish is taken before the entries start, hence the false below even when they all
        // complete at once.
        RunParallel(eventName, repeats, indices, EndLater(stamp, eventName, later.Take()), args);
        return false;
    }
    return RunSequential(stamp, eventName, repeats, args, later, matches);
}

// Closes a run. It returns true when nothing is left to wait for; otherwise it has taken the
// finish, which comes after the stacks are reduced. The first reduce entry for the event is the
// one used.
bool Buff::EndInPlace(unsigned stamp, const std::string& eventName, LateFinish& later) {
    if (Target()) {
        const auto& list = ConfigLine->EventReduceStacks;
        const auto found = std::ranges::find_if(
            list, [&](const auto& entry) { return entry && MyString::TextIs(entry->EventName, eventName); });
        if (found != list.end()) {
            // The stamp goes before the caller hears of the end.
            ReduceStacksFor(**found, [self = shared_from_this(), stamp, finishCallback = later.Take()](Buff*) {
                std::erase(self->TriggersList, stamp);
                if (finishCallback) finishCallback(self.get());
            });
            return false;
        }
    }
    std::erase(TriggersList, stamp);
    return true;
}

std::function<void()> Buff::EndLater(unsigned stamp, const std::string& eventName, Finish finishCallback) {
    // Holds the buff until the run is over. The finish is moved out on the call, which makes this
    // good for a single call.
    return [self = shared_from_this(), stamp, eventName, finishCallback = std::move(finishCallback)]() mutable {
        GivenFinish given(std::move(finishCallback));
        if (self->EndInPlace(stamp, eventName, given) && given.finish) given.finish(self.get());
    };
}

// Reports through `done` whether the entry succeeded, possibly before returning.
void Buff::RunEntry(const std::string& eventName, std::size_t index, std::function<void(bool)> done,
                    const TriggerArgs& args) {
    const auto& entry = ConfigLine->EventTriggerEffects[index];
    // An entry with no effect array to run, or more than any form takes, runs nothing and fails.
    if (const std::size_t arrays = entry ? entry->Effects.size() : 0; arrays != 1 && arrays != 2) {
        done(false);
        return;
    }
    EffectManager::BatchCallback entryDone = [done = std::move(done)](std::shared_ptr<std::vector<EffectManager::ExePtr>> executions) {
        bool succeeded = false;
        if (executions)
            for (const auto& execution : *executions)
                if (execution && execution->Result == EEffectExecuteResult::Successful) succeeded = true;
        done(succeeded);
    };
    std::vector<std::any> list;
    list.reserve(4 + args.size());
    // The order of these four is the contract with BuffEvents::InvokeCallback, which reads them by
    // position and exact type; the index must therefore be an int. The event's own arguments
    // follow from position 4.
    list.emplace_back(static_cast<int>(index));
    list.emplace_back(std::move(entryDone));
    list.emplace_back(shared_from_this());
    list.emplace_back(entry);
    list.insert(list.end(), args.begin(), args.end());
    BuffEvents::InvokeCallback(eventName, std::move(list));
}

void Buff::RunParallel(const std::string& eventName, int repeats, const std::vector<std::size_t>& matching,
                       std::function<void()> end, const TriggerArgs& args) {
    // The count must be above 0 for `end` to come; TriggerInPlace ends runs with nothing to do
    // before it gets here.
    auto entryDone = CountDown(repeats * static_cast<int>(matching.size()), std::move(end));
    // Starts everything without waiting. With 2 repeats and entries 0 and 2 the order is 0, 2, 0,
    // 2.
    for (int r = 0; r < repeats; ++r)
        for (std::size_t index : matching) {
            if (!Target())
                entryDone();
            else
                RunEntry(eventName, index, [entryDone](bool) { entryDone(); }, args);
        }
}

// Where a sequential run stands. `t` counts steps over all passes, including entries of other
// events, and t % n is the entry: with n = 3, step 5 is entry 2 of the second pass.
struct Buff::Sequence {
    std::size_t t = 0;
    std::size_t total = 0;
    std::size_t n = 0;
    bool endOnFail = false;
    bool endIfNoStacks = false;
    bool ended = false;
};

// Judges the step at run.t. A skipped step is already passed when this returns, while for Entry
// `t` stays, and the caller advances it once the entry has completed. `matches` belongs to the
// stack of TriggerInPlace, so a walk that may outlive it passes none and the names are compared
// instead.
Buff::StepIs Buff::SequentialStepAt(Sequence& run, const std::string& eventName, const EventMatches* matches) {
    const auto& list = ConfigLine->EventTriggerEffects;
    const std::size_t t = run.t;
    const EventTriggerEffects* entry = t < run.total ? list[t % run.n].get() : nullptr;
    Unit* unit = Target();
    const bool noStacks = run.endIfNoStacks && StackCount.GetValue() <= StackCount.MinValue();
    // Stays true past the last step, without a unit or without a checker, so a skip below cannot
    // move `t` beyond the total.
    bool condition = true;
    if (entry && unit && !MyString::TextIs(entry->Checker, ""))
        condition = Checker::Check(MyString::ToText(entry->Checker), unit->Owner, unit, nullptr, unit->Cell,
                                   unit->Owner, nullptr);
    // The checker is asked before the event name is compared, so with endOnFail a failed checker
    // ends the run even on an entry of another event.
    if (!run.ended && !condition) {
        if (run.endOnFail)
            run.ended = true;
        else {
            ++run.t;
            return StepIs::Skipped;
        }
    }
    // Evaluated at each step, so a unit or stacks lost to an earlier entry stop the rest.
    if (run.ended || !unit || noStacks || t >= run.total) return StepIs::Over;
    if (!(matches ? matches->At(t % run.n) : MyString::TextIs(entry->EventName, eventName))) {
        ++run.t;
        return StepIs::Skipped;
    }
    // RunEntry fails such an entry at once.
    if (const std::size_t arrays = entry->Effects.size(); arrays != 1 && arrays != 2) {
        // Counts as a failure, so with endOnFail the next call returns Over.
        if (run.endOnFail) run.ended = true;
        ++run.t;
        return StepIs::Skipped;
    }
    return StepIs::Entry;
}

bool Buff::RunSequential(unsigned stamp, const std::string& eventName, int repeats, const TriggerArgs& args,
                         LateFinish& later, const EventMatches& matches) {
    Sequence run;
    run.n = ConfigLine->EventTriggerEffects.size();
    // A step for each entry in each repeat, matching or not. With 2 repeats, 3 entries and
    // LoopTimes 1 the total is 2 * 3 * (1 + 1) = 12.
    run.total = static_cast<std::size_t>(repeats) * run.n;
    const int loops = Int(ConfigLine->LoopTimes);
    // A negative LoopTimes replaces the total with a fixed ceiling; the run normally stops sooner
    // through a failure, lost stacks or a lost unit.
    if (loops < 0) run.total = 999999;
    if (loops > 0) run.total *= static_cast<std::size_t>(loops) + 1;
    run.endOnFail = MyBool::IsTrue(ConfigLine->IsEventTriggerEndWhenOneOfEffectIsFail);
    run.endIfNoStacks = MyBool::IsTrue(ConfigLine->IsEventTriggerEndIfNoStacks);
    // Steps that end at once run here; the sequence moves to a block of its own at the first entry
    // that has effects to wait for.
    for (;;) switch (SequentialStepAt(run, eventName, &matches)) {
            case StepIs::Over:
                return EndInPlace(stamp, eventName, later);
            case StepIs::Skipped:
                // Inside the switch this continues the surrounding for loop, which judges the next
                // step.
                continue;
            case StepIs::Entry: {
                // The running entry holds the sequence until it reports; while the walk is on the
                // stack, an entry that completes at once hands back to it instead of starting a
                // nested walk, so long chains never deepen the stack.
                struct Waiting {
                    std::weak_ptr<Buff> self;
                    std::string eventName;
                    TriggerArgs args;
                    std::function<void()> end;
                    Sequence run;
                    bool isWalking = false;
                    bool isResumed = false;
                };
                auto chain = std::make_shared<Waiting>();
                chain->self = weak_from_this();
                // Name and arguments are copied because the caller's references may be gone when a
                // later entry starts.
                chain->eventName = eventName;
                chain->args = args;
                // `end` holds the buff strongly, so the weak pointer can still be locked while the
                // run waits. Having taken the finish, this method must return false below.
                chain->end = EndLater(stamp, eventName, later.Take());
                chain->run = run;
                struct Walk {
                    // atEntry says that the current step was already judged to be an entry, so its
                    // checker is not asked a second time.
                    static void From(const std::shared_ptr<Waiting>& c, bool atEntry) {
                        auto self = c->self.lock();
                        if (!self) return;
                        c->isWalking = true;
                        for (;;) {
                            if (!atEntry) {
                                const StepIs step = self->SequentialStepAt(c->run, c->eventName);
                                if (step == StepIs::Skipped) continue;
                                if (step == StepIs::Over) {
                                    // Cleared before the end is called, as that leaves the walk
                                    // and runs the caller's code.
                                    c->isWalking = false;
                                    c->end();
                                    return;
                                }
                            }
                            atEntry = false;
                            // Reset before the call, since the entry may report while RunEntry is
                            // still on the stack.
                            c->isResumed = false;
                            self->RunEntry(c->eventName, c->run.t % c->run.n, [c](bool succeeded) {
                                // Runs once per entry. An entry that reports during RunEntry sets
                                // isResumed and the loop goes on; one that reports later finds
                                // isWalking false and starts a new walk from the next step.
                                if (c->run.endOnFail && !succeeded) c->run.ended = true;
                                ++c->run.t;
                                if (c->isWalking)
                                    c->isResumed = true;
                                else
                                    From(c, false);
                            }, c->args);
                            // The entry is still pending. isWalking must be false before leaving,
                            // or its completion would only set the flag and the run would stall.
                            if (!c->isResumed) {
                                c->isWalking = false;
                                return;
                            }
                        }
                    }
                };
                Walk::From(chain, true);
                return false;
            }
        }
}

// Uses the first entry for the event. The finish gets null when no entry matches, and the buff
// when stacks were handled or the unit was found gone.
void Buff::TriggerReduceStacks(const std::string& eventName, Finish finishCallback) {
    for (const auto& entry : ConfigLine->EventReduceStacks) {
        if (!Target()) {
            if (finishCallback) finishCallback(this);
            return;
        }
        if (entry && MyString::TextIs(entry->EventName, eventName)) return ReduceStacksFor(*entry, std::move(finishCallback));
    }
    if (finishCallback) finishCallback(nullptr);
}

// Needs a live Target(); both callers check it first.
void Buff::ReduceStacksFor(const EventReduceStacks& entry, Finish finishCallback) {
    Unit* unit = Target();
    const int count = StackCount.GetValue();
    const int rest = entry.GetRest(count);
    // The rest is what stays. With 5 stacks, a rest of 3 and a minimum of 0, 2 stacks go from this
    // instance. A rest at or below the minimum asks the container to remove 5 of this id instead.
    if (rest > StackCount.MinValue()) return ReduceStacks(LastGiver, count - rest, std::move(finishCallback));
    // Through the container, which takes the newest instances first.
    if (!unit->BuffContainer) {
        if (finishCallback) finishCallback(this);
        return;
    }
    // The container may take the stacks from a newer instance of the same row, so this one need
    // not be the one that shrinks.
    unit->BuffContainer->RemoveBuff(LastGiver, ConfigLine->ID, count,
                                    [self = shared_from_this(), finishCallback = std::move(finishCallback)] {
                                        if (finishCallback) finishCallback(self.get());
                                    });
}

void Buff::PlayAttachVFX() {
    for (const auto& id : ConfigLine->AttachLoopVFXs) CreateVFX(MyString::ToText(id));
    // Fetched for the sounds; CreateVFX makes the same check for itself.
    Unit* unit = Target();
    if (!unit || unit->IsDead()) return;
    for (const auto& sfx : ConfigLine->AttachSFXs)
        if (sfx) CreateSFX(*sfx);
}

void Buff::CreateVFX(const std::string& id) {
    Unit* unit = Target();
    if (!unit || unit->IsDead()) return;
    LoopVFX* effect = VFXManager::Instance().PlayVFXFollowTargetLoop(id, unit->gameObject());
    if (!effect) return;
    // Stored even if it is hidden just below, so that ShowVFXsAttached can show it later and
    // ClearVFXs can remove it.
    AttachVFXList.push_back(effect);
    Player* human = HumanSide();
    // Starts hidden when there is no current round to give a human player, or when that player
    // does not see the unit.
    if (!human || !unit->IsPlayerSeeMe(human)) ShowVFXAttached(effect, false);
}

void Buff::ShowVFXAttached(LoopVFX* effect, bool isShow) {
    if (!effect) return;
    // The flag is set even when no particle system exists at the moment.
    effect->IsActive = isShow;
    // The effect on screen goes with it, kept in place.
    if (platform::ParticleSystem* shown = effect->Effect.Get()) shown->gameObject()->SetActive(isShow);
}

void Buff::ShowVFXsAttached(bool isShow) {
    for (LoopVFX* effect : AttachVFXList) ShowVFXAttached(effect, isShow);
}

void Buff::ClearVFXs() {
    for (LoopVFX* effect : AttachVFXList) VFXManager::Instance().RemoveLoopVFX(effect, false);
    // Emptied so that a later show or clear does not reach effects already given back to the
    // manager.
    AttachVFXList.clear();
}

void Buff::CreateSFX(const SFXPlayer& sfx) {
    if (Unit* unit = Target()) sfx.Play(unit->gameObject());
}

// Sounds are stopped through the unit's game object, the same one they were played on; with the
// unit gone there is nothing to address.
void Buff::DestroySFX(const SFXPlayer& sfx) {
    if (Unit* unit = Target()) sfx.Stop(unit->gameObject());
}

void Buff::ClearSFXs() {
    for (const auto& sfx : ConfigLine->AttachSFXs)
        if (sfx) DestroySFX(*sfx);
}

void Buff::ClearVSFXs() {
    ClearVFXs();
    ClearSFXs();
}

// Has to run while the unit is still reachable, since the bar is found through it.
void Buff::RemoveIcon() {
    if (HasIconOnBar())
        if (auto* bar = dynamic_cast<BuffBar*>(Target()->UIBuffBar)) bar->RemoveBuffIcon(this);
}

// Frees no memory: the object lives on while shared pointers hold it, such as those in pending
// completions. Dropping the listeners keeps late runs from calling them.
void Buff::Destroy() {
    EventOnBuffTrigger.clear();
    IsDead = true;
}
