/*
 * Keeps the frame clocks in one shared state that AdvanceFrame moves on; between two calls the
 * time getters keep returning the same values.
 */
#include "platform/engine/Time.h"

#include <algorithm>

namespace platform::Time {
namespace {
struct Clock {
    float delta = 0, unscaledDelta = 0, smoothDelta = 0;
    // The totals are doubles because a growing float total would start to lose small deltas. The
    // float getters narrow only the result.
    double time = 0, unscaledTime = 0, realtime = 0;
    long long frame = 0;
    float scale = 1;
};
Clock& C() {
    static Clock c;
    return c;
}
}  // namespace

float deltaTime() { return C().delta; }
float unscaledDeltaTime() { return C().unscaledDelta; }
float smoothDeltaTime() { return C().smoothDelta; }
float time() { return static_cast<float>(C().time); }
float unscaledTime() { return static_cast<float>(C().unscaledTime); }
double timeAsDouble() { return C().time; }
double unscaledTimeAsDouble() { return C().unscaledTime; }
float realtimeSinceStartup() { return static_cast<float>(C().realtime); }
long long frameCount() { return C().frame; }
float timeScale() { return C().scale; }
void SetTimeScale(float scale) { C().scale = std::max(0.0f, scale); }

void AdvanceFrame(float unscaledDelta) {
    auto& c = C();
    // Counted before the smoothing below, which recognises the first frame by the number 1.
    c.frame++;
    c.unscaledDelta = unscaledDelta;
    // A changed time scale takes effect here, not in the frame already under way. At scale 0 the
    // scaled time stands still while the unscaled clocks run on.
    c.delta = unscaledDelta * c.scale;
    // Exponential smoothing of the scaled delta, seeded by the first frame.
    c.smoothDelta = c.frame == 1 ? c.delta : c.smoothDelta + (c.delta - c.smoothDelta) * 0.2f;
    c.time += c.delta;
    c.unscaledTime += unscaledDelta;
    c.realtime += unscaledDelta;
}
void Reset() { C() = Clock{}; }
}  // namespace platform::Time
