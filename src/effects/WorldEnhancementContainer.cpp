/*
 * Adds, removes, triggers and clears the world enhancements of one side, splitting stack amounts
 * over several instances where a row limits what one may hold. A step may finish later, so the
 * methods that take a callback count completions and call back once the last has come in. Adding
 * fills held instances before making new ones; removing takes from held ones, and makes negative
 * ones if none is held. Event passes run newest first over a snapshot of the list. A normal
 * departure is clear, detach, then removal from the list, while the silent paths drop the icon and
 * the list entry alone.
 */
#include "effects/WorldEnhancementContainer.h"

#include <algorithm>

#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/tables/CardTables.h"
#include "effects/StackPlan.h"
#include "effects/WorldEnhancement.h"
#include "platform/engine/Log.h"
#include "platform/engine/SmallBlocks.h"
#include "platform/text/Format.h"

namespace {

// An unset flag reads as false.

void Done(const std::function<void()>& call) {
    // The callback is optional, and calling an empty std::function would throw.
    if (call) call();
}

// Calls `done` once, after `total` completions; none to wait for calls at once.
struct Left {
    int count;
    std::function<void()> done;
};

// Every pass of every side counts down, so the count and the callable reuse blocks.
struct CountDown : platform::SmallBlockNew<CountDown> {
    // Copies of this callable share one Left, so it can be captured in several finishes that all
    // lower the same count.
    std::shared_ptr<Left> left;
    void operator()() const {
        // Tests for exactly 0, so a completion too many takes the count below 0 and does not call
        // `done` again.
        if (--left->count == 0) Done(left->done);
    }
};

// The full total must be known before the first run starts, since a run may complete inside its
// own call. Counting up as runs are added would call `done` after the first of three that end at
// once.
std::function<void()> Countdown(int total, std::function<void()> done) {
    if (total <= 0) {
        Done(done);
        return [] {};
    }
    return CountDown{{}, std::allocate_shared<Left>(platform::SmallBlockAllocator<Left>{}, Left{total, std::move(done)})};
}

bool IsRow(const std::shared_ptr<WorldEnhancement>& we, const std::string& id) {
    return we && we->ConfigLine && we->ConfigLine->ID == id;
}

}  // namespace

// Sums signed counts, so instances with 3 and -1 give 2.
int WorldEnhancementContainer::GetWorldEnhancementStacks(const std::string& id) const {
    int total = 0;
    for (const auto& we : WorldEnhancementList)
        if (IsRow(we, id)) total += we->StackCount.GetValue();
    return total;
}

// An id appears once per instance, so it can repeat. With nothing to offer the result is nullopt,
// not an empty list.
std::optional<std::vector<std::string>> WorldEnhancementContainer::GetRemoveableWorldEnhancementsList() const {
    std::vector<std::string> ids;
    for (const auto& we : WorldEnhancementList)
        if (we->ConfigLine && !MyBool::IsTrue(we->ConfigLine->IsHideIcon) &&
            !MyBool::IsTrue(we->ConfigLine->IsCannotBeRemoved))
            ids.push_back(we->ConfigLine->ID);
    if (ids.empty()) return std::nullopt;
    return ids;
}

int WorldEnhancementContainer::GetCanRemoveWorldEnhancementsCount() const {
    return static_cast<int>(std::count_if(WorldEnhancementList.begin(), WorldEnhancementList.end(), [](const auto& we) {
        return we->ConfigLine && !MyBool::IsTrue(we->ConfigLine->IsHideIcon);
    }));
}

void WorldEnhancementContainer::Unlink(const WorldEnhancement* instance) {
    // Compares pointers, not ids, because several instances can share one row.
    std::erase_if(WorldEnhancementList, [instance](const auto& we) { return we.get() == instance; });
}

// Ends one instance in a fixed order, each step waiting for the one before. The captured `we`
// keeps it alive after Unlink drops the list's reference. `done` is called unchecked, so it must
// not be empty.
void WorldEnhancementContainer::Leave(const std::shared_ptr<WorldEnhancement>& we, std::function<void()> done) {
    we->Clear([this, we, done](WorldEnhancement*) {
        we->Detach([this, we, done](WorldEnhancement*) {
            Unlink(we.get());
            done();
        });
    });
}

// Splits `stacks` into instances of at most `share`: 7 with a share of 3 makes 3, 3 and 1. `share`
// must be above 0 or the loop would not end. `done` is called once per instance, so the caller's
// countdown has to include them all.
void WorldEnhancementContainer::MakeInstances(const std::string& id, int stacks, int share, int sign,
                                              const std::function<void()>& done) {
    while (stacks > 0) {
        const int part = std::min(stacks, share);
        stacks -= part;
        auto we = std::make_shared<WorldEnhancement>(Owner, id);
        // Joins the list before attaching, so code that runs during the attach already finds the
        // instance there.
        WorldEnhancementList.push_back(we);
        we->AttachToPlayer(Owner, [part, sign, done](WorldEnhancement* attached) {
            // Stacks arrive after the attach has finished; a `sign` of -1 turns the part into
            // negative stacks.
            attached->AddStacks(sign * part, [done](WorldEnhancement*) { done(); });
        });
    }
}

void WorldEnhancementContainer::AddWorldEnhancement(const std::string& id, int count,
                                                    std::function<void()> finishCallback) {
    auto row = ConfigManager::Instance().GetConfig<ConfigWorldEnhancement>()->GetItem(id);
    if (!row || count <= 0) return Done(finishCallback);
    const int maxStacks = MyInt::ToIntOrZero(row->MaxStackCount);
    if (maxStacks < 1) {
        // No instance could ever hold a stack of it.
        platform::Log::Error(fmt::format("World enhancement \"{}\" has a MaxStackCount below 1 and gets no stacks", id));
        return Done(finishCallback);
    }
    // A count of 0 or an unset one means no limit. With 2 instances of 5 allowed the cap is 10, so
    // a side holding 8 that is given 4 gets 2.
    if (const int coexist = MyInt::ToIntOrZero(row->MaxCoexistCount); coexist > 0) {
        const int total = GetWorldEnhancementStacks(id);
        const int cap = coexist * maxStacks;
        if (total >= cap) return Done(finishCallback);
        count = std::min(count, cap - total);
    }
    int remaining = count;
    // Held instances of a row that can stack are filled first; what they do not take stays in
    // `remaining` for new instances.
    auto fills = PlanStackFills(
        WorldEnhancementList, [&](const auto& we) { return IsRow(we, id) && MyBool::IsTrue(we->ConfigLine->CanStack); },
        maxStacks, remaining);
    // Rounds up to match the split in MakeInstances: 7 left with a maximum of 3 gives (7 + 2) / 3
    // = 3 instances. A mismatch would call back too early or not at all.
    const int fresh = remaining > 0 ? (remaining + maxStacks - 1) / maxStacks : 0;
    auto done = Countdown(static_cast<int>(fills.size()) + fresh, std::move(finishCallback));
    for (const auto& fill : fills) {
        auto we = fill.Item;
        if (!fill.IsLeaving) {
            we->AddStacks(fill.Stacks, [done](WorldEnhancement*) { done(); });
            continue;
        }
        // A negative instance filled exactly to 0 leaves.
        we->AddStacks(fill.Stacks, [this, we, done](WorldEnhancement*) { Leave(we, done); });
    }
    // With nothing remaining this makes no instance, and the fills alone complete the countdown.
    MakeInstances(id, remaining, maxStacks, 1, done);
}

void WorldEnhancementContainer::RemoveWorldEnhancement(const std::string& id, int count,
                                                       std::function<void()> finishCallback) {
    auto row = ConfigManager::Instance().GetConfig<ConfigWorldEnhancement>()->GetItem(id);
    if (!row || count <= 0) return Done(finishCallback);
    const int minStacks = MyInt::ToIntOrZero(row->MinStackCount);
    const bool held = std::any_of(WorldEnhancementList.begin(), WorldEnhancementList.end(),
                                  [&](const auto& we) { return IsRow(we, id); });
    if (held) {
        auto takes = PlanStackTakes(
            WorldEnhancementList, [&](const auto& we) { return IsRow(we, id); },
            [minStacks](const auto&) { return minStacks; }, count);
        // If there is nothing to take, the total is 0 and Countdown calls back at once.
        auto done = Countdown(static_cast<int>(takes.size()), std::move(finishCallback));
        for (const auto& take : takes) {
            auto we = take.Item;
            if (!take.IsLeaving) {
                we->ReduceStacks(take.Stacks, [done](WorldEnhancement*) { done(); });
                continue;
            }
            we->ReduceStacks(take.Stacks, [this, we, done](WorldEnhancement*) { Leave(we, done); });
        }
        // While the side holds the row, no new instance is made, even if the takes cover less than
        // `count`.
        return;
    }
    // With none held, the removal can still go below zero, but just for a row whose minimum is
    // negative.
    if (minStacks >= 0) return Done(finishCallback);
    const int share = -minStacks;
    // Rounds up as in AddWorldEnhancement. A minimum of -4 and a count of 10 give (10 + 3) / 4 = 3
    // instances, holding -4, -4 and -2.
    const int fresh = (count + share - 1) / share;
    auto done = Countdown(fresh, std::move(finishCallback));
    MakeInstances(id, count, share, -1, done);
}

namespace {

using PassRuns = platform::SmallList<std::shared_ptr<WorldEnhancement>, 8>;

// The first `startIndex` instances, the last of them first; none where the list is shorter. Fixed
// before any run starts: an instance that leaves during the run still finishes its own.
void FirstNewestFirst(const std::vector<std::shared_ptr<WorldEnhancement>>& list, int startIndex, PassRuns& runs) {
    // With `startIndex` 3, a list of a, b, c, d gives c, b, a, and a list of a, b gives null, b,
    // a. The null slots keep the number of runs equal to the total that PassCount expects.
    for (int i = startIndex - 1; i >= 0; --i)
        runs.Add(static_cast<std::size_t>(i) < list.size() ? list[static_cast<std::size_t>(i)] : nullptr);
}

// Whether one of the first `startIndex` instances could react. Where none does, every run of the
// pass would end at once and change nothing, so the pass only calls back.
template <class Reacts>
bool AnyOfFirst(const std::vector<std::shared_ptr<WorldEnhancement>>& list, int startIndex, Reacts reacts) {
    const std::size_t n = std::min(list.size(), static_cast<std::size_t>(startIndex));
    for (std::size_t i = 0; i < n; ++i)
        if (list[i] && reacts(*list[i])) return true;
    return false;
}

// Counts the instances of one pass that are done. Most end inside their call, so the shared count
// a waiting instance reports to is made only when one asks for a finish.
class PassCount final : public WorldEnhancement::LateFinish {
public:
    // `total` must be above 0, otherwise the count would never reach 0; RunPass returns earlier in
    // that case.
    PassCount(int total, std::function<void()> callback) : m_left(total), m_callback(std::move(callback)) {}
    void OneDone() {
        // Once a shared count exists it is the one that holds the callback, so instances that end
        // inside the call have to report there too.
        if (m_shared) return m_shared();
        if (--m_left == 0) Done(m_callback);
    }
    WorldEnhancement::Finish Take() override {
        // Starts from what is still open, including the instance that asks. With 5 runs and 2
        // done, the shared count begins at 3. The returned finish holds this count and not the
        // PassCount, so it may be called after RunPass has returned.
        if (!m_shared) m_shared = Countdown(m_left, std::move(m_callback));
        return WorldEnhancement::Then(m_shared);
    }

private:
    int m_left;
    std::function<void()> m_callback;
    std::function<void()> m_shared;
};

// Runs one pass over the first `startIndex` instances, newest first; `run` returns whether the
// instance ended inside the call.
template <class Reacts, class Run>
void RunPass(const std::vector<std::shared_ptr<WorldEnhancement>>& list, int startIndex,
             std::function<void()> callback, Reacts reacts, Run run) {
    if (startIndex <= 0 || list.empty()) return Done(callback);
    if (!AnyOfFirst(list, startIndex, reacts)) return Done(callback);
    // These references keep the instances alive and let the list change while the pass runs.
    PassRuns runs;
    FirstNewestFirst(list, startIndex, runs);
    PassCount done(startIndex, std::move(callback));
    // An empty slot or a run that returned true is counted here. A run that returned false took a
    // finish that counts it, so counting it here as well would end the pass too early.
    for (const auto& we : runs)
        if (!we || run(*we, done)) done.OneDone();
}

}  // namespace

void WorldEnhancementContainer::Trigger(int startIndex, const std::string& eventName, std::function<void()> callback,
                                        const std::vector<std::any>& args) {
    // Both lambdas are used within this call alone, so capturing the event name and arguments by
    // reference is enough.
    RunPass(
        WorldEnhancementList, startIndex, std::move(callback),
        [&](const WorldEnhancement& we) { return we.HasEntryFor(eventName); },
        [&](WorldEnhancement& we, PassCount& done) { return we.TriggerInPlace(eventName, args, done); });
}

void WorldEnhancementContainer::TriggerReduceStack(int startIndex, const std::string& eventName,
                                                   std::function<void()> callback) {
    RunPass(
        WorldEnhancementList, startIndex, std::move(callback),
        [&](const WorldEnhancement& we) { return we.HasStackLossFor(eventName); },
        [&](WorldEnhancement& we, PassCount& done) { return we.TriggerReduceStacksInPlace(eventName, done); });
}

// Takes the instances by value, so the walk does not depend on WorldEnhancementList while finishes
// run.
void WorldEnhancementContainer::ClearAndDetach(std::vector<std::shared_ptr<WorldEnhancement>> instances,
                                               std::function<void()> finishCallback) {
    // The list is emptied in one go after the last detach, so until then the instances can still
    // be found in it.
    auto done = Countdown(static_cast<int>(instances.size()), [this, finishCallback] {
        WorldEnhancementList.clear();
        Done(finishCallback);
    });
    for (auto it = instances.rbegin(); it != instances.rend(); ++it) {
        auto we = *it;
        // Detach waits for Clear to finish, as in Leave; capturing `we` keeps the instance alive
        // between the two.
        we->Clear([we, done](WorldEnhancement*) { we->Detach([done](WorldEnhancement*) { done(); }); });
    }
}

void WorldEnhancementContainer::ClearWithCheckingSilent(std::function<void()> finishCallback) {
    if (WorldEnhancementList.empty()) return Done(finishCallback);
    // Counts down so that an erase shifts just the places already visited. The test comes before
    // the decrement, which ends the loop at 0 without going below it in an unsigned type.
    for (auto i = WorldEnhancementList.size(); i-- > 0;) {
        auto we = WorldEnhancementList[i];
        if (!we->ConfigLine || !MyBool::IsTrue(we->ConfigLine->IsSilentlyCleared)) continue;
        // Silently cleared rows skip Clear and Detach; the rest go through both below.
        we->RemoveIconOnly();
        WorldEnhancementList.erase(WorldEnhancementList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (WorldEnhancementList.empty()) return Done(finishCallback);
    ClearAndDetach(WorldEnhancementList, std::move(finishCallback));
}

void WorldEnhancementContainer::Clear(std::function<void()> finishCallback) {
    if (WorldEnhancementList.empty()) return Done(finishCallback);
    ClearAndDetach(WorldEnhancementList, std::move(finishCallback));
}

// Drops everything at once with no callback, since no Clear or Detach is started that would have
// to be waited for.
void WorldEnhancementContainer::ClearSilently() {
    for (const auto& we : WorldEnhancementList) we->RemoveIconOnly();
    WorldEnhancementList.clear();
}
