/*
 * Draws the axis in Start, then turns about it each frame in the object's own space.
 */
#include "presentation/AutoRandomRotate.h"

#include "core/TimeUtil.h"
#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

void AutoRandomRotate::Start() {
    // Only the direction of the drawn point is kept.
    RandomAxis = platform::Random::insideUnitSphere().Normalized();
}

void AutoRandomRotate::Update() {
    float dt = IgnoreTimeScale ? TimeUtil::UnscaledDeltaTime() : TimeUtil::SceneDeltaTime();
    transform()->Rotate(RandomAxis, DegreePerSecond * dt, platform::Space::Self);
}
