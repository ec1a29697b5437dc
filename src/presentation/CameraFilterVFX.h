#pragma once
// One full-screen filter on a camera: off when made, on after Apply (its component added to the
// camera's object and faded in), off again after Stop (faded out, then the component destroyed).
#include <any>
#include <vector>

#include "platform/engine/Object.h"
#include "presentation/ECameraFilter.h"

namespace platform {
class Camera;
class PostEffect;
}  // namespace platform

class CameraFilterVFX {
public:
    CameraFilterVFX(platform::Camera* owner, ECameraFilter filter);

    platform::Weak<platform::Camera> Owner;
    ECameraFilter Filter;
    bool IsApplied = false;
    platform::Weak<platform::PostEffect> FilterObject;

    // WorldEnhancement takes its border colour from the first argument (a colour, or its hex text).
    void Apply(const std::vector<std::any>& args = {});
    void Stop();
};
