#pragma once
// Turns its object to a random angle between two limits per axis when it starts and each time its
// pool hands it out.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/pool/IPoolHooks.h"

class AutoRandomAngle : public platform::Component, public platform::IPoolHooks {
public:
    platform::Vector3 MinAngles{};
    platform::Vector3 MaxAngles{};

    void OnSpawned() override { Pick(); }

protected:
    void Start() override { Pick(); }
    bool WantsFrameCalls() const override { return false; }

private:
    void Pick();
};
