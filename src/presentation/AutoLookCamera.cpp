/*
 * Looks up the main camera afresh each frame, so a change of camera is followed.
 */
#include "presentation/AutoLookCamera.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Transform.h"

void AutoLookCamera::Update() {
    if (platform::Camera* camera = platform::Camera::main()) transform()->LookAt(camera->transform()->position());
}
