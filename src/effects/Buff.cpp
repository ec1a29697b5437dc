#include "effects/Buff.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "data/DataError.h"
#include "data/MyString.h"
#include "data/cells/EventTriggerEffects.h"
#include "data/tables/CardTables.h"
#include "core/Logger.h"
#include "platform/engine/WorldState.h"

namespace {
struct TriggerQueue {
    // Index 0 is the running action; its slot stays, emptied, until it returns, so the list is never
    // empty during a drain and a call from inside the action knows it must insert.
    std::vector<Buff::TriggerAction> TriggerStructList;
    // Where the next action handed in by the running one goes; 0 between actions.
    std::size_t TriggerIndex = 0;
};

TriggerQueue& Queue() {
    return platform::WorldState::Of<TriggerQueue>();
}
}  // namespace

void Buff::TryTrigger(TriggerAction action) {
    auto& queue = Queue();
    auto& list = queue.TriggerStructList;
    if (!list.empty()) {
        ++queue.TriggerIndex;
        list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(queue.TriggerIndex, list.size())),
                    std::move(action));
        return;
    }
    list.push_back(std::move(action));
    TriggerNext();
}

void Buff::TriggerNext() {
    auto& queue = Queue();
    auto& list = queue.TriggerStructList;
    while (!list.empty()) {
        queue.TriggerIndex = 0;
        TriggerAction action = std::move(list.front());
        list.front() = nullptr;
        try {
            if (action) action();
        } catch (const TableLoadError&) {
            // An unreadable table ends the game, not just this action: nothing queued runs after it.
            list.clear();
            queue.TriggerIndex = 0;
            throw;
        } catch (const std::exception& e) {
            // A failing action must not block the queue: its slot goes like any other.
            Logger::LogError(std::string("Trigger queue: an action failed: ") + e.what());
        }
        list.erase(list.begin());
        queue.TriggerIndex = 0;
    }
}

size_t Buff::QueuedTriggerCount() {
    return Queue().TriggerStructList.size();
}
