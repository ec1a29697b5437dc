#pragma once
// Frame time: scaled and unscaled deltas and clocks, the frame count and the global time scale.

namespace platform::Time {
float deltaTime();
float unscaledDeltaTime();
float smoothDeltaTime();
float time();
float unscaledTime();
double timeAsDouble();
double unscaledTimeAsDouble();
float realtimeSinceStartup();
long long frameCount();
float timeScale();
void SetTimeScale(float scale);

// Engine side: advance the clocks by one frame of the given real delta.
void AdvanceFrame(float unscaledDelta);
void Reset();
}  // namespace platform::Time
