#pragma once
// The visual-effects service: the camera-shake switch the options set and the camera shake.
#include "core/Singleton.h"
#include "platform/engine/Math.h"

class VFXManager : public Singleton<VFXManager> {
public:
    // When false, camera shakes do nothing.
    bool IsOpenCameraShake = true;

    // Shakes the battle camera's local position; once the last running shake ends the cameras go
    // back to their rig's origin.
    void ShakeCamera(int shakeNum, platform::Vector3 amount, platform::Vector3 rotation, float distance,
                     float speed, float decay);

private:
    friend class Singleton<VFXManager>;
    VFXManager() = default;
};
