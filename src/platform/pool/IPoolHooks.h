#pragma once
// What a component of a pooled object implements to hear that its object was spawned or despawned:
// spawning resets state that a fresh object would have, despawning lets go of what it holds.
namespace platform {

class IPoolHooks {
public:
    virtual ~IPoolHooks() = default;
    // After the object is placed, reparented and active.
    virtual void OnSpawned() {}
    // While the object is still active and where it was, before it is parked.
    virtual void OnDespawned() {}
};

}  // namespace platform
