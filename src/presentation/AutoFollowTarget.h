#pragma once
// Keeps an effect on a scene object: its position plus an offset, and, as asked, its rotation and
// scale. A target that goes inactive is forgotten; the effect then stays where it is.
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

class Unit;

class AutoFollowTarget : public platform::Component {
public:
    platform::Weak<platform::GameObject> Target;
    bool IsActive = false;
    bool IsKeepRotation = false;
    bool IsKeepScale = false;
    bool IsSyncWithPlayerCastAxis = false;
    platform::Vector3 FixedRotation{};
    Unit* PossibleUnit = nullptr;
    platform::Vector3 Offset{};

    void SetTarget(platform::GameObject* target, bool isKeepRotation, bool isKeepScale,
                   bool isSyncWithPlayerCastAxis, platform::Vector3 fixedRotation);
    void SetOffset(platform::Vector3 offset) { Offset = offset; }

protected:
    void Update() override { Follow(); }
    bool WantsFrameCalls() const override { return true; }

private:
    void Follow();
};
