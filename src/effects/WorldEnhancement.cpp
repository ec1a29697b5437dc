/*
 * Runs one player's stackable enhancement: the effects of attaching, detaching and each stack
 * change, and the effects or stack losses set off by named events. Stack changes meet in
 * ChangeStacks, and events in TriggerInPlace, which runs matching entries in parallel or in
 * sequence. Work may end later, so callbacks hold a shared pointer to the instance, which must
 * already be owned by one. The in-place methods return true when they end at once without taking
 * the finish, and false when they have taken it and will see to its call.
 */
#include "effects/WorldEnhancement.h"

#include <algorithm>

#include "battle/Player.h"
#include "core/StepsInOrder.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/cells/EffectArray.h"
#include "data/cells/EventReduceStacks.h"
#include "data/cells/EventTriggerEffects.h"
#include "data/cells/SFXPlayer.h"
#include "data/tables/CardTables.h"
#include "effects/Checker.h"
#include "effects/EffectManager.h"
#include "effects/WorldEnhancementBar.h"
#include "effects/WorldEnhancementContainer.h"
#include "platform/engine/SmallBlocks.h"
#include "presentation/AudioManager.h"

namespace {

int Int(const MyIntPtr& v) { return MyInt::ToIntOrZero(v); }
std::string Text(const MyStringPtr& v) { return MyString::ToText(v); }

// Counts parallel completions and calls `done` once, after the last of `total`.
std::function<void()> Countdown(int total, std::function<void()> done) {
    // The counter is shared by all copies of the returned callable. With total 3, the calls leave
    // 2, 1 and 0, and the third runs done. A total of 0 would never reach done, so callers deal
    // with that case first.
    auto left = std::make_shared<int>(total);
    return [left, done = std::move(done)] {
        if (--*left == 0 && done) done();
    };
}

}  // namespace

// The stack bounds are read through ConfigLine, so that member must be declared before StackCount
// in the class. Without a row both bounds are 0.
WorldEnhancement::WorldEnhancement(Player* owner, const std::string& id)
    : ConfigLine(ConfigManager::Instance().GetConfig<ConfigWorldEnhancement>()->GetItem(id)),
      Owner(owner),
      StackCount(ConfigLine ? Int(ConfigLine->MinStackCount) : 0, ConfigLine ? Int(ConfigLine->MaxStackCount) : 0) {
    // Set before the listeners are added, so this first value does not reach OnStackChanged.
    StackCount.SetValue(0);
    // The listeners capture plain this: shared_from_this cannot be used in a constructor, and
    // StackCount is a member that goes away with the object.
    StackCount.EventOnValueChanged.AddListener(
        {GameEventListenerKey::Of(this, &WorldEnhancement::OnStackChanged),
         [this](const int& now, const int& last, const int& max, const int& delta) {
             OnStackChanged(now, last, max, delta);
         },
         {}, false});
    StackCount.EventOnValueExhausted.AddListener(
        {GameEventListenerKey::Of(this, &WorldEnhancement::OnStackExhausted),
         [this](const int& last) { OnStackExhausted(last); }, {}, false});
}

// The result is 1 unless the row ties efficiency to stacks; then 5 stacks give 5 and no stacks
// give 0.
int WorldEnhancement::GetEfficiency() const {
    return ConfigLine && MyBool::IsTrue(ConfigLine->IsSetEfficiencyToStackCount) ? StackCount.GetValue() : 1;
}

void WorldEnhancement::OnStackChanged(int now, int, int, int) {
    // Keeps the row's audio parameter equal to the stack count; a row without a name for it sends
    // nothing.
    if (std::string rtpc = ConfigLine ? Text(ConfigLine->AudioRTPC) : ""; !rtpc.empty())
        AudioManager::Instance().SetRTPC(rtpc, static_cast<float>(now));
}

void WorldEnhancement::OnStackExhausted(int) {}

bool WorldEnhancement::ShowsIcon() const { return ConfigLine && !MyBool::IsTrue(ConfigLine->IsHideIcon); }

void WorldEnhancement::RunEffects(const std::shared_ptr<EffectArray>& effects, float efficiency,
                                  std::function<void()> done) {
    // With nothing to run, done is called before this returns. Countdowns depend on that call, so
    // no path may drop it.
    if (!effects || effects->Effects.empty() || !ConfigLine) {
        if (done) done();
        return;
    }
    // Just the first selector and first filter of the row are used, and an empty list gives an
    // empty text.
    const std::string selector = ConfigLine->Selector.empty() ? "" : Text(ConfigLine->Selector[0]);
    const std::string filter = ConfigLine->Filter.empty() ? "" : Text(ConfigLine->Filter[0]);
    // Held by the callback only to keep this instance alive until the effects have ended.
    auto keep = shared_from_this();
    EffectManager::Instance().CreateEffectsToBattleField(selector, filter, effects, Owner, nullptr, nullptr, efficiency,
                                                        nullptr, [keep, done](auto) {
                                                            if (done) done();
                                                        });
}

void WorldEnhancement::AttachToPlayer(Player* master, Finish finishCallback) {
    // The owner is set before the effects run, because RunEffects passes it on with them.
    Owner = master;
    if (ShowsIcon() && WorldEnhancementBar::Instance) WorldEnhancementBar::Instance->AddNewWorldEnhancement(this);
    // Cleared so that a later Detach does its work again, even after an earlier one.
    IsDead = false;
    auto keep = shared_from_this();
    RunEffects(ConfigLine ? ConfigLine->AttachEffects : nullptr, 1, [keep, finishCallback] {
        if (finishCallback) finishCallback(keep.get());
    });
}

void WorldEnhancement::AddStacks(int count, Finish finishCallback) {
    // A negative count turns into the opposite call: AddStacks(-2) becomes ReduceStacks(2).
    // ChangeStacks thus gets a count of zero or more, with the direction in its sign.
    if (count < 0) return ReduceStacks(-count, std::move(finishCallback));
    ChangeStacks(count, 1, std::move(finishCallback));
}

void WorldEnhancement::ReduceStacks(int delta, Finish finishCallback) {
    if (delta < 0) return AddStacks(-delta, std::move(finishCallback));
    ChangeStacks(delta, -1, std::move(finishCallback));
}

void WorldEnhancement::ChangeStacks(int count, int sign, Finish finishCallback) {
    auto keep = shared_from_this();
    // Zero must end here, as a countdown of 0 would never call the finish.
    if (count == 0 || !ConfigLine) {
        if (finishCallback) finishCallback(this);
        return;
    }
    const bool up = sign > 0;
    const auto& effects = up ? ConfigLine->IncreaseOneStackEffects : ConfigLine->ReduceOneStackEffects;
    const bool bound = MyBool::IsTrue(up ? ConfigLine->IsBindIncreaseOneStackEfficiencyToCountOfStacks
                               : ConfigLine->IsBindReduceOneStackEfficiencyToCountOfStacks);
    // The stacks change one by one in a single loop without waiting for each other's effects; the
    // finish comes after the last of those effect runs has ended.
    auto stackDone = Countdown(count, [keep, finishCallback] {
        if (finishCallback) finishCallback(keep.get());
    });
    for (int i = 0; i < count; ++i) {
        // The bar matches the icon by the count it shows, so it hears of the change first.
        if (ShowsIcon() && WorldEnhancementBar::Instance) {
            if (up)
                WorldEnhancementBar::Instance->AddWorldEnhancementStacks(this, 1);
            else
                WorldEnhancementBar::Instance->RemoveWorldEnhancementStack(this, 1);
        }
        // The value changes before the effects run, so a bound efficiency sees the new count.
        // Going from 2 to 5 stacks with efficiency tied to stacks runs the effects at 3, 4 and 5.
        StackCount.AddValue(sign);
        RunEffects(effects, bound ? static_cast<float>(GetEfficiency()) : 1.0f, stackDone);
    }
}

// With no stacks this is a reduction by zero, which finishes at once.
void WorldEnhancement::Clear(Finish finishCallback) { ReduceStacks(StackCount.GetValue(), std::move(finishCallback)); }

void WorldEnhancement::Detach(Finish finishCallback) {
    // A repeated Detach runs no effects but still answers its caller.
    if (IsDead) {
        if (finishCallback) finishCallback(this);
        return;
    }
    // Set before the effects start, so a Detach called while they run takes the early way out.
    IsDead = true;
    if (ShowsIcon() && WorldEnhancementBar::Instance) WorldEnhancementBar::Instance->RemoveWorldEnhancementIcon(this);
    auto keep = shared_from_this();
    RunEffects(ConfigLine ? ConfigLine->DetachEffects : nullptr, 1, [keep, finishCallback] {
        // Trigger listeners are dropped only after the detach effects have ended, and before the
        // caller hears of it.
        keep->Destroy();
        if (finishCallback) finishCallback(keep.get());
    });
}

// Takes away the icon and the listeners without running the detach effects, and leaves IsDead as
// it was.
void WorldEnhancement::RemoveIconOnly() {
    if (ShowsIcon() && WorldEnhancementBar::Instance) WorldEnhancementBar::Instance->RemoveWorldEnhancementIcon(this);
    Destroy();
}

void WorldEnhancement::Destroy() { EventOnWorldEnhancementTrigger.RemoveAllListener(); }

void WorldEnhancement::Trigger(EBuffEventsName eventName, Finish finishCallback, const TriggerArgs& args) {
    Trigger(ToString(eventName), std::move(finishCallback), args);
}

// Needs a row and an index within its trigger entries; neither is tested here. Each path either
// calls done or hands it to the event callback.
void WorldEnhancement::RunEntry(const std::string& eventName, int index, Finish done, const TriggerArgs& args) {
    const auto& entry = ConfigLine->EventTriggerEffects[static_cast<std::size_t>(index)];
    // An entry with no effect array to run, or more than any form takes, ends at once.
    if (!entry || entry->Effects.empty() || entry->Effects.size() > 2) {
        if (done) done(this);
        return;
    }
    WorldEnhancementEvents::Args list;
    list.reserve(4 + args.size());
    // The order of the slots is fixed: index, finish, instance, entry. The caller's own arguments
    // therefore start at slot 4.
    list.emplace_back(index);
    list.emplace_back(std::move(done));
    list.emplace_back(shared_from_this());
    list.emplace_back(entry);
    list.insert(list.end(), args.begin(), args.end());
    WorldEnhancementEvents::InvokeCallback(eventName, list);
}

namespace {

// The finish a caller already holds, handed over when the run asks for it.
struct GivenFinish final : WorldEnhancement::LateFinish {
    WorldEnhancement::Finish finish;
    explicit GivenFinish(WorldEnhancement::Finish f) : finish(std::move(f)) {}
    // Moves the finish out, so it can be handed over once. The owner must not use its own copy
    // after a run has taken it.
    WorldEnhancement::Finish Take() override { return std::move(finish); }
};

}  // namespace

void WorldEnhancement::Trigger(const std::string& eventName, Finish finishCallback, const TriggerArgs& args) {
    GivenFinish given(std::move(finishCallback));
    // True means the finish was never taken, so it is called here; on false the run is responsible
    // for it.
    if (TriggerInPlace(eventName, args, given) && given.finish) given.finish(this);
}

// Compares names only. Stack count and checkers are left out, so a true answer does not mean that
// an effect will run.
bool WorldEnhancement::HasEntryFor(const std::string& eventName) const {
    return ConfigLine && std::ranges::any_of(ConfigLine->EventTriggerEffects, [&](const auto& entry) {
               return entry && MyString::TextIs(entry->EventName, eventName);
           });
}

bool WorldEnhancement::HasStackLossFor(const std::string& eventName) const {
    return ConfigLine && std::ranges::any_of(ConfigLine->EventReduceStacks, [&](const auto& entry) {
               return entry && MyString::TextIs(entry->EventName, eventName);
           });
}

bool WorldEnhancement::TriggerInPlace(const std::string& eventName, const TriggerArgs& args, LateFinish& later) {
    if (!ConfigLine) return true;
    // The names are compared once here, and the sequential pass then looks up its answers by
    // index.
    const EventMatches matches(ConfigLine->EventTriggerEffects, eventName);
    const int matching = matches.Count();
    // Each stack repeats the matching entries: 3 stacks and 2 matches make 6 runs, or 2 when the
    // row triggers once for all stacks. With no stacks and no such flag, the event ends before any
    // listener or sound.
    const int repeats = MyBool::IsTrue(ConfigLine->IsEventTriggerOnceForAllStacks) ? 1 : StackCount.GetValue();
    if (matching == 0 || repeats * matching <= 0) return true;
    // Listeners and the sound come before any checker is asked, so they are heard even if every
    // entry then fails its check.
    EventOnWorldEnhancementTrigger.Invoke();
    if (auto sfx = ConfigLine->EventTriggerSFX) sfx->Play(static_cast<platform::GameObject*>(nullptr));
    if (MyString::TextIs(ConfigLine->EventTriggerEffectsExecuteType, "Parallel")) {
        auto keep = shared_from_this();
        // The total must equal the number of RunEntry calls below, which pick entries by the same
        // name test. Entries that RunEntry ends at once count too, as they still call their
        // finish.
        auto entryDone = Countdown(repeats * matching, [keep, finishCallback = later.Take()] {
            if (finishCallback) finishCallback(keep.get());
        });
        for (int r = 0; r < repeats; ++r)
            for (std::size_t k = 0; k < ConfigLine->EventTriggerEffects.size(); ++k) {
                const auto& entry = ConfigLine->EventTriggerEffects[k];
                if (entry && MyString::TextIs(entry->EventName, eventName))
                    RunEntry(eventName, static_cast<int>(k), [entryDone](WorldEnhancement*) { entryDone(); }, args);
            }
        return false;
    }
    // The steps cover all entries, not only matching ones, since a step finds its entry by
    // remainder. With 4 entries, 2 repeats and LoopTimes 2, the total is 8 * 3 = 24.
    const int n = static_cast<int>(ConfigLine->EventTriggerEffects.size());
    const int loops = Int(ConfigLine->LoopTimes);
    int total = repeats * n;
    // A negative loop count runs up to this cap unless lost stacks or a failed check end it
    // sooner.
    if (loops < 0)
        total = 999999;
    else if (loops > 0)
        total *= loops + 1;
    return TriggerSequential(eventName, total, args, later, matches);
}

namespace {

// The sequential run once an entry has to be waited for. Steps are called once an entry, so what
// they read sits in one block, and the callables take theirs from the small-block lists.
struct SequentialRun {
    // Keeps the enhancement alive for as long as a step or the closing call still holds the run.
    std::shared_ptr<WorldEnhancement> keep;
    std::string eventName;
    int total = 0;
    WorldEnhancement::TriggerArgs args;
    WorldEnhancement::Finish finish;
    // Shared by the steps: once a failed check sets it, the next step reports the run as over.
    bool ended = false;
    // The step the run went on from, already checked, and its entry.
    std::size_t first = 0;
    int firstIndex = 0;
};

// Closes the run by calling the finish it took over, if there is one.
struct SequentialDone : platform::SmallBlockNew<SequentialDone> {
    std::shared_ptr<SequentialRun> run;
    void operator()() const {
        if (run->finish) run->finish(run->keep.get());
    }
};

// Fits a plain continuation to the Finish signature and ignores the enhancement it is given.
struct ThenCall : platform::SmallBlockNew<ThenCall> {
    std::function<void()> next;
    void operator()(WorldEnhancement*) const {
        if (next) next();
    }
};

}  // namespace

WorldEnhancement::Finish WorldEnhancement::Then(std::function<void()> next) { return ThenCall{{}, std::move(next)}; }

// Decides what one step does without running its effects. Over ends the run, Skipped moves on to
// the next step, and Entry means the entry at index should run. The index is not written when the
// answer is Over. Without matches the event name is compared again.
WorldEnhancement::StepIs WorldEnhancement::SequentialStepAt(std::size_t step, int total, const std::string& eventName,
                                                             bool& ended, int& index, const EventMatches* matches) {
    const auto& row = *ConfigLine;
    // Tested at each step, so an effect that uses up the stacks stops the run before the next
    // entry.
    const bool noStacks =
        MyBool::IsTrue(row.IsEventTriggerEndIfNoStacks) && StackCount.GetValue() <= Int(row.MinStackCount);
    if (noStacks || ended || step >= static_cast<std::size_t>(total)) return StepIs::Over;
    index = static_cast<int>(step % row.EventTriggerEffects.size());
    const auto& entry = row.EventTriggerEffects[static_cast<std::size_t>(index)];
    const bool isFor = matches ? matches->At(static_cast<std::size_t>(index))
                               : entry && MyString::TextIs(entry->EventName, eventName);
    if (!isFor) return StepIs::Skipped;
    // An entry with an empty checker passes without a check.
    if (!MyString::TextIs(entry->Checker, "") &&
        !Checker::Check(Text(entry->Checker), Owner, nullptr, nullptr, nullptr, Owner, nullptr)) {
        // The failed step itself counts as skipped; the flag makes the following one return Over.
        if (MyBool::IsTrue(row.IsEventTriggerEndWhenOneOfEffectIsFail)) ended = true;
        return StepIs::Skipped;
    }
    // RunEntry would end such an entry at once.
    if (entry->Effects.empty() || entry->Effects.size() > 2) return StepIs::Skipped;
    return StepIs::Entry;
}

struct WorldEnhancement::SequentialStep : platform::SmallBlockNew<SequentialStep> {
    std::shared_ptr<SequentialRun> run;
    // Returns false to end the run, and true when next has been called or was handed to the entry.
    bool operator()(std::size_t step, std::function<void()> next) const {
        WorldEnhancement& self = *run->keep;
        int index = run->firstIndex;
        // Step 0 is the entry TriggerSequential has already checked, so it runs without asking its
        // checker twice. Later steps are offset by first: with first 5 and 4 entries, step 1 is
        // overall step 6 and lands on index 2.
        if (step > 0) switch (self.SequentialStepAt(run->first + step, run->total, run->eventName, run->ended, index)) {
                case StepIs::Over:
                    return false;
                case StepIs::Skipped:
                    next();
                    return true;
                case StepIs::Entry:
                    break;
            }
        self.RunEntry(run->eventName, index, Then(std::move(next)), run->args);
        return true;
    }
};

// Returns true if no step needed waiting for, leaving the finish with the caller.
bool WorldEnhancement::TriggerSequential(const std::string& eventName, int total, const TriggerArgs& args,
                                         LateFinish& later, const EventMatches& matches) {
    bool ended = false;
    int index = 0;
    // Steps that end at once run here, while the pass holds the instance; the run moves to a block of
    // its own at the first entry that has effects to wait for.
    for (std::size_t step = 0;; ++step) switch (SequentialStepAt(step, total, eventName, ended, index, &matches)) {
            case StepIs::Over:
                return true;
            case StepIs::Skipped:
                continue;
            case StepIs::Entry: {
                auto run = std::allocate_shared<SequentialRun>(platform::SmallBlockAllocator<SequentialRun>{});
                run->keep = shared_from_this();
                run->eventName = eventName;
                run->total = total;
                // The name and arguments are copied because the caller's references may be gone
                // when a later step reads them.
                run->args = args;
                run->finish = later.Take();
                run->ended = ended;
                run->first = step;
                run->firstIndex = index;
                // Built on its own line so that it copies run before the next line moves it away.
                SequentialDone done{{}, run};
                RunStepsInOrder(SequentialStep{{}, std::move(run)}, std::move(done));
                return false;
            }
        }
}

void WorldEnhancement::TriggerReduceStacks(const std::string& eventName, Finish finishCallback) {
    GivenFinish given(std::move(finishCallback));
    // When no entry matches, the callback gets null instead of the enhancement, so it must not
    // rely on its argument.
    if (TriggerReduceStacksInPlace(eventName, given) && given.finish) given.finish(nullptr);
}

bool WorldEnhancement::TriggerReduceStacksInPlace(const std::string& eventName, LateFinish& later) {
    // The first matching entry alone takes effect; later ones for the same event are not looked
    // at.
    if (ConfigLine)
        for (const auto& e : ConfigLine->EventReduceStacks)
            if (e && MyString::TextIs(e->EventName, eventName)) {
                ReduceStacksFor(e, later.Take());
                return false;
            }
    return true;
}

void WorldEnhancement::ReduceStacksFor(const std::shared_ptr<EventReduceStacks>& entry, Finish finishCallback) {
    const int count = StackCount.GetValue();
    const int rest = entry->GetRest(count);
    // With 5 stacks, a rest of 3 and a minimum of 0, two stacks are taken off. A rest at or below
    // the minimum removes the whole enhancement instead. A rest above the count gives a negative
    // number, which ReduceStacks turns into an addition.
    if (rest > Int(ConfigLine->MinStackCount)) return ReduceStacks(count - rest, std::move(finishCallback));
    // The container may let go of its reference during the removal, so the callback holds one of
    // its own.
    auto keep = shared_from_this();
    // With no owner or container to remove it from, the call finishes with the stacks unchanged.
    if (!Owner || !Owner->WorldEnhancementContainer) {
        if (finishCallback) finishCallback(this);
        return;
    }
    Owner->WorldEnhancementContainer->RemoveWorldEnhancement(ConfigLine->ID, count, [keep, finishCallback] {
        if (finishCallback) finishCallback(keep.get());
    });
}
