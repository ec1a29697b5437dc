#pragma once
// The event objects of the event bus: one per event name, with the argument form fixed by its first
// listener. Also the typed event-name keys of CommonValue, which carry the form in their type.
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Object.h"

// The common interface of event objects.
class IGameEvent {
public:
    virtual ~IGameEvent() = default;
};

namespace game_event_detail {
// Argument types as an event form sees them: by value, texts as std::string.
template <class A>
using Norm = std::conditional_t<std::is_same_v<std::decay_t<A>, const char*> ||
                                    std::is_same_v<std::decay_t<A>, char*> ||
                                    std::is_same_v<std::decay_t<A>, std::string_view>,
                                std::string, std::remove_cvref_t<A>>;
}  // namespace game_event_detail

// Who listens: a target and a method. Two listeners are equal when both are.
struct GameEventListenerKey {
    const void* target = nullptr;
    std::array<unsigned char, 2 * sizeof(void*)> method{};
    bool operator==(const GameEventListenerKey&) const = default;

    template <class M>
    static GameEventListenerKey Of(const void* target, M method) {
        static_assert(sizeof(M) <= sizeof(std::array<unsigned char, 2 * sizeof(void*)>));
        GameEventListenerKey k;
        k.target = target;
        std::memcpy(k.method.data(), &method, sizeof(M));
        return k;
    }
};

template <class... Args>
class GameEvent : public IGameEvent {
public:
    using Callback = std::function<void(const Args&...)>;
    struct Listener {
        GameEventListenerKey key;
        Callback call;
        // Set for targets that are scene objects: a destroyed one is skipped, not removed.
        std::weak_ptr<platform::LifeToken> life;
        bool tracksLife = false;
    };

    void AddListener(Listener listener) {
        m_listeners.push_back(std::move(listener));
        m_dirty = true;
    }
    void RemoveListener(const GameEventListenerKey& key) {
        auto before = m_listeners.size();
        std::erase_if(m_listeners, [&](const Listener& l) { return l.key == key; });
        if (m_listeners.size() != before) m_dirty = true;
    }
    void RemoveAllListener() {
        if (m_listeners.empty()) return;
        m_listeners.clear();
        m_dirty = true;
    }
    int ListenerCount() const { return static_cast<int>(m_listeners.size()); }

    // Calls the listeners registered when the call began, in the order added.
    void Invoke(const Args&... args) {
        if (m_dirty) {
            m_snapshot = std::make_shared<const std::vector<Listener>>(m_listeners);
            m_dirty = false;
        }
        if (!m_snapshot) return;
        auto snapshot = m_snapshot;  // kept alive against changes made by listeners
        for (const Listener& l : *snapshot) {
            if (l.tracksLife) {
                auto life = l.life.lock();
                if (!life || !life->alive) continue;
            }
            l.call(args...);
        }
    }

private:
    std::vector<Listener> m_listeners;
    std::shared_ptr<const std::vector<Listener>> m_snapshot;
    bool m_dirty = false;
};

// An event name whose type carries its argument form; the constants of CommonValue are these.
template <class... Args>
struct GameEventName {
    const char* name;
    constexpr operator std::string_view() const { return name; }  // NOLINT: used as a plain name too
};
