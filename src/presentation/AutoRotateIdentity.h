#pragma once
// Holds its object at one rotation in the world, whatever its parent does.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

class AutoRotateIdentity : public platform::Component {
public:
    platform::Vector3 FixedRotation{};  // Euler angles
    platform::Quaternion Rotation = platform::Quaternion::identity();

protected:
    void Start() override;
    void Update() override;
};
