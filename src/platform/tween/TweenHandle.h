#pragma once
// Handles to running tweens and sequences. A handle does not keep its tween alive: once the tween
// is killed every call on it does nothing and the queries answer as for an inactive tween.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/engine/Math.h"
#include "platform/tween/Ease.h"

namespace platform {

class Object;

namespace detail {
class TweenCore;
}

enum class LoopType {
    Restart,      // each loop starts over from the start value
    Yoyo,         // every other loop plays backwards
    Incremental,  // each loop continues from where the last ended (tweens only; sequences restart)
};

using TweenCallback = std::function<void()>;
using TweenValue = std::variant<float, int, Vector2, Vector3, Color, Quaternion>;

template <class T>
concept TweenValueType = std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, Vector2> ||
    std::is_same_v<T, Vector3> || std::is_same_v<T, Color> || std::is_same_v<T, Quaternion>;

// Options return the handle so they chain: Tween::To(...).SetDelay(0.2f).SetEase(Ease::OutBack).
template <class Self>
class TweenHandleBase {
public:
    // ---- options (set before the tween starts unless noted) ----
    Self SetDelay(float seconds) const;  // before the first loop only
    Self SetEase(Ease ease) const;
    Self SetEase(Ease ease, const EaseParams& params) const;
    Self SetEase(std::string_view easeName) const;  // unknown names warn and give Linear
    Self SetEase(EaseFunction curve) const;
    Self SetLoops(int loops, LoopType type = LoopType::Restart) const;  // -1 loops forever
    // The duration given is a speed instead: units (degrees for rotations) per second.
    Self SetSpeedBased(bool speedBased = true) const;
    // The end value is an offset from the start value (added; multiplied for rotations).
    Self SetRelative(bool relative = true) const;
    // Plays from the given end value to the current one; the value jumps there at once.
    Self From() const;
    // Plays from this value to the end value.
    template <TweenValueType T>
    Self From(T start, bool setImmediately = true) const {
        ApplyFrom(TweenValue(start), setImmediately);
        return Self(m_core);
    }
    // Advances on real time: goes on while the game is paused (time scale 0).
    Self SetUpdate(bool unscaled) const;
    Self SetUnscaled(bool unscaled = true) const { return SetUpdate(unscaled); }
    // A kept-alive tween stays after completing so it can be restarted; kill it when done.
    Self SetKeepAlive(bool keep = true) const;
    Self SetAutoKill(bool autoKill) const { return SetKeepAlive(!autoKill); }
    Self SetTimeScale(float scale) const;  // this tween's own speed factor, may change at any time
    // Kill-by-target key. The Object overload also links the tween to the object's life.
    Self SetTarget(const void* target) const;
    Self SetTarget(const Object* target) const;
    // The tween is killed (without completing) once the object is destroyed.
    Self SetLink(const Object* object) const;
    Self SetId(std::string id) const;

    // ---- callbacks (may be set at any time; a callback may kill or restart its own tween) ----
    Self OnStart(TweenCallback cb) const;  // once, when it first starts after its delay
    Self OnPlay(TweenCallback cb) const;   // on start and whenever it resumes from a pause
    Self OnPause(TweenCallback cb) const;
    Self OnUpdate(TweenCallback cb) const;        // every frame it advances
    Self OnStepComplete(TweenCallback cb) const;  // at the end of every loop
    Self OnComplete(TweenCallback cb) const;      // at the end of the last loop
    Self OnKill(TweenCallback cb) const;          // when it is removed, for whatever reason

    // ---- control ----
    void Play() const;
    void Pause() const;
    void TogglePause() const;
    void Restart(bool includeDelay = true) const;
    void Rewind(bool includeDelay = true) const;  // back to the start values, paused
    // Jumps to the end (of the current loop when endless) and completes.
    void Complete(bool withCallbacks = true) const;
    void Kill(bool complete = false) const;
    // Jumps to a position in seconds (loops included, delay excluded).
    void Goto(float position, bool andPlay = false) const;
    // New end value; with restart the tween starts over from the current value.
    template <TweenValueType T>
    void ChangeEndValue(T end, bool restart = false) const {
        ApplyChangeEnd(TweenValue(end), restart);
    }
    // New start value, taken at once; the tween goes on from its current position.
    template <TweenValueType T>
    void ChangeStartValue(T start) const {
        ApplyChangeStart(TweenValue(start));
    }

    // ---- state ----
    bool IsActive() const;  // not killed
    bool Valid() const { return IsActive(); }
    explicit operator bool() const { return IsActive(); }
    bool IsPlaying() const;  // active, not paused and not complete
    bool IsComplete() const;
    bool IsStarted() const;  // its delay is over and it has captured its start values
    bool IsNested() const;   // added to a sequence, which now drives it
    float Elapsed(bool includeLoops = true) const;
    float ElapsedPercentage(bool includeLoops = true) const;  // 0..1; of the current loop when endless
    float Duration(bool includeLoops = true) const;           // -1 with loops when endless
    float Delay() const;
    int CompletedLoops() const;
    int Loops() const;

    TweenHandleBase() = default;
    explicit TweenHandleBase(std::weak_ptr<detail::TweenCore> core) : m_core(std::move(core)) {}
    std::shared_ptr<detail::TweenCore> Core() const { return m_core.lock(); }

protected:
    void ApplyFrom(const TweenValue& start, bool setImmediately) const;
    void ApplyChangeEnd(const TweenValue& end, bool restart) const;
    void ApplyChangeStart(const TweenValue& start) const;
    std::weak_ptr<detail::TweenCore> m_core;
};

class TweenHandle : public TweenHandleBase<TweenHandle> {
public:
    using TweenHandleBase::TweenHandleBase;
    bool operator==(const TweenHandle& o) const { return Core() == o.Core(); }
};

// A timeline of tweens, intervals and callbacks. Build it before it starts (the first frame after
// creation); tweens added to it stop being driven on their own.
class SequenceHandle : public TweenHandleBase<SequenceHandle> {
public:
    using TweenHandleBase::TweenHandleBase;
    operator TweenHandle() const { return TweenHandle(m_core); }  // NOLINT: nesting takes either

    SequenceHandle Append(const TweenHandle& tween) const;
    // Starts together with the last appended or joined item.
    SequenceHandle Join(const TweenHandle& tween) const;
    SequenceHandle Insert(float atPosition, const TweenHandle& tween) const;
    // Shifts everything already in the sequence later.
    SequenceHandle Prepend(const TweenHandle& tween) const;
    SequenceHandle AppendInterval(float seconds) const;
    SequenceHandle PrependInterval(float seconds) const;
    SequenceHandle AppendCallback(TweenCallback callback) const;
    SequenceHandle InsertCallback(float atPosition, TweenCallback callback) const;
    SequenceHandle PrependCallback(TweenCallback callback) const;
};

extern template class TweenHandleBase<TweenHandle>;
extern template class TweenHandleBase<SequenceHandle>;

}  // namespace platform
