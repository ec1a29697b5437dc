/*
 * Forwards calls on a handle to the tween core behind it, which the handle holds weakly: once that
 * core is gone or killed, settings and controls do nothing and queries return false or zero.
 * Settings go through WITH_CORE and return a handle for chaining, while playback calls go through
 * CONTROL, which refuses nested tweens. Sequence builders first pass Buildable, and those that add
 * a tween also pass Nestable, which hands the child over to the sequence. After that the child is
 * moved by its parent, and its timeline settings are closed.
 */
#include "platform/tween/TweenHandle.h"

#include <string>

#include "platform/engine/Log.h"
#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenManager.h"

namespace platform {

using detail::TweenCore;

namespace {
// Settings that shape the timeline must come before the tween starts or is nested.
bool CanShape(TweenCore& t, const char* what) {
    // Once the tween has started or been placed in a sequence, its start values or its slot
    // already rest on these settings.
    if (t.nested || t.started) {
        Log::Warning(std::string("Tween ") + what +
                     " ignored: set it before the tween starts or is added to a "
                     "sequence");
        return false;
    }
    return true;
}
// A nested tween is driven by its sequence; control the sequence instead.
bool CanControl(TweenCore& t, const char* what) {
    if (t.nested) {
        Log::Warning(std::string("Tween ") + what +
                     " ignored on a tween inside a sequence; control the sequence");
        return false;
    }
    return true;
}
}  // namespace

// The locked pointer keeps the core alive while body runs. The handle is returned even for a dead
// tween, so a chain can go on. Body is a single macro argument, so a comma outside parentheses
// would split it; the closing semicolon comes from the place of use.
#define WITH_CORE(body)              \
    if (auto core = m_core.lock()) { \
        if (!core->killed) {         \
            TweenCore& t = *core;    \
            body;                    \
        }                            \
    }                                \
    return Self(m_core)

template <class Self>
Self TweenHandleBase<Self>::SetDelay(float seconds) const {
    WITH_CORE(if (CanShape(t, "delay")) t.delay = std::max(0.0f, seconds));
}
template <class Self>
Self TweenHandleBase<Self>::SetEase(Ease ease) const {
    // EaseAt prefers customEase, so a named ease takes effect only when that is cleared.
    // easeParams keep their earlier values here.
    WITH_CORE(t.ease = ease; t.customEase = nullptr);
}
template <class Self>
Self TweenHandleBase<Self>::SetEase(Ease ease, const EaseParams& params) const {
    WITH_CORE(t.ease = ease; t.easeParams = params; t.customEase = nullptr);
}
template <class Self>
Self TweenHandleBase<Self>::SetEase(std::string_view easeName) const {
    WITH_CORE(t.ease = Easing::FromName(easeName); t.customEase = nullptr);
}
template <class Self>
Self TweenHandleBase<Self>::SetEase(EaseFunction curve) const {
    // The named ease stays stored underneath, and EaseAt falls back to it if the curve is empty.
    WITH_CORE(t.customEase = std::move(curve));
}
template <class Self>
Self TweenHandleBase<Self>::SetLoops(int loops, LoopType type) const {
    // A running tween may still change its loops, unlike the other timeline settings; only nesting
    // forbids it, and CanShape is called there just for its warning. Any negative count becomes -1
    // and 0 becomes 1.
    WITH_CORE(if (t.nested) CanShape(t, "loops"); else {
        t.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        t.loopType = type;
    });
}
template <class Self>
Self TweenHandleBase<Self>::SetSpeedBased(bool speedBased) const {
    WITH_CORE(if (t.IsSequence()) Log::Warning("A sequence cannot be speed-based");
              else if (CanShape(t, "speed-based")) t.speedBased = speedBased);
}
template <class Self>
Self TweenHandleBase<Self>::SetRelative(bool relative) const {
    WITH_CORE(if (CanShape(t, "relative")) t.relative = relative);
}
template <class Self>
Self TweenHandleBase<Self>::From() const {
    // SetFromMode is tried only when CanShape agrees, so a refused call logs one warning, not two.
    WITH_CORE(if (CanShape(t, "From") && !t.SetFromMode())
                  Log::Warning("This tween has no value to play from"));
}
template <class Self>
Self TweenHandleBase<Self>::SetUpdate(bool unscaled) const {
    WITH_CORE(t.unscaled = unscaled);
}
template <class Self>
Self TweenHandleBase<Self>::SetKeepAlive(bool keep) const {
    // With autoKill off, a finished tween stays alive at its end and can be restarted or rewound
    // through the handle.
    WITH_CORE(t.autoKill = !keep);
}
template <class Self>
Self TweenHandleBase<Self>::SetTimeScale(float scale) const {
    // Time can't run backwards through this setting: a negative scale becomes 0, which halts the
    // tween along with its delay.
    WITH_CORE(t.timeScale = std::max(0.0f, scale));
}
template <class Self>
Self TweenHandleBase<Self>::SetTarget(const void* target) const {
    // A raw address serves only as a key for the calls that match by target; the link stays as it
    // was, so the tween's life isn't tied to what is pointed at.
    WITH_CORE(t.target = target);
}
template <class Self>
Self TweenHandleBase<Self>::SetTarget(const Object* target) const {
    // This overload replaces the link too, so the tween dies with the object, and a null target
    // drops the link. A different link has to be set after this call, or it is overwritten.
    WITH_CORE(t.target = Tween::TargetKey(target); t.link = target ? target->Life() : nullptr);
}
template <class Self>
Self TweenHandleBase<Self>::SetLink(const Object* object) const {
    WITH_CORE(t.link = object ? object->Life() : nullptr);
}
template <class Self>
Self TweenHandleBase<Self>::SetId(std::string id) const {
    WITH_CORE(t.id = std::move(id));
}

template <class Self>
Self TweenHandleBase<Self>::OnStart(TweenCallback cb) const {
    // Each event has one slot: setting a callback again replaces the earlier one instead of adding
    // to it. Set after the tween has started, this one no longer fires.
    WITH_CORE(t.onStart = std::move(cb));
}
template <class Self>
Self TweenHandleBase<Self>::OnPlay(TweenCallback cb) const {
    WITH_CORE(t.onPlay = std::move(cb));
}
template <class Self>
Self TweenHandleBase<Self>::OnPause(TweenCallback cb) const {
    WITH_CORE(t.onPause = std::move(cb));
}
template <class Self>
Self TweenHandleBase<Self>::OnUpdate(TweenCallback cb) const {
    WITH_CORE(t.onUpdate = std::move(cb));
}
template <class Self>
Self TweenHandleBase<Self>::OnStepComplete(TweenCallback cb) const {
    WITH_CORE(t.onStepComplete = std::move(cb));
}
template <class Self>
Self TweenHandleBase<Self>::OnComplete(TweenCallback cb) const {
    WITH_CORE(t.onComplete = std::move(cb));
}
template <class Self>
Self TweenHandleBase<Self>::OnKill(TweenCallback cb) const {
    WITH_CORE(t.onKill = std::move(cb));
}
#undef WITH_CORE

// The second argument is pasted after core->, so it names the core's own method, not the handle's.
// The strong reference lasts until Compact returns, which keeps the core valid even when the call
// has just killed it.
#define CONTROL(what, body)                             \
    if (auto core = m_core.lock())                      \
        if (!core->killed && CanControl(*core, what)) { \
            core->body;                                 \
            detail::TweenManager::Get().Compact();      \
        }

template <class Self>
void TweenHandleBase<Self>::Play() const {
    CONTROL("Play", Play());
}
template <class Self>
void TweenHandleBase<Self>::Pause() const {
    CONTROL("Pause", Pause());
}
template <class Self>
void TweenHandleBase<Self>::TogglePause() const {
    if (auto core = m_core.lock()) {
        // Only the choice is made here; Pause and Play lock the core again and do their own checks
        // for killed and nested tweens.
        if (core->playing)
            Pause();
        else
            Play();
    }
}
template <class Self>
void TweenHandleBase<Self>::Restart(bool includeDelay) const {
    CONTROL("Restart", Restart(includeDelay));
}
template <class Self>
void TweenHandleBase<Self>::Rewind(bool includeDelay) const {
    CONTROL("Rewind", Rewind(includeDelay));
}
template <class Self>
void TweenHandleBase<Self>::Complete(bool withCallbacks) const {
    CONTROL("Complete", Complete(withCallbacks));
}
template <class Self>
void TweenHandleBase<Self>::Kill(bool complete) const {
    CONTROL("Kill", Kill(complete));
}
template <class Self>
void TweenHandleBase<Self>::Goto(float position, bool andPlay) const {
    CONTROL("Goto", Goto(position, andPlay));
}
#undef CONTROL

template <class Self>
void TweenHandleBase<Self>::ApplyFrom(const TweenValue& start, bool setImmediately) const {
    auto core = m_core.lock();
    // A start value given this way must come before the start or nesting, whereas ApplyChangeStart
    // below also accepts a tween that is running or nested.
    if (!core || core->killed || !CanShape(*core, "start value")) return;
    if (!core->SetStartValue(start, setImmediately))
        Log::Warning("Start value of the wrong type for this tween");
}

template <class Self>
void TweenHandleBase<Self>::ApplyChangeStart(const TweenValue& start) const {
    auto core = m_core.lock();
    if (!core || core->killed) return;
    if (!core->SetStartValue(start, false)) Log::Warning("Start value of the wrong type for this tween");
}

template <class Self>
void TweenHandleBase<Self>::ApplyChangeEnd(const TweenValue& end, bool restart) const {
    auto core = m_core.lock();
    if (!core || core->killed) return;
    // The new end is stored for nested tweens as well; only the restart is refused for them,
    // because their sequence owns the clock. The restart goes from the current value and skips the
    // delay.
    if (!core->ChangeEnd(end)) {
        Log::Warning("End value of the wrong type for this tween");
        return;
    }
    if (restart && CanControl(*core, "ChangeEndValue restart")) core->RestartFromCurrent();
}

template <class Self>
bool TweenHandleBase<Self>::IsActive() const {
    auto core = m_core.lock();
    return core && !core->killed;
}
template <class Self>
bool TweenHandleBase<Self>::IsPlaying() const {
    auto core = m_core.lock();
    // playing stays true when a kept-alive tween finishes, so complete has to be tested too. A
    // tween still waiting out its delay counts as playing.
    return core && !core->killed && core->playing && !core->complete;
}
template <class Self>
bool TweenHandleBase<Self>::IsComplete() const {
    auto core = m_core.lock();
    // A tween that kills itself at its end reports true only until then, for example inside its
    // own onComplete; afterwards this is false, as for any dead handle.
    return core && !core->killed && core->complete;
}
template <class Self>
bool TweenHandleBase<Self>::IsStarted() const {
    auto core = m_core.lock();
    return core && !core->killed && core->started;
}
template <class Self>
bool TweenHandleBase<Self>::IsNested() const {
    auto core = m_core.lock();
    return core && !core->killed && core->nested;
}
template <class Self>
float TweenHandleBase<Self>::Elapsed(bool includeLoops) const {
    auto core = m_core.lock();
    return core && !core->killed ? core->Elapsed(includeLoops) : 0.0f;
}
template <class Self>
float TweenHandleBase<Self>::ElapsedPercentage(bool includeLoops) const {
    auto core = m_core.lock();
    return core && !core->killed ? core->ElapsedPercentage(includeLoops) : 0.0f;
}
template <class Self>
float TweenHandleBase<Self>::Duration(bool includeLoops) const {
    auto core = m_core.lock();
    if (!core || core->killed) return 0.0f;
    // An endless tween gives -1 with loops included. For a speed-based tween that hasn't started,
    // duration still holds the speed, so neither answer is in seconds yet.
    return includeLoops ? core->FullDuration() : core->duration;
}
template <class Self>
float TweenHandleBase<Self>::Delay() const {
    auto core = m_core.lock();
    return core && !core->killed ? core->delay : 0.0f;
}
template <class Self>
int TweenHandleBase<Self>::CompletedLoops() const {
    auto core = m_core.lock();
    return core && !core->killed ? core->CompletedLoops() : 0;
}
template <class Self>
int TweenHandleBase<Self>::Loops() const {
    auto core = m_core.lock();
    // 0 can only mean a dead handle, because LoopCount returns -1 or at least 1.
    return core && !core->killed ? core->LoopCount() : 0;
}

// The member templates are defined in this source file, so these two lines create the code that
// other source files link against. Another handle type would need its own line, placed after the
// definitions.
template class TweenHandleBase<TweenHandle>;
template class TweenHandleBase<SequenceHandle>;

// ---- sequences ----

namespace {
// The caller's hold keeps the core alive for as long as the raw pointer returned is used. The cast
// relies on the IsSequence test above it. A dead handle gives null silently, while a started or
// nested sequence logs an error.
detail::SequenceCore* Buildable(const std::weak_ptr<TweenCore>& weak, std::shared_ptr<TweenCore>& hold) {
    hold = weak.lock();
    if (!hold || hold->killed || !hold->IsSequence()) return nullptr;
    if (hold->started || hold->nested) {
        Log::Error("A sequence can only be built before it starts and before it is nested in another");
        return nullptr;
    }
    return static_cast<detail::SequenceCore*>(hold.get());
}

std::shared_ptr<TweenCore> Nestable(detail::SequenceCore* seq, const TweenHandle& handle) {
    auto child = handle.Core();
    if (!child || child->killed) {
        Log::Warning("Adding a killed tween to a sequence does nothing");
        return nullptr;
    }
    // Refuses the sequence itself and any sequence that already contains it, as either would form
    // a cycle. These tests come before the child is altered, so a refused tween stays usable on
    // its own.
    if (child.get() == seq || child->nested || child->started ||
        (child->IsSequence() && static_cast<detail::SequenceCore*>(child.get())->Contains(seq))) {
        Log::Error("A tween can join one sequence, once, before it starts");
        return nullptr;
    }
    // An endless FullDuration is -1, so with a delay of 0.5 the span in the parent would be -0.5
    // and the child couldn't be placed.
    if (child->Endless()) {
        Log::Warning("An endless tween cannot be nested; it plays once");
        child->loops = 1;
    }
    if (child->speedBased) {
        Log::Warning("A speed-based tween cannot be nested; its duration is taken as seconds");
        child->speedBased = false;
    }
    // From here Update ignores the child and CanControl refuses direct calls. An earlier Pause is
    // undone because the child's own Play no longer works.
    child->nested = true;
    child->playing = true;
    detail::TweenManager::Get().Compact();
    return child;
}
}  // namespace

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
    std::shared_ptr<TweenCore> hold;
    // The sequence's duration so far is the new child's start: after a first child of 1 s, the
    // next one begins at 1.
    if (auto* seq = Buildable(m_core, hold))
        if (auto child = Nestable(seq, tween)) seq->Insert(seq->duration, std::move(child));
    return *this;
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
    std::shared_ptr<TweenCore> hold;
    if (auto* seq = Buildable(m_core, hold))
        if (auto child = Nestable(seq, tween)) seq->Insert(seq->LastStart(), std::move(child));
    return *this;
}

SequenceHandle SequenceHandle::Insert(float atPosition, const TweenHandle& tween) const {
    std::shared_ptr<TweenCore> hold;
    if (auto* seq = Buildable(m_core, hold))
        if (auto child = Nestable(seq, tween)) seq->Insert(atPosition, std::move(child));
    return *this;
}

SequenceHandle SequenceHandle::Prepend(const TweenHandle& tween) const {
    std::shared_ptr<TweenCore> hold;
    if (auto* seq = Buildable(m_core, hold))
        if (auto child = Nestable(seq, tween)) {
            // The span covers delay and loops: a delay of 0.5 and two loops of 1 s shift the rest
            // by 2.5. It is read before child is moved away, and the shift comes first so that the
            // new child stays at 0.
            seq->Shift(child->SpanInParent());
            seq->Insert(0, std::move(child));
        }
    return *this;
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
    std::shared_ptr<TweenCore> hold;
    if (auto* seq = Buildable(m_core, hold)) seq->AppendInterval(std::max(0.0f, seconds));
    return *this;
}

SequenceHandle SequenceHandle::PrependInterval(float seconds) const {
    std::shared_ptr<TweenCore> hold;
    // A shift alone makes the gap; a negative length counts as 0, so entries can't be pulled ahead
    // of the start.
    if (auto* seq = Buildable(m_core, hold)) seq->Shift(std::max(0.0f, seconds));
    return *this;
}

SequenceHandle SequenceHandle::AppendCallback(TweenCallback callback) const {
    std::shared_ptr<TweenCore> hold;
    if (auto* seq = Buildable(m_core, hold)) seq->InsertCallback(seq->duration, std::move(callback));
    return *this;
}

SequenceHandle SequenceHandle::InsertCallback(float atPosition, TweenCallback callback) const {
    std::shared_ptr<TweenCore> hold;
    if (auto* seq = Buildable(m_core, hold)) seq->InsertCallback(atPosition, std::move(callback));
    return *this;
}

SequenceHandle SequenceHandle::PrependCallback(TweenCallback callback) const {
    std::shared_ptr<TweenCore> hold;
    // Unlike Prepend, nothing is shifted: the callback shares position 0 with whatever already
    // begins there.
    if (auto* seq = Buildable(m_core, hold)) seq->InsertCallback(0, std::move(callback));
    return *this;
}

}  // namespace platform
