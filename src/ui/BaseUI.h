#pragma once
// The base of the pooled interface elements (pop-ups, boxes, buttons, billboards, side messages):
// hooks for creation, start, spawn, frame, despawn and destroy, and a per-class time scale.
//
// Override `Awake`, `Start`, `OnSpawned`, `Update`, `OnDespawned`, `OnDestroy` and call the base
// version. Despawning runs the destroy hook, so an element lets go of what it holds either way.
#include "platform/engine/Component.h"
#include "platform/engine/WorldState.h"
#include "platform/pool/IPoolHooks.h"

class BaseUI : public platform::Component, public platform::IPoolHooks {
public:
    static inline float& BaseUITimeScale = platform::WorldState::Static(1.0f);

    // The global time scale times BaseUITimeScale.
    virtual float TimeScale() const;

    void OnSpawned() override {}
    void OnDespawned() override { OnDestroy(); }

protected:
    void Awake() override {}
    void Start() override {}
    void Update() override {}
    void OnDestroy() override {}
};
