#pragma once
// An event that interface code subscribes to (a button's click, a slider's new value). Listeners
// run in the order added; one removed while the event runs is not called any more, and one added
// while it runs waits for the next time.
#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

template <class... Args>
class UIEvent {
public:
    using Listener = std::function<void(Args...)>;

    // The returned id removes the listener again.
    int AddListener(Listener listener) {
        int id = m_nextId++;
        m_listeners.push_back({id, std::make_shared<Listener>(std::move(listener))});
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(m_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { m_listeners.clear(); }
    int listenerCount() const { return static_cast<int>(m_listeners.size()); }

    void Invoke(Args... args) const {
        if (m_listeners.empty()) return;
        auto snapshot = m_listeners;  // listeners may add or remove listeners
        for (const Entry& e : snapshot) {
            bool present = std::any_of(m_listeners.begin(), m_listeners.end(),
                                       [&](const Entry& live) { return live.id == e.id; });
            if (present && *e.fn) (*e.fn)(args...);
        }
    }

private:
    struct Entry {
        int id;
        std::shared_ptr<Listener> fn;
    };
    std::vector<Entry> m_listeners;
    int m_nextId = 1;
};

}  // namespace platform
