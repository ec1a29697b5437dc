#pragma once
// Delayed calls on game time or on real time. Handles count from 1; 0 means the call ran at once or
// was dropped because its host was missing or inactive. Delays of at most 0.015 s (and any delay
// under it) run at the end of the current frame.
#include <cstdint>
#include <functional>
#include <unordered_map>

#include "core/Singleton.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/tween/TweenHandle.h"

class TimerManager : public Singleton<TimerManager> {
public:
    using Action = std::function<void()>;

    struct TimerStruct {
        platform::Weak<platform::Component> Owner;
        platform::RoutineHandle Timer;
        platform::SequenceHandle Seq;
        bool HasTimer = false;
        bool HasSeq = false;
    };

    // Hosted by the root when persistent, else by the main scene's component.
    uint32_t SetTimer(float time, Action callfunc, bool isIgnoreTimeScale = false, bool isPersistent = true);
    uint32_t SetTimer(float time, Action callfunc, platform::Component* target, bool isIgnoreTimeScale);
    void StopTimer(uint32_t index);
    void SetTimerAndForget(float time, Action callfunc, bool isIgnoreTimeScale = false);
    void SetNextFrameAndForget(Action callfunc, bool isIgnoreTimeScale = false);

    platform::Routine Co_Delay(float delay, Action callfunc, uint32_t index);
    static platform::Routine Co_ForgetDelay(float time, Action callfunc);

    bool IsTimerExist(uint32_t index) const { return m_timerDict.count(index) > 0; }

    // Delays below this run at the end of the frame instead of on a clock.
    static constexpr float ShortDelay = 0.015f;

private:
    friend class Singleton<TimerManager>;
    TimerManager() = default;
    static bool IsZero(float time);

    std::unordered_map<uint32_t, TimerStruct> m_timerDict;
    uint32_t m_index = 1;
};
