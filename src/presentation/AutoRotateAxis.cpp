/*
 * Turns the object in LateUpdate about an axis fixed in Start. The chaotic kind shares that Start
 * but has its own LateUpdate, which scales the speed by a factor chasing a random target.
 */
#include "presentation/AutoRotateAxis.h"

#include "core/TimeUtil.h"
#include "platform/engine/Random.h"

void AutoRotateAxis::Start() {
    RotateAxis = RelativeSpace == platform::Space::World ? Axis : transform()->rotation() * Axis;
}

void AutoRotateAxis::LateUpdate() {
    transform()->Rotate(RotateAxis, Speed * Direction() * TimeUtil::UnitDeltaTime(), platform::Space::Self);
}

float AutoRotateAxisChaos::DrawRating() const {
    return platform::Random::Range(ChaosRating.x, ChaosRating.y);
}

void AutoRotateAxisChaos::OnEnable() {
    if (ChaosRating.x <= 0 && ChaosRating.y <= 0) ChaosRating = {3, 5};
    Factor = 1;
    Limit = 1;
    // Timer starts level with its limit, so the first LateUpdate draws a target at once.
    Timer = RndRating = DrawRating();
}

void AutoRotateAxisChaos::LateUpdate() {
    float dt = TimeUtil::UnitDeltaTime();
    if (Timer < RndRating) {
        Timer += dt;
    } else {
        Timer = 0;
        RndRating = DrawRating();
        Limit = platform::Random::Range(-1.0f, 1.0f);
        // Never a target that would all but stop the wobble.
        if (Limit >= 0 && Limit < 0.5f) Limit = 0.5f;
        else if (Limit < 0 && Limit > -0.5f) Limit = -0.5f;
    }
    // With dt 0.02 and ChaosSpeed 1, a factor of 1 heading for -0.5 drops to 0.97.
    Factor = platform::Mathf::Lerp(Factor, Limit, dt * ChaosSpeed);
    transform()->Rotate(RotateAxis, Factor * Speed * Direction() * dt, platform::Space::Self);
}
