#include "effects/Buff.h"

#include <list>

#include "data/MyString.h"
#include "data/cells/EventTriggerEffects.h"
#include "data/tables/CardTables.h"
#include "platform/engine/WorldState.h"

namespace {
// The front item is the one running.
struct TriggerQueue {
    std::list<std::shared_ptr<Buff::TriggerCall>> items;
};

TriggerQueue& Queue() {
    return platform::WorldState::Of<TriggerQueue>();
}

void RunFront() {
    auto& items = Queue().items;
    if (items.empty()) return;
    // Held here: finishing pops the item while it may still be running.
    std::shared_ptr<Buff::TriggerCall> running = items.front();
    auto isDone = std::make_shared<bool>(false);
    (*running)([isDone, running] {
        if (*isDone) return;
        *isDone = true;
        auto& queued = Queue().items;
        if (!queued.empty() && queued.front() == running) queued.pop_front();
        RunFront();
    });
}
}  // namespace

bool Buff::IsListening(const std::string& eventName) const {
    if (!ConfigLine) return false;
    for (const auto& entry : ConfigLine->EventTriggerEffects)
        if (entry && entry->EventName && entry->EventName->Value() == eventName) return true;
    return false;
}

void Buff::Trigger(const std::string& eventName, const TriggerArgs& args) {
    (void)args;
    const auto listeners = EventOnBuffTrigger;
    for (const auto& listener : listeners)
        if (listener) listener(eventName);
}

void Buff::TryTrigger(TriggerCall call) {
    if (!call) return;
    auto& items = Queue().items;
    auto item = std::make_shared<TriggerCall>(std::move(call));
    if (items.empty()) {
        items.push_back(item);
        RunFront();
        return;
    }
    items.insert(std::next(items.begin()), item);
}

size_t Buff::QueuedTriggerCount() {
    return Queue().items.size();
}
