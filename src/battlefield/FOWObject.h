#pragma once
// Moves its object between render layers by fog: above the fog where the human side sees the
// ground under it, on the default layer elsewhere, unless a layer is forced or a target followed.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class GameObject;
}

class FOWObject : public platform::Component {
public:
    platform::Weak<platform::GameObject> FollowTarget;
    // -1: not set.
    int AfterFOWLayer = -1;
    int ForceSetLayer = -1;

    void ForceSetToLayer(int layer);
    void SetFollowTarget(platform::GameObject* target);
    void UpdateLayer();

protected:
    void Awake() override;
    void Update() override { UpdateLayer(); }
    void OnDisable() override;
    bool WantsFrameCalls() const override { return true; }

private:
    void Reset();
};
