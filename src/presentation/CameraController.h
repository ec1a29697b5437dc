#pragma once
// The scene's camera controller: what the mouse state, the guide pages and the story lines read and
// set on it.
#include "core/SingletonMono.h"

class CameraController : public SingletonMono<CameraController> {
public:
    // The current left-button drag has moved the camera.
    bool IsAtLeastMoveCamera = false;
    // Tutorial waits set by the guide pages; the camera clears each when the player does it.
    bool IsWaitPlayerToMoveCamera = false;
    bool IsWaitPlayerToMoveCameraUsingRightButtonOfMouse = false;
    bool IsWaitPlayerToZoomCamera = false;
    // Outstanding blocks on moving and zooming the camera.
    int CanControlCount = 0;

    // false adds one block, true removes one; callers pair their calls.
    void CanControl(bool can) { CanControlCount += can ? -1 : 1; }
    bool IsCanControl() const { return CanControlCount == 0; }

protected:
    bool WantsFrameCalls() const override { return false; }
};
