#pragma once
// Keeps an interface element under the pointer, kept inside the screen: placed out of view when it
// starts, then at the pointer every frame.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class AutoFollowMouse : public platform::Component {
public:
    platform::Vector3 Offset{};

    // The pointer as a point of the interface camera's world.
    virtual void RefreshToMousePosition(bool isOut);
    virtual void RefreshPosition(platform::Vector3 pos, platform::Vector3 offset, bool isOut);

protected:
    void Start() override { RefreshToMousePosition(true); }
    void Update() override { RefreshToMousePosition(false); }
};
