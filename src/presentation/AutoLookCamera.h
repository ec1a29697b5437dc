#pragma once
// Keeps its object turned towards the main camera, when there is one.
#include "platform/engine/Component.h"

class AutoLookCamera : public platform::Component {
protected:
    void Update() override;
};
