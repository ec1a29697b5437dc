#pragma once
// The full-screen filters on a camera, drawn over what the camera drew in its part of the window.
#include "platform/engine/Math.h"

namespace platform {

class Camera;
class DrawList;

// `firstIndex` is where the camera's own triangles start in the list: a blur smears only those.
void AddCameraFilters(const Camera& camera, Rect area, DrawList& out, int firstIndex);

}  // namespace platform
