/*
 * Unpacks the positional arguments of a matched buff entry and starts its effect arrays through
 * EffectManager. InvokeCallback picks the path by the number of arrays: one runs on the buff's
 * unit, two run one after the other, with the second started from the completion of the first. A
 * Run carries the chosen selector, filter and buff through these steps. The completion gets the
 * executions of the last array started, or null when that array could not start.
 */
#include "effects/BuffEvents.h"

#include <any>
#include <utility>
#include <vector>

#include "data/MyString.h"
#include "data/cells/EventTriggerEffects.h"
#include "data/tables/CardTables.h"
#include "units/Unit.h"

namespace {
using UnitHandle = EffectManager::UnitHandle;
using CellHandle = EffectManager::CellHandle;

// The value at `position` when it holds a T; a position the raiser did not give reads as nothing.
template <class T>
T At(const Buff::TriggerArgs& args, std::size_t position) {
    if (position >= args.size()) return T();
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. T must match
    // the stored type exactly: a long read as an int comes back as 0.
    if (const T* value = std::any_cast<T>(&args[position])) return *value;
    return T();
}

// The entry's own id, else the row's list at the entry's index, else none.
std::string Pick(const MyStringPtr& own, const std::vector<MyStringPtr>& fromRow, int index) {
    std::string id = MyString::ToText(own);
    if (!id.empty() || fromRow.empty()) return id;
    // The index wraps in both directions, so a short list serves more entries. With 3 ids, index 4
    // gives 1, and index -1 gives ((-1 % 3) + 3) % 3 = 2, the last one.
    const auto size = static_cast<int>(fromRow.size());
    return MyString::ToText(fromRow[static_cast<std::size_t>(((index % size) + size) % size)]);
}

// Copied into the completion lambdas; each copy shares the buff, which keeps it alive while
// effects are pending.
struct Run {
    std::string Selector;
    std::string Filter;
    std::shared_ptr<Buff> Owner;

    Run(int index, const std::shared_ptr<Buff>& buff, const std::shared_ptr<EventTriggerEffects>& entry)
        : Owner(buff) {
        const auto& row = buff->ConfigLine;
        Selector = Pick(entry->Selector, row ? row->Selector : std::vector<MyStringPtr>(), index);
        Filter = Pick(entry->Filter, row ? row->Filter : std::vector<MyStringPtr>(), index);
    }

    // Caster and efficiency are read from the buff at the moment of the call, so a second array
    // uses the values that hold when it starts.
    void OnUnit(const UnitHandle& unit, const UnitHandle& attacker, const std::shared_ptr<EffectArray>& effects,
                EffectManager::BatchCallback done) const {
        EffectManager::Instance().CreateEffectsToSelf(Selector, Filter, unit, attacker, Owner->GetEffectCaster(),
                                                      effects, nullptr, nullptr, Owner->EfficiencyWhenTrigger,
                                                      nullptr, std::move(done));
    }
};

bool IsAlive(const UnitHandle& unit) {
    return unit && unit->Target && !unit->Target->IsDead();
}

// The callback for the other side comes first, then the completion. Null executions count as a
// failed entry in Buff::RunEntry.
void Finish(const BuffEvents::AnotherCallback& another, const std::shared_ptr<Buff>& buff,
            const BuffEvents::Completion& callback, std::shared_ptr<std::vector<EffectManager::ExePtr>> executions) {
    if (another) another(buff);
    if (callback) callback(std::move(executions));
}
}  // namespace

void BuffEvents::InvokeCallback(EBuffEventsName eventName) {
    InvokeCallback(ToString(eventName), {});
}

void BuffEvents::InvokeCallback(const std::string& eventName, const Buff::TriggerArgs& args) {
    (void)eventName;
    const int index = At<int>(args, 0);
    auto callback = At<Completion>(args, 1);
    auto buff = At<std::shared_ptr<Buff>>(args, 2);
    auto entry = At<std::shared_ptr<EventTriggerEffects>>(args, 3);
    const std::size_t arrays = entry ? entry->Effects.size() : 0;
    // A missing entry counts as 0 arrays and ends here. The completion must still be called, since
    // a run in Buff waits for it.
    if (!buff || (arrays != 1 && arrays != 2)) {
        if (callback) callback(nullptr);
        return;
    }
    if (arrays == 1) return ____CreateEffectsToBuffOwner(index, std::move(callback), buff, entry);
    auto anotherCallback = At<AnotherCallback>(args, 5);
    // Position 4 is the first argument the event itself brought, as RunEntry puts four values of
    // its own in front. Its type selects the overload: without a usable unit handle it is read as
    // a cell.
    if (auto unit = At<UnitHandle>(args, 4))
        return ____CreateEffectsToBuffOwnerAndAnother(index, std::move(callback), buff, entry, unit,
                                                      std::move(anotherCallback));
    ____CreateEffectsToBuffOwnerAndAnother(index, std::move(callback), buff, entry, At<CellHandle>(args, 4),
                                           std::move(anotherCallback));
}

void BuffEvents::____CreateEffectsToBuffOwner(int index, Completion callback, const std::shared_ptr<Buff>& buff,
                                              const std::shared_ptr<EventTriggerEffects>& entry) {
    Run(index, buff, entry).OnUnit(buff->Owner, buff->Owner, entry->Effects[0], std::move(callback));
}

void BuffEvents::____CreateEffectsToBuffOwnerAndAnother(int index, Completion callback,
                                                        const std::shared_ptr<Buff>& buff,
                                                        const std::shared_ptr<EventTriggerEffects>& entry,
                                                        const UnitHandle& another, AnotherCallback anotherCallback) {
    Run run(index, buff, entry);
    // The executions of the first array are dropped, so with two arrays the second alone decides
    // whether the entry succeeded.
    run.OnUnit(buff->Owner, buff->Owner, entry->Effects[0],
               [run, buff, entry, another, anotherCallback, callback](auto) {
                   // Checked here and not before the first array, because those effects may have
                   // killed or removed the other unit.
                   if (!IsAlive(another)) return Finish(anotherCallback, buff, callback, nullptr);
                   run.OnUnit(another, buff->Owner, entry->Effects[1],
                              [buff, anotherCallback, callback](auto executions) {
                                  Finish(anotherCallback, buff, callback, std::move(executions));
                              });
               });
}

void BuffEvents::____CreateEffectsToBuffOwnerAndAnother(int index, Completion callback,
                                                        const std::shared_ptr<Buff>& buff,
                                                        const std::shared_ptr<EventTriggerEffects>& entry,
                                                        const CellHandle& another, AnotherCallback anotherCallback) {
    Run run(index, buff, entry);
    run.OnUnit(buff->Owner, buff->Owner, entry->Effects[0],
               [run, buff, entry, another, anotherCallback, callback](auto) {
                   const auto& owner = buff->Owner;
                   // The call below takes the buff's unit as a plain pointer, so it has to be
                   // looked up again after the first array. A dead unit that still has its target
                   // passes.
                   if (!owner || !owner->Target) return Finish(anotherCallback, buff, callback, nullptr);
                   EffectManager::Instance().CreateEffectsToHexCell(
                       run.Selector, run.Filter, another, buff->GetEffectCaster(), owner->Target, entry->Effects[1],
                       nullptr, nullptr, buff->EfficiencyWhenTrigger, nullptr,
                       [buff, anotherCallback, callback](auto executions) {
                           Finish(anotherCallback, buff, callback, std::move(executions));
                       });
               });
}
