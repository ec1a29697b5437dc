#include "effects/Buff.h"

#include <algorithm>
#include <exception>
#include <list>

#include "platform/engine/Log.h"
#include "platform/engine/WorldState.h"

namespace {
// The front item is the one running.
struct TriggerQueue {
    std::list<std::shared_ptr<Buff::TriggerCall>> items;
    // How many items the running one has handed in so far: the next goes after them, so nested
    // reactions keep the order they were raised in and still run before older waiting items.
    std::size_t TriggerIndex = 0;
    // Whether the front item's call is still on the stack; once it returned and waits for its
    // report, what arrives comes from its continuation and goes right after it.
    bool IsInsideItem = false;
};

TriggerQueue& Queue() {
    return platform::WorldState::Of<TriggerQueue>();
}

void RunFront() {
    auto& items = Queue().items;
    if (items.empty()) return;
    // Held here: finishing pops the item while it may still be running.
    std::shared_ptr<Buff::TriggerCall> running = items.front();
    Queue().TriggerIndex = 0;
    auto isDone = std::make_shared<bool>(false);
    auto done = [isDone, running] {
        if (*isDone) return;
        *isDone = true;
        auto& queue = Queue();
        if (!queue.items.empty() && queue.items.front() == running) queue.items.pop_front();
        queue.TriggerIndex = 0;
        RunFront();
    };
    Queue().IsInsideItem = true;
    try {
        (*running)(done);
        if (!*isDone && !Queue().items.empty() && Queue().items.front() == running) Queue().IsInsideItem = false;
    } catch (const std::exception& e) {
        // A failing item must not block the queue.
        platform::Log::Error(std::string("Buff: trigger failed: ") + e.what());
        done();
    }
}
}  // namespace

void Buff::TryTrigger(TriggerCall call) {
    if (!call) return;
    auto& items = Queue().items;
    auto item = std::make_shared<TriggerCall>(std::move(call));
    if (items.empty()) {
        items.push_back(item);
        RunFront();
        return;
    }
    auto& queue = Queue();
    const std::size_t at = queue.IsInsideItem ? ++queue.TriggerIndex : 1;
    items.insert(std::next(items.begin(), static_cast<std::ptrdiff_t>(std::min(at, items.size()))), item);
}

size_t Buff::QueuedTriggerCount() {
    return Queue().items.size();
}
