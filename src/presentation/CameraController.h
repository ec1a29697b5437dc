#pragma once
// The scene's camera controller: what the mouse state and the guide pages read and set on it.
#include "core/SingletonMono.h"

class CameraController : public SingletonMono<CameraController> {
public:
    // The current left-button drag has moved the camera.
    bool IsAtLeastMoveCamera = false;
    // Tutorial waits set by the guide pages; the camera clears each when the player does it.
    bool IsWaitPlayerToMoveCamera = false;
    bool IsWaitPlayerToMoveCameraUsingRightButtonOfMouse = false;
    bool IsWaitPlayerToZoomCamera = false;
};
