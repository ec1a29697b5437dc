#pragma once
// The state of one world (one run of the game, or one test): an owner object per owner type. The
// world reset drops every owner, so state kept in an owner never leaks into the next world and
// needs no reset of its own. Adding state means adding a member to an owner.
#include <cstddef>
#include <memory>
#include <utility>

namespace platform {

class WorldState {
public:
    // The world's owner of type T, made on first use by `make` (returning a new T*); dropped by the
    // reset and made again on the next use.
    template <class T, class Make>
    static T& Of(Make&& make) {
        const std::size_t index = IndexOf<T>();
        if (void* object = Slot(index)) return *static_cast<T*>(object);
        // Making it may make other owners and grow the registry, so nothing in it is held meanwhile.
        T* object = std::forward<Make>(make)();
        Adopt(index, object, [](void* p) { delete static_cast<T*>(p); });
        return *object;
    }
    template <class T>
    static T& Of() {
        return Of<T>([] { return new T(); });
    }
    template <class T>
    static bool Has() {
        return Slot(IndexOf<T>()) != nullptr;
    }

    // A static member that belongs to the world: a value at an address that lasts for the process,
    // so the member can be a reference to it; every reset puts `initial` back.
    //     static inline int& Blocks = platform::WorldState::Static(0);
    template <class T>
    static T& Static(T initial) {
        auto* slot = new std::pair<T, T>(initial, initial);
        AdoptStatic(slot, [](void* p) {
            auto* s = static_cast<std::pair<T, T>*>(p);
            s->first = s->second;
        });
        return slot->first;
    }
    // The same for a value that starts empty (T's default), which needs no copy.
    template <class T>
    static T& Static() {
        auto* value = new T();
        AdoptStatic(value, [](void* p) { *static_cast<T*>(p) = T(); });
        return *value;
    }

    // Drops the owners in the order they were made and puts the statics back; run by the engine's
    // reset once the world's objects are gone.
    static void Reset();

private:
    template <class T>
    static std::size_t IndexOf() {
        static const std::size_t index = NextIndex();
        return index;
    }
    static std::size_t NextIndex();
    static void* Slot(std::size_t index);
    static void Adopt(std::size_t index, void* object, void (*drop)(void*));
    static void AdoptStatic(void* value, void (*refresh)(void*));
};

}  // namespace platform
