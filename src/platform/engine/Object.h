#pragma once
// Base of everything that lives in the scene. A destroyed object stays answerable through Weak<T>.
#include <memory>
#include <string>

namespace platform {

// Shared between an object and every weak handle to it; flips when the object is destroyed.
struct LifeToken {
    bool alive = true;
};

class Object {
public:
    Object() : m_life(std::make_shared<LifeToken>()) {}
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // True once the engine has destroyed the object (at the end of the frame it was destroyed in).
    bool IsDestroyed() const { return !m_life->alive; }
    const std::shared_ptr<LifeToken>& Life() const { return m_life; }
    int GetInstanceID() const { return m_instanceId; }

protected:
    void MarkDestroyed() { m_life->alive = false; }

private:
    std::shared_ptr<LifeToken> m_life;
    int m_instanceId = NextInstanceId();
    static int NextInstanceId();
};

// A weak reference that turns empty when its object is destroyed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T* obj) : m_ptr(obj), m_life(obj ? obj->Life() : nullptr) {}  // NOLINT: implicit on purpose
    T* Get() const { return (m_life && m_life->alive) ? m_ptr : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Weak& o) const { return Get() == o.Get(); }
    void Reset() { m_ptr = nullptr; m_life.reset(); }

private:
    T* m_ptr = nullptr;
    std::shared_ptr<LifeToken> m_life;
};

// "Is this reference live": null and destroyed objects both answer false.
template <class T>
inline bool IsAlive(const T* obj) {
    return obj && !obj->IsDestroyed();
}

}  // namespace platform
