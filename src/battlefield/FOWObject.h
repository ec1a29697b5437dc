#pragma once
// Moves its object between render layers by fog; the layer rules come with the fog of war.
#include "platform/engine/Component.h"

namespace platform {
class GameObject;
}

class FOWObject : public platform::Component {
public:
    platform::GameObject* FollowTarget = nullptr;
    // -1: not set.
    int AfterFOWLayer = -1;
    int ForceSetLayer = -1;

    // Keeps the object on this layer whatever the fog.
    void ForceSetToLayer(int layer);

protected:
    bool WantsFrameCalls() const override { return false; }
};
