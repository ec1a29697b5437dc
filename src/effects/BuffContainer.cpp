/*
 * Keeps the buff instances of one unit and spreads requests for stacks over them: adding fills
 * instances that can stack before making new ones, and removing takes from existing ones or makes
 * negative ones. Changes end through callbacks that may come late, so CountDown gathers the
 * reports, and callbacks that need the container hold it weakly through Self and look it up again.
 * Events go through the global queue by TryTrigger or run at once by Trigger, which stamps the
 * instances to tell when the run is over.
 */
#include "effects/BuffContainer.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/tables/CardTables.h"
#include "effects/StackPlan.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/SmallBlocks.h"
#include "platform/text/Format.h"
#include "units/Unit.h"

namespace {
// Missing cells read as false and 0.
int Int(const MyIntPtr& value) {
    return value ? MyInt::ToInt(value) : 0;
}
// Runs then after count calls of the returned function, or at once for a count of 0. The count
// must match the reports to come: with one report too few, then never runs.
std::function<void()> CountDown(int count, std::function<void()> then) {
    if (count <= 0) {
        if (then) then();
        return [] {};
    }
    auto left = std::make_shared<int>(count);
    return [left, then = std::move(then)] {
        if (--*left == 0 && then) then();
    };
}

bool IsRow(const std::shared_ptr<Buff>& buff, const std::string& id) {
    return buff && buff->ConfigLine && buff->ConfigLine->ID == id;
}

// Rounds up for a count of 0 or more: 7 stacks at 3 each give (7 + 2) / 3 = 3 instances.
int Ceil(int count, int per) {
    return (count + per - 1) / per;
}
}  // namespace

BuffContainer::BuffContainer(std::shared_ptr<MonoPointer<Unit>> ownerHandle) : Owner(std::move(ownerHandle)) {
    if (Owner && Owner->Target && Owner->Target->gameObject()) OwnerGOName = Owner->Target->gameObject()->name();
}

bool BuffContainer::IsOwnerAlive() const {
    return Owner && Owner->Target && !Owner->Target->IsDead();
}

void BuffContainer::Unlink(const Buff* buff) {
    std::erase_if(BuffList, [buff](const std::shared_ptr<Buff>& held) { return held.get() == buff; });
}

// Clears, then detaches, then unlinks, so the instance stays in BuffList until its detach has
// finished. The captured pointer keeps it alive through both steps, and done is called even when
// the container is gone by then.
void BuffContainer::Retire(const std::shared_ptr<Buff>& buff, std::function<void()> done) {
    buff->Clear([self = Self(), buff, done = std::move(done)](Buff*) {
        buff->Detach([self, buff, done](Buff*) {
            if (auto held = self.lock()) (*held)->Unlink(buff.get());
            if (done) done();
        });
    });
}

int BuffContainer::GetBuffStacks(const std::string& id) const {
    int total = 0;
    for (const auto& buff : BuffList)
        if (IsRow(buff, id)) total += buff->StackCount.GetValue();
    return total;
}

int BuffContainer::GetBuffCoexistCount(const std::string& id) const {
    return static_cast<int>(std::ranges::count_if(BuffList, [&](const auto& buff) { return IsRow(buff, id); }));
}

void BuffContainer::ShowAllBuffVFXsAttached(bool isShow) {
    // Walks a copy, so a change to BuffList during a call cannot break the loop.
    for (const auto& buff : std::vector(BuffList)) buff->ShowVFXsAttached(isShow);
}

void BuffContainer::AddBuff(Player* giver, const std::string& id, int count, std::function<void()> finish) {
    if (!IsOwnerAlive() || count <= 0) return finish ? finish() : void();
    auto row = ConfigManager::Instance().GetConfig<ConfigBuff>()->GetItem(id);
    const int maxStacks = row ? Int(row->MaxStackCount) : 0;
    if (maxStacks < 1) {
        // New instances hold at most MaxStackCount stacks each, so such a row can hold none.
        platform::Log::Error(fmt::format("Buff \"{}\": MaxStackCount is below 1, no stacks added", id));
        return finish ? finish() : void();
    }
    // The cap counts stacks, not instances: with MaxCoexistCount 2, MaxStackCount 5 and 7 stacks
    // held, a request for 6 is cut to 10 - 7 = 3. A MaxCoexistCount of 0 or less sets no cap.
    if (const int coexist = Int(row->MaxCoexistCount); coexist > 0) {
        const int total = GetBuffStacks(id);
        const int cap = coexist * maxStacks;
        if (total >= cap) return finish ? finish() : void();
        count = std::min(count, cap - total);
    }
    int remaining = count;
    auto fills = PlanStackFills(
        BuffList, [&](const auto& buff) { return IsRow(buff, id) && MyBool::IsTrue(buff->ConfigLine->CanStack); }, maxStacks,
        remaining);
    const int fresh = remaining > 0 ? Ceil(remaining, maxStacks) : 0;
    // One report comes from each fill and each new instance. The total is fixed before the first
    // AddStacks, which may finish inside its call.
    auto done = CountDown(static_cast<int>(fills.size()) + fresh, std::move(finish));
    for (auto& fill : fills) {
        fill.Item->AddStacks(giver, fill.Stacks, [self = Self(), fill, done](Buff*) {
            auto held = self.lock();
            if (fill.IsLeaving && held) return (*held)->Retire(fill.Item, done);
            done();
        });
    }
    MakeInstances(giver, id, remaining, maxStacks, done);
}

void BuffContainer::RemoveBuff(Player* giver, const std::string& id, int count, std::function<void()> finish) {
    if (!IsOwnerAlive() || count <= 0) return finish ? finish() : void();
    auto row = ConfigManager::Instance().GetConfig<ConfigBuff>()->GetItem(id);
    const int minStacks = row ? Int(row->MinStackCount) : 0;
    if (std::ranges::any_of(BuffList, [&](const auto& buff) { return IsRow(buff, id); })) {
        auto takes = PlanStackTakes(
            BuffList, [&](const auto& buff) { return IsRow(buff, id); },
            [](const auto& buff) { return buff->StackCount.MinValue(); }, count);
        auto done = CountDown(static_cast<int>(takes.size()), std::move(finish));
        for (auto& take : takes)
            take.Item->ReduceStacks(giver, take.Stacks, [self = Self(), take, done](Buff*) {
                auto held = self.lock();
                if (take.IsLeaving && held) return (*held)->Retire(take.Item, done);
                done();
            });
        return;
    }
    if (minStacks >= 0) return finish ? finish() : void();
    // Negative instances: each holds down to the row's minimum.
    const int per = -minStacks;
    // With MinStackCount -3 and a count of 7, per is 3 and three instances are made, holding -3,
    // -3 and -1.
    const int remaining = count;
    auto done = CountDown(Ceil(count, per), std::move(finish));
    MakeInstances(giver, id, -remaining, per, done);
}

void BuffContainer::MakeInstances(Player* giver, const std::string& id, int stacks, int per,
                                  const std::function<void()>& done) {
    int left = std::abs(stacks);
    for (int i = Ceil(left, per); i > 0; --i) {
        // Checked for every instance because attaching an earlier one may have killed the unit. A
        // skipped instance still reports, or the CountDown would never reach 0.
        if (!IsOwnerAlive()) {
            done();
            continue;
        }
        auto buff = std::make_shared<Buff>(Owner, id);
        // Listed before it attaches, so lookups made during the attach already find it.
        BuffList.push_back(buff);
        const int a = std::min(left, per);
        left -= a;
        // Negative stacks make negative instances.
        const int signedStacks = stacks < 0 ? -a : a;
        buff->AttachToUnit(Owner->Target, [giver, signedStacks, done](Buff* attached) {
            attached->AddStacks(giver, signedStacks, [done](Buff*) { done(); });
        });
    }
}

namespace {

// The unit's container is looked up when the item runs: it may be replaced meanwhile.
struct QueuedRun : platform::SmallBlockNew<QueuedRun> {
    std::shared_ptr<MonoPointer<Unit>> owner;
    std::string eventName;
    std::function<void()> callback;
    Buff::TriggerArgs args;
    void operator()() {
        Unit* unit = owner ? owner->Target : nullptr;
        if (unit && unit->BuffContainer)
            unit->BuffContainer->Trigger(eventName, std::move(callback), std::move(args));
        else if (callback)
            callback();
    }
};

}  // namespace

void BuffContainer::TryTrigger(const std::string& eventName, std::function<void()> callback,
                               Buff::TriggerArgs args) {
    // The leading empty braces initialise the base class, which comes first in aggregate
    // initialisation.
    Buff::TryTrigger(QueuedRun{{}, Owner, eventName, std::move(callback), std::move(args)});
}

namespace {

// The end of one event run over the container: the callback goes once no listed instance holds the
// stamp. Most instances end inside their call, so the shared state a waiting one reports to is
// made only when one asks for a finish.
class RunEnd final : public Buff::LateFinish {
public:
    RunEnd(std::weak_ptr<BuffContainer*> self, unsigned stamp, std::function<void()> callback)
        : m_self(std::move(self)), m_stamp(stamp), m_callback(std::move(callback)) {}
    void OneDone() {
        // Once Take has moved the callback into the shared state, m_callback is empty, so the
        // report must use the shared one.
        if (m_pending) return Report(m_self, m_stamp, *m_pending);
        Report(m_self, m_stamp, m_callback);
    }
    Buff::Finish Take() override {
        if (!m_pending) m_pending = std::make_shared<std::function<void()>>(std::move(m_callback));
        return [self = m_self, stamp = m_stamp, pending = m_pending](Buff*) { Report(self, stamp, *pending); };
    }

private:
    static void Report(const std::weak_ptr<BuffContainer*>& self, unsigned stamp, std::function<void()>& callback) {
        auto held = self.lock();
        if (!callback || !held) return;
        for (const auto& buff : (*held)->BuffList)
            if (std::ranges::find(buff->TriggersList, stamp) != buff->TriggersList.end()) return;
        // Emptied before the call, so a report made from inside it finds nothing to run and the
        // callback goes at most once.
        auto call = std::exchange(callback, nullptr);
        call();
    }
    std::weak_ptr<BuffContainer*> m_self;
    unsigned m_stamp;
    std::function<void()> m_callback;
    std::shared_ptr<std::function<void()>> m_pending;
};

}  // namespace

void BuffContainer::Trigger(const std::string& eventName, std::function<void()> callback, Buff::TriggerArgs args) {
    if (BuffList.empty()) return callback ? callback() : void();
    const unsigned stamp = BuffStamp++;
    // Holds the instances for the loop below, since a reaction may add to BuffList or drop an
    // instance from it.
    platform::SmallList<std::shared_ptr<Buff>, 8> buffs;
    // All instances are stamped before any runs; otherwise the first to end would find no other
    // stamp and report the end too early.
    for (const auto& buff : BuffList) {
        buff->TriggersList.push_back(stamp);
        buffs.Add(buff);
    }
    RunEnd end(Self(), stamp, std::move(callback));
    // Newest first. A false result means the instance took a finish through Take and reports later
    // by itself.
    for (auto it = buffs.end(); it != buffs.begin();)
        if ((*--it)->TriggerInPlace(stamp, eventName, args, end)) end.OneDone();
}

void BuffContainer::Clear(std::function<void()> finish) {
    if (!IsOwnerAlive() || BuffList.empty()) return finish ? finish() : void();
    const auto buffs = BuffList;
    const Buff* oldest = buffs.front().get();
    // Works from newest to oldest on a copy; the oldest, started last, is the one whose detach
    // empties the list and calls finish.
    for (auto it = buffs.rbegin(); it != buffs.rend(); ++it) {
        auto buff = *it;
        const bool isOldest = buff.get() == oldest;
        buff->Clear([self = Self(), buff, isOldest, finish](Buff*) {
            buff->Detach([self, isOldest, finish](Buff*) {
                if (!isOldest) return;
                if (auto held = self.lock()) (*held)->BuffList.clear();
                if (finish) finish();
            });
        });
    }
}

// Drops the instances without running their Clear and Detach, so there is no finish to wait for.
void BuffContainer::ClearSilently() {
    for (auto it = BuffList.rbegin(); it != BuffList.rend(); ++it) {
        (*it)->RemoveIcon();
        (*it)->ClearVSFXs();
    }
    BuffList.clear();
}
