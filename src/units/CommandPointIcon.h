#pragma once
// One pooled icon of the command point bar; its particle glow marks the newest point.
#include "platform/engine/Component.h"
#include "platform/pool/IPoolHooks.h"

namespace platform {
class GameObject;
class Image;
class ParticleSystem;
}  // namespace platform

class CommandPointIcon : public platform::Component, public platform::IPoolHooks {
public:
    platform::ParticleSystem* Notify = nullptr;
    // The picture of the point's row.
    platform::Image* Icon = nullptr;

    void StartNotify();
    // Visible particles die out unless isInstant hides them at once.
    void StopNotify(bool isInstant);

    // A fade still running would otherwise return the icon again after it was reused.
    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);
};
