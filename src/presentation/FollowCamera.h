#pragma once
// Keeps a second camera at the main camera's field of view, copied late in every frame.
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace platform {
class Camera;
}

class FollowCamera : public platform::Component {
public:
    platform::Weak<platform::Camera> CameraComponent;

protected:
    void LateUpdate() override;
};
