#include "core/TimeUtil.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace {
[[maybe_unused]] const bool g_resetHooked =
    (platform::Engine::Get().AddResetHook(&TimeUtil::ResetScales), true);
}

float TimeUtil::TimeScale() {
    return platform::Time::timeScale();
}
void TimeUtil::SetTimeScale(float scale) {
    platform::Time::SetTimeScale(scale);
}
float TimeUtil::GameTime() {
    return platform::Time::time();
}
float TimeUtil::DeltaTime() {
    return platform::Time::deltaTime();
}
float TimeUtil::UnscaledDeltaTime() {
    return platform::Time::unscaledDeltaTime();
}
float TimeUtil::SmoothDeltaTime() {
    return platform::Time::smoothDeltaTime();
}
float TimeUtil::RealTime() {
    return platform::Time::realtimeSinceStartup();
}

void TimeUtil::ResetScales() {
    StrategyTimeScale = 1.0f;
    BattleTimeScale = 1.0f;
    CardTimeScale = 1.0f;
    UnitTimeScale = 1.0f;
    SceneTimeScale = 1.0f;
}
