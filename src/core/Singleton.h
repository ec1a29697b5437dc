#pragma once
// One process-wide instance of a plain manager class, made by its parameterless constructor on
// first access. A world reset (tests) drops it; the next access makes a fresh one.
#include <memory>

#include "platform/engine/Engine.h"

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        if (!s_instance) {
            if (!s_resetHooked) {
                s_resetHooked = true;
                platform::Engine::Get().AddResetHook([] { s_instance.reset(); });
            }
            // A derived class may keep its constructor private and befriend Singleton<T>.
            s_instance.reset(new T());
        }
        return *s_instance;
    }
    static bool HasInstance() { return s_instance != nullptr; }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;

private:
    static inline std::unique_ptr<T> s_instance;
    static inline bool s_resetHooked = false;
};
