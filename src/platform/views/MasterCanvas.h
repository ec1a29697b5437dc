#pragma once
// The canvas of the whole interface: the root that holds the views, drawn through the UI camera at
// its plane distance (or as a screen overlay without one) and scaled to the screen's height
// against a 1920 x 1080 reference.
#include "platform/engine/Math.h"

namespace platform {

class Camera;
class Canvas;

class MasterCanvas {
public:
    // Makes the root "MasterCanvas" and an event system if the world has none.
    static Canvas* Create(Camera* uiCamera = nullptr, Vector2 referenceResolution = {1920, 1080});
    static Canvas* Get();
    static void Set(Canvas* canvas);
};

}  // namespace platform
