/*
 * Copies the field of view when both cameras exist and are not the same one.
 */
#include "presentation/FollowCamera.h"

#include "platform/engine/Camera.h"

void FollowCamera::LateUpdate() {
    platform::Camera* own = CameraComponent.Get();
    platform::Camera* main = platform::Camera::main();
    if (own && main && own != main) own->SetFieldOfView(main->fieldOfView());
}
