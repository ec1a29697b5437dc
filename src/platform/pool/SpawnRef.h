#pragma once
// A weak reference to one spawn of a pooled object: empty once that spawn is despawned or the object
// destroyed, and still empty when the same object is spawned again.
#include <cstdint>
#include <memory>
#include <type_traits>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"

namespace platform {

// Shared by a pooled instance and every reference to it; the generation counts spawns.
struct SpawnToken {
    std::uint32_t generation = 0;
    bool spawned = false;
};

// The token of a pool-made object, or null for an object no pool made.
std::shared_ptr<const SpawnToken> SpawnTokenOf(const GameObject* object);

template <class T>
class SpawnRef {
public:
    SpawnRef() = default;
    // Refers to the object's current spawn; empty when it is not spawned from a pool.
    SpawnRef(T* object) : m_object(object) {  // NOLINT: implicit, like a pointer
        if (!object) return;
        const GameObject* go;
        if constexpr (std::is_base_of_v<GameObject, T>)
            go = object;
        else
            go = object->gameObject();
        m_token = SpawnTokenOf(go);
        if (m_token && m_token->spawned)
            m_generation = m_token->generation;
        else
            Reset();
    }

    T* Get() const {
        if (!m_token || !m_token->spawned || m_token->generation != m_generation) return nullptr;
        return m_object.Get();
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const SpawnRef& o) const { return Get() == o.Get(); }
    void Reset() {
        m_object.Reset();
        m_token.reset();
        m_generation = 0;
    }
    std::uint32_t generation() const { return m_generation; }

private:
    Weak<T> m_object;
    std::shared_ptr<const SpawnToken> m_token;
    std::uint32_t m_generation = 0;
};

}  // namespace platform
