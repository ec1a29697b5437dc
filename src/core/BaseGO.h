#pragma once
// The base of pooled scene objects (cells, units, cards, projectiles, star nodes...): a per-class
// time-scale factor and a fresh weak handle, Pointer, for every life the pool gives the object.
#include <memory>

#include "core/MonoPointer.h"
#include "platform/engine/Component.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldState.h"
#include "platform/pool/IPoolHooks.h"

template <class T>
class BaseGO : public platform::Component, public platform::IPoolHooks {
public:
    // Factor of the class's time scale; nothing changes it.
    static inline float& BaseGoTimeScale = platform::WorldState::Static(1.0f);

    // The handle of the current life; none before the first spawn and after a despawn.
    std::shared_ptr<MonoPointer<T>> Pointer;

    virtual float TimeScale() const { return platform::Time::timeScale() * BaseGoTimeScale; }

    // Called by the pool when it hands the object out.
    void OnSpawned() override { Pointer = std::make_shared<MonoPointer<T>>(static_cast<T*>(this)); }
    // Called by the pool when the object goes back; runs the destroy hook.
    void OnDespawned() override { OnDestroy(); }

protected:
    void OnDestroy() override { ClearPointer(); }

private:
    void ClearPointer() {
        if (!Pointer) return;
        Pointer->Clear();
        Pointer.reset();
    }
};
