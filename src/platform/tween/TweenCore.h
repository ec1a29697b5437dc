#pragma once
// Internal: the time model every tween and sequence shares (delay, loops, callbacks, completion),
// driven either by the tween runner each frame or by the sequence it was added to.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace platform::detail {

class TweenCore : public std::enable_shared_from_this<TweenCore> {
public:
    virtual ~TweenCore() = default;
    virtual bool IsSequence() const { return false; }

    // ---- settings ----
    float delay = 0;
    float duration = 0;  // per loop; a speed while speedBased and not started
    int loops = 1;       // -1: endless
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    EaseParams easeParams;
    EaseFunction customEase;
    bool speedBased = false;
    bool relative = false;
    bool unscaled = false;
    bool autoKill = true;
    float timeScale = 1;
    const void* target = nullptr;
    std::shared_ptr<LifeToken> link;
    std::string id;
    TweenCallback onStart, onPlay, onPause, onUpdate, onStepComplete, onComplete, onKill;

    // ---- state ----
    bool killed = false;
    bool nested = false;  // owned and driven by a sequence
    bool started = false;
    bool playing = true;
    bool complete = false;
    float delayElapsed = 0;

    // The runner's per-frame call for a top-level tween.
    void Update(float delta);
    // A sequence's call: localTime counts from the start of this tween's delay.
    void DriveFromParent(float localTime, bool callbacks);

    void Play();
    void Pause();
    void Restart(bool includeDelay);
    void Rewind(bool includeDelay);
    void Complete(bool withCallbacks);
    void Kill(bool complete);
    // Kills without completing and without the runner (world reset, parent sequence killed).
    void MarkKilled(bool callOnKill);
    void Goto(float position, bool andPlay);

    bool Endless() const { return loops < 0; }
    int LoopCount() const { return loops < 0 ? -1 : (loops < 1 ? 1 : loops); }
    float FullDuration() const;  // loops included; -1 when endless
    float SpanInParent() const { return delay + FullDuration(); }
    float Elapsed(bool includeLoops) const;
    float ElapsedPercentage(bool includeLoops) const;
    int CompletedLoops() const;
    bool LinkDead() const { return link && !link->alive; }

    // Typed value changes; false (and a warning from the caller) when this kind has no such value.
    virtual bool SetStartValue(const TweenValue&, bool /*setImmediately*/) { return false; }
    virtual bool SetFromMode() { return false; }
    virtual bool ChangeEnd(const TweenValue&) { return false; }
    // Re-reads the start from the target, for a restart after ChangeEndValue.
    virtual void RecaptureStart() {}

    void RestartFromCurrent();

protected:
    // Reads the start values, once, when the tween starts.
    virtual void Prepare() = 0;
    // Sets the value for a raw progress within loop `loop` (yoyo and ease applied by the tween).
    virtual void ApplyAt(int loop, float raw, bool callbacks) = 0;
    virtual void ApplyStart() { ApplyAt(0, 0, false); }
    // Speed-based tweens: the distance the speed is measured along.
    virtual float Distance() const { return 0; }
    // Eased progress of a raw loop progress, yoyo resolved.
    float Shape(int loop, float raw) const;
    float EaseAt(float t) const;
    // Runs a callback when callbacks are on; an exception is logged, never passed on.
    void Fire(const TweenCallback& cb, bool callbacks);
    // Changes whenever the tween jumps (restart, rewind, kill...), so a loop driving children can
    // tell that a callback interrupted it.
    unsigned Generation() const { return m_generation; }
    virtual void KillChildren(bool /*callOnKill*/) {}

private:
    void Startup(bool callbacks);
    void GotoFull(float position, bool callbacks, bool fromUpdate);
    int LoopOf(float position) const;
    float m_full = 0;           // position in seconds, loops included, delay excluded
    int m_loopBase = 0;         // loops dropped from m_full on long endless runs
    unsigned m_generation = 0;  // bumped by jumps so a callback's restart stops the move it interrupts
};

}  // namespace platform::detail
