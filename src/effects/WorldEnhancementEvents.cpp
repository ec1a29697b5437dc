/*
 * Turns one matched event entry of a world enhancement into effects. InvokeCallback picks one of
 * four forms from the event name's ending and the number of effect arrays, and each form unpacks
 * the same argument list into an Entry. The forms pass selector, filter, owner and efficiency to
 * the EffectManager and continue in its callback, so two arrays run one after the other. Each form
 * ends by calling the entry's finish call, also when it finds no target, so whoever waits on it
 * can go on.
 */
#include "battle/Player.h"
#include "battlefield/HexCell.h"
#include "data/MyString.h"
#include "data/cells/EffectArray.h"
#include "data/cells/EventTriggerEffects.h"
#include "data/tables/CardTables.h"
#include "effects/EffectManager.h"
#include "effects/WorldEnhancement.h"
#include "units/Unit.h"

namespace {

using Args = WorldEnhancementEvents::Args;
using UnitHandle = std::shared_ptr<MonoPointer<Unit>>;
using CellHandle = std::shared_ptr<MonoPointer<HexCell>>;

// An absent argument and one of another type both give an empty value. any_cast needs the exact
// type, which lets the forms probe one slot first as a unit and then as a cell.
template <class T>
T At(const Args& args, std::size_t i) {
    if (i >= args.size()) return T{};
    if (const T* v = std::any_cast<T>(&args[i])) return *v;
    return T{};
}

// The parts of one matched entry that every form reads.
struct Entry {
    int index = 0;
    WorldEnhancement::Finish done;
    // Entry is copied into the effect callbacks, so this shared pointer keeps the instance alive
    // until they have run, even if its container has dropped it.
    std::shared_ptr<WorldEnhancement> we;
    std::shared_ptr<EventTriggerEffects> entry;

    // Slots 0 to 3 are common to the four forms; slots 4 to 7 hold targets and their callbacks and
    // are read by the target forms themselves.
    explicit Entry(const Args& args)
        : index(At<int>(args, 0)),
          done(At<WorldEnhancement::Finish>(args, 1)),
          we(At<std::shared_ptr<WorldEnhancement>>(args, 2)),
          entry(At<std::shared_ptr<EventTriggerEffects>>(args, 3)) {}

    void Done() const {
        if (done) done(we.get());
    }
    std::shared_ptr<EffectArray> Array(std::size_t k) const {
        return entry && k < entry->Effects.size() ? entry->Effects[k] : nullptr;
    }
    // The entry's own id, else the row's list at the entry's index, else none.
    std::string Pick(const MyStringPtr& own, const std::vector<MyStringPtr>& list) const {
        // The index wraps round a shorter list: entry 5 with a list of 3 ids takes id 5 % 3 = 2.
        if (std::string id = MyString::ToText(own); !id.empty()) return id;
        if (list.empty()) return "";
        return MyString::ToText(list[static_cast<std::size_t>(index) % list.size()]);
    }
    // Call only after Valid() has held, since the enhancement and its row are dereferenced
    // unchecked; Filter has the same condition.
    std::string Selector(bool sideWide) const {
        const auto& row = *we->ConfigLine;
        return Pick(entry->Selector, sideWide ? row.Selector : row.TargetSelector);
    }
    std::string Filter(bool sideWide) const {
        const auto& row = *we->ConfigLine;
        return Pick(entry->Filter, sideWide ? row.Filter : row.TargetFilter);
    }
    bool Valid() const { return we && we->ConfigLine && entry; }
};

// The efficiency is read when the call is made, so a second array uses the value that holds after
// the first one has finished.
void OnBattleField(const Entry& e, std::size_t k, std::function<void()> then) {
    EffectManager::Instance().CreateEffectsToBattleField(e.Selector(true), e.Filter(true), e.Array(k), e.we->Owner,
                                                        nullptr, nullptr,
                                                        static_cast<float>(e.we->GetEfficiency()), nullptr,
                                                        [then](auto) { then(); });
}

void OnUnit(const Entry& e, std::size_t k, const UnitHandle& unit, const UnitHandle& attacker,
            std::function<void()> then) {
    EffectManager::Instance().CreateEffectsToSelf(e.Selector(false), e.Filter(false), unit, attacker, e.we->Owner,
                                                 e.Array(k), nullptr, nullptr,
                                                 static_cast<float>(e.we->GetEfficiency()), nullptr,
                                                 [then](auto) { then(); });
}

void OnCell(const Entry& e, std::size_t k, const CellHandle& cell, Unit* attacker, std::function<void()> then) {
    EffectManager::Instance().CreateEffectsToHexCell(e.Selector(false), e.Filter(false), cell, e.we->Owner, attacker,
                                                    e.Array(k), nullptr, nullptr,
                                                    static_cast<float>(e.we->GetEfficiency()), nullptr,
                                                    [then](auto) { then(); });
}

void Call(const WorldEnhancement::Finish& callback, const Entry& e) {
    if (callback) callback(e.we.get());
}

}  // namespace

void WorldEnhancementEvents::InvokeCallback(EBuffEventsName eventName) { InvokeCallback(ToString(eventName), {}); }

void WorldEnhancementEvents::InvokeCallback(const std::string& eventName, const Args& args) {
    Entry e(args);
    const std::size_t arrays = e.entry ? e.entry->Effects.size() : 0;
    // This check guards the dereferences in the four forms. An entry with no arrays or more than
    // two creates nothing but still reports that it is done.
    if (!e.Valid() || arrays == 0 || arrays > 2) return e.Done();
    const bool sideWide = eventName.size() >= 6 && eventName.ends_with("|World");
    if (sideWide)
        arrays == 1 ? ____CreateEffectsToBuffOwner(args) : ____CreateEffectsToBuffOwnerAndAnother(args);
    else
        arrays == 1 ? ____CreateEffectsToTarget(args) : ____CreateEffectsToTargetAndAnother(args);
}

void WorldEnhancementEvents::____CreateEffectsToBuffOwner(const Args& args) {
    Entry e(args);
    OnBattleField(e, 0, [e] { e.Done(); });
}

void WorldEnhancementEvents::____CreateEffectsToBuffOwnerAndAnother(const Args& args) {
    Entry e(args);
    // The nested callback holds its own copy of the entry, because the argument list may be gone
    // by the time the first effects finish.
    OnBattleField(e, 0, [e] { OnBattleField(e, 1, [e] { e.Done(); }); });
}

void WorldEnhancementEvents::____CreateEffectsToTarget(const Args& args) {
    Entry e(args);
    auto callback = At<WorldEnhancement::Finish>(args, 5);
    // The target's callback runs before the finish call, so its work is complete when the waiting
    // caller resumes.
    auto after = [e, callback] {
        Call(callback, e);
        e.Done();
    };
    if (auto unit = At<UnitHandle>(args, 4)) return OnUnit(e, 0, unit, unit, after);
    if (auto cell = At<CellHandle>(args, 4)) return OnCell(e, 0, cell, nullptr, after);
    e.Done();
}

void WorldEnhancementEvents::____CreateEffectsToTargetAndAnother(const Args& args) {
    Entry e(args);
    auto unit = At<UnitHandle>(args, 4);
    auto callback = At<WorldEnhancement::Finish>(args, 5);
    auto anotherCallback = At<WorldEnhancement::Finish>(args, 7);
    auto finish = [e, anotherCallback] {
        Call(anotherCallback, e);
        e.Done();
    };
    // The first target must be a unit here; a cell in slot 4 ends the entry without effects.
    if (!unit) return e.Done();
    if (auto other = At<UnitHandle>(args, 6))
        return OnUnit(e, 0, unit, unit, [=] {
            Call(callback, e);
            OnUnit(e, 1, other, unit, finish);
        });
    if (auto cell = At<CellHandle>(args, 6))
        return OnUnit(e, 0, unit, unit, [=] {
            Call(callback, e);
            // The attacker is looked up through the handle only after the first array has
            // finished, not when the event fires.
            OnCell(e, 1, cell, unit->Target, finish);
        });
    // Without a second target even the first array is not created.
    e.Done();
}
