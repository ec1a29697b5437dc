/*
 * Converts the Euler angles once in Start, then rewrites the world rotation each frame.
 */
#include "presentation/AutoRotateIdentity.h"

#include "platform/engine/Transform.h"

void AutoRotateIdentity::Start() {
    Rotation = platform::Quaternion::Euler(FixedRotation);
}

void AutoRotateIdentity::Update() {
    transform()->SetRotation(Rotation);
}
