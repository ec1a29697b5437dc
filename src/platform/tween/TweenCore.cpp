/*
 * Turns time into a position in seconds, then hands subclasses a loop index and a raw progress to
 * apply. A top-level tween is moved through Update and a nested one through DriveFromParent; both
 * end in GotoFull, which finishes crossed loops, applies the value and fires callbacks. Startup
 * runs late, once the delay is over or skipped, so start values are read then. Callbacks can
 * restart or kill the tween they run in, so movement code checks killed or m_generation before it
 * goes on.
 */
#include "platform/tween/TweenCore.h"

#include <cmath>
#include <exception>
#include <limits>

#include "platform/engine/Log.h"

namespace platform::detail {

void TweenCore::Fire(const TweenCallback& cb, bool callbacks) {
    if (!callbacks || !cb) return;
    // One failing callback must not stop every other tween of the frame.
    try {
        cb();
    } catch (const std::exception& e) {
        Log::Exception(e.what(), "tween callback");
    } catch (...) {
        Log::Exception("unknown exception", "tween callback");
    }
}

float TweenCore::EaseAt(float t) const {
    return customEase ? customEase(t) : Easing::Evaluate(ease, t, easeParams);
}

float TweenCore::Shape(int loop, float raw) const {
    // The mirror comes before the ease, so a yoyo's return retraces the same curve: loop 1 at raw
    // 0.25 is eased as 0.75.
    if (loopType == LoopType::Yoyo && (loop % 2) == 1) raw = 1 - raw;
    return EaseAt(raw);
}

float TweenCore::FullDuration() const {
    return Endless() ? -1.0f : static_cast<float>(LoopCount()) * duration;
}

int TweenCore::LoopOf(float position) const {
    if (duration <= 0) return 0;
    int loop = static_cast<int>(std::floor(position / duration));
    if (loop < 0) loop = 0;
    // The very end belongs to the last loop: for three loops of 2 s, position 6 floors to 3 and is
    // clamped to 2, so Elapsed(false) gives 2, not 0.
    if (!Endless() && loop > LoopCount() - 1) loop = LoopCount() - 1;
    return loop;
}

float TweenCore::Elapsed(bool includeLoops) const {
    if (includeLoops) return m_full;
    return m_full - static_cast<float>(LoopOf(m_full)) * duration;
}

float TweenCore::ElapsedPercentage(bool includeLoops) const {
    if (duration <= 0) return complete ? 1.0f : 0.0f;
    if (includeLoops && !Endless()) return Mathf::Clamp01(m_full / FullDuration());
    return Mathf::Clamp01(Elapsed(false) / duration);
}

int TweenCore::CompletedLoops() const {
    if (complete) return LoopCount() < 0 ? 1 : LoopCount();
    if (duration <= 0) return 0;
    return m_loopBase + static_cast<int>(std::floor(m_full / duration + 1e-5f));
}

void TweenCore::Startup(bool callbacks) {
    started = true;
    Prepare();
    // Distance needs the start values, so this follows Prepare: 10 units at speed 5 become a
    // duration of 2. A speed of zero or less gives 0, which GotoFull treats as instant.
    if (speedBased && !IsSequence()) {
        float speed = duration;
        duration = speed > 0 ? Distance() / speed : 0;
    }
    Fire(onStart, callbacks);
    if (!killed) Fire(onPlay, callbacks);
}

void TweenCore::Update(float delta) {
    if (killed || nested) return;
    // Tested ahead of playing, so a paused tween also dies with its linked object; nothing is
    // completed, but onKill fires.
    if (LinkDead()) {
        Kill(false);
        return;
    }
    if (!playing || complete) return;
    delta *= timeScale;
    if (delayElapsed < delay) {
        delayElapsed += delta;
        if (delayElapsed < delay) return;
        // The part of the frame past the delay is carried on: delay 0.5, elapsed 0.4 and a delta
        // of 0.3 leave 0.2 for the tween itself.
        delta = delayElapsed - delay;
        delayElapsed = delay;
    }
    unsigned gen = m_generation;
    if (!started) {
        Startup(true);
        if (killed || !playing || gen != m_generation) return;
    }
    GotoFull(m_full + delta, true, true);
}

void TweenCore::DriveFromParent(float localTime, bool callbacks) {
    if (killed || LinkDead()) return;  // a nested tween whose target went stays inert
    float t = localTime - delay;
    if (t < 0) {
        // Ahead of its start the tween goes back to its start value once; with m_full at 0 and
        // complete cleared, further calls here change nothing.
        if (started && (m_full > 0 || complete)) {
            m_full = 0;
            complete = false;
            ApplyStart();
        }
        return;
    }
    if (!started) {
        Startup(callbacks);
        if (killed) return;
    }
    GotoFull(t, callbacks, false);
}

void TweenCore::GotoFull(float target, bool callbacks, bool fromUpdate) {
    (void)fromUpdate;
    const unsigned gen = m_generation;
    auto interrupted = [&] { return killed || gen != m_generation; };
    const float d = duration;
    const int count = LoopCount();
    const bool endless = count < 0;
    if (d <= 0) {
        // An instant tween sits at its end whatever the position.
        bool was = complete;
        m_full = 0;
        ApplyAt(endless ? 0 : count - 1, 1, callbacks && !was);
        if (was || interrupted()) return;
        complete = true;
        Fire(onUpdate, callbacks);
        if (interrupted()) return;
        Fire(onStepComplete, callbacks);
        if (interrupted()) return;
        Fire(onComplete, callbacks);
        if (!interrupted() && !nested && autoKill && complete) Kill(false);
        return;
    }
    const float total = endless ? std::numeric_limits<float>::infinity() : static_cast<float>(count) * d;
    const float inv = 1.0f / d;  // one division per frame; this runs for every tween
    auto loopAt = [&](float position) {
        int loop = static_cast<int>(std::floor(position * inv));
        if (loop < 0) loop = 0;
        if (!endless && loop > count - 1) loop = count - 1;
        return loop;
    };
    if (target < 0) target = 0;
    // Deltas summed in float fall just short of whole loops (400 x 0.005 < 2): a hair's breadth from
    // a loop end counts as there.
    const float loopsSoFar = target * inv;
    const float nearest = std::round(loopsSoFar);
    if (nearest > loopsSoFar && nearest - loopsSoFar < 1e-5f) target = nearest * d;
    if (target > total) target = total;
    const float prev = m_full;
    if (target < prev) {
        complete = false;
        m_full = target;
        if (target <= 0) {
            ApplyStart();
        } else {
            int loop = loopAt(target);
            ApplyAt(loop, (target - static_cast<float>(loop) * d) * inv, false);
        }
        return;
    }
    // Finish every loop crossed on the way, so sequences and callbacks see each loop end.
    const bool reachedEnd = !endless && target >= total;
    // Boundary k ends loop k-1. With d = 2, going from 1.5 to 5 visits k = 1 and 2, then applies
    // loop 2 at 0.5. A move that begins right on a boundary skips it, so that loop end isn't
    // reported twice.
    long long firstK = static_cast<long long>(std::floor(prev * inv)) + 1;
    long long lastK = reachedEnd ? count : static_cast<long long>(std::floor(target * inv));
    for (long long k = firstK; k <= lastK; ++k) {
        if (!endless && k >= count) break;  // the last loop ends below
        m_full = static_cast<float>(k) * d;
        ApplyAt(static_cast<int>(k - 1), 1, callbacks);
        if (interrupted()) return;
        Fire(onStepComplete, callbacks);
        if (interrupted()) return;
    }
    m_full = target;
    // At d = 1, position 4097 becomes 2049 and m_loopBase 2048, so CompletedLoops still says 4097.
    // The shift lowers the index passed to ApplyAt, so incremental loops are kept out of it.
    if (endless && loopType != LoopType::Incremental && m_full > 4096 * d) {
        // Keep the clock small so float precision holds on endless loops (an even shift keeps yoyo).
        m_full -= 2048 * d;
        m_loopBase += 2048;
    }
    if (reachedEnd) {
        ApplyAt(count - 1, 1, callbacks);
    } else {
        int loop = loopAt(m_full);
        ApplyAt(loop, Mathf::Clamp01((m_full - static_cast<float>(loop) * d) * inv), callbacks);
    }
    if (interrupted()) return;
    Fire(onUpdate, callbacks);
    // Driving a finished tween to its end again repeats onUpdate but not the completion callbacks.
    if (interrupted() || !reachedEnd || complete) return;
    complete = true;
    Fire(onStepComplete, callbacks);
    if (interrupted()) return;
    Fire(onComplete, callbacks);
    if (!interrupted() && !nested && autoKill && complete) Kill(false);
}

void TweenCore::Play() {
    if (killed || playing || complete) return;
    playing = true;
    // Nothing fires here before the start, since Startup will call onPlay itself.
    if (started) Fire(onPlay, true);
}

void TweenCore::Pause() {
    if (killed || !playing) return;
    playing = false;
    Fire(onPause, true);
}

void TweenCore::Restart(bool includeDelay) {
    if (killed) return;
    // Bumped first, so a GotoFull whose callback led here stops instead of overwriting the new
    // position.
    ++m_generation;
    m_full = 0;
    m_loopBase = 0;
    complete = false;
    if (started) ApplyStart();
    delayElapsed = includeDelay ? 0 : delay;
    playing = true;
    if (started) Fire(onPlay, true);
}

void TweenCore::Rewind(bool includeDelay) {
    if (killed) return;
    ++m_generation;
    m_full = 0;
    m_loopBase = 0;
    complete = false;
    if (started) ApplyStart();
    delayElapsed = includeDelay ? 0 : delay;
    playing = false;
}

// Unlike Restart, takes the present value as the new start, skips the delay and doesn't fire
// onPlay.
void TweenCore::RestartFromCurrent() {
    if (killed) return;
    ++m_generation;
    if (started) RecaptureStart();
    m_full = 0;
    m_loopBase = 0;
    complete = false;
    delayElapsed = delay;
    playing = true;
}

// An endless tween turns finite here for good: duration 2 at position 5 gives loops 3 and an end
// at 6.
void TweenCore::Complete(bool withCallbacks) {
    if (killed) return;
    ++m_generation;
    if (!started) {
        delayElapsed = delay;
        Startup(withCallbacks);
        if (killed) return;
    }
    // An endless tween completes at the end of the loop it is in.
    if (Endless()) loops = LoopOf(m_full) + 1;
    if (complete) return;
    GotoFull(FullDuration(), withCallbacks, false);
}

void TweenCore::Kill(bool completeFirst) {
    if (killed) return;
    if (completeFirst) Complete(true);
    if (!killed) MarkKilled(true);
}

void TweenCore::MarkKilled(bool callOnKill) {
    if (killed) return;
    killed = true;
    playing = false;
    ++m_generation;
    KillChildren(callOnKill);
    Fire(onKill, callOnKill);
}

void TweenCore::Goto(float position, bool andPlay) {
    if (killed) return;
    ++m_generation;
    if (!started) {
        delayElapsed = delay;
        Startup(false);
        if (killed) return;
    }
    // Fires no movement callbacks, yet reaching the end still kills a top-level autoKill tween;
    // hence the test below.
    GotoFull(position, false, false);
    if (!killed) playing = andPlay && !complete;
}

}  // namespace platform::detail
