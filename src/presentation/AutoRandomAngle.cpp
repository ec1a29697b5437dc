/*
 * Draws each axis on its own, so equal limits pin that axis to one angle.
 */
#include "presentation/AutoRandomAngle.h"

#include "platform/engine/Random.h"
#include "platform/engine/Transform.h"

void AutoRandomAngle::Pick() {
    using platform::Random::Range;
    transform()->SetLocalEulerAngles(
        {Range(MinAngles.x, MaxAngles.x), Range(MinAngles.y, MaxAngles.y), Range(MinAngles.z, MaxAngles.z)});
}
