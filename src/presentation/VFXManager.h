#pragma once
// The visual-effects service. So far only the camera-shake switch the options set.
#include "core/Singleton.h"

class VFXManager : public Singleton<VFXManager> {
public:
    // When false, camera shakes do nothing.
    bool IsOpenCameraShake = true;

private:
    friend class Singleton<VFXManager>;
    VFXManager() = default;
};
