#pragma once
// One process-wide instance of a plain manager class, made by its parameterless constructor on
// first access. The instance is an owner of the world's state: a world reset (tests) drops it and
// the next access makes a fresh one.
#include "platform/engine/Engine.h"
#include "platform/engine/WorldState.h"

template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& Instance() {
        // A derived class may keep its constructor private and befriend Singleton<T>.
        return platform::WorldState::Of<T>([] { return new T(); });
    }
    static bool HasInstance() { return platform::WorldState::Has<T>(); }

protected:
    Singleton() = default;
    virtual ~Singleton() = default;
};
