/*
 * Passes each call straight to the engine's clock and keeps no copy, so SetTimeScale changes the
 * engine's global scale and leaves the named scales of the class alone.
 */
#include "core/TimeUtil.h"

#include "platform/engine/Time.h"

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
