/*
 * Runs callbacks after a delay, waiting either in a coroutine on a host component or in a tween
 * sequence. SetTimer files each wait in m_timerDict under a new handle, and the entry is removed
 * just before the callback runs or when StopTimer takes it. The forget forms file nothing, so
 * their calls cannot be stopped.
 */
#include "core/TimerManager.h"

#include <cmath>
#include <string>

#include "core/AppRoot.h"
#include "core/GameHooks.h"
#include "core/Logger.h"
#include "platform/engine/Math.h"
#include "platform/tween/Tween.h"

bool TimerManager::IsZero(float time) {
    return time <= 0 || platform::Mathf::Approximately(time, 0.0f);
}

uint32_t TimerManager::SetTimer(float time, Action callfunc, bool isIgnoreTimeScale, bool isPersistent) {
    if (IsZero(time)) {
        if (callfunc) callfunc();
        return 0;
    }
    platform::Component* owner = nullptr;
    if (isPersistent)
        owner = AppRoot::Root();
    else
        owner = GameHooks::MainSceneHost ? GameHooks::MainSceneHost() : nullptr;
    return SetTimer(time, std::move(callfunc), owner, isIgnoreTimeScale);
}

uint32_t TimerManager::SetTimer(float time, Action callfunc, platform::Component* target,
                                bool isIgnoreTimeScale) {
    // Checked before the time, so a missing or inactive host drops even a call that is due at
    // once.
    if (!target || target->IsDestroyed() || !target->isActiveAndEnabled()) return 0;
    // Written as a negation so that NaN also runs at once.
    if (!(time > 0)) {
        if (callfunc) callfunc();
        return 0;
    }
    uint32_t handle = m_index++;
    // The reference outlives later insertions, since unordered_map does not move its elements when
    // it grows.
    TimerStruct& entry = m_timerDict[handle];
    entry.Owner = target;
    if (time < ShortDelay || !isIgnoreTimeScale) {
        // The routine may finish at once only for delays it never waits on; it always waits here.
        entry.Timer = target->StartCoroutine(Co_Delay(time, std::move(callfunc), handle));
        entry.HasTimer = true;
    } else {
        entry.Seq = platform::Tween::Sequence();
        entry.HasSeq = true;
        entry.Seq.AppendInterval(time)
            .AppendCallback([this, handle, call = std::move(callfunc)] {
                // Erased first, so the callback finds its own handle already gone and StopTimer on
                // it does nothing.
                m_timerDict.erase(handle);
                if (call) call();
            })
            .SetUpdate(true);
    }
    return handle;
}

platform::Routine TimerManager::Co_Delay(float delay, Action callfunc, uint32_t index) {
    if (delay > ShortDelay)
        co_await platform::WaitForSeconds{delay};
    else
        co_await platform::EndOfFrame{};
    m_timerDict.erase(index);
    if (callfunc) callfunc();
}

void TimerManager::StopTimer(uint32_t index) {
    auto it = m_timerDict.find(index);
    if (it == m_timerDict.end()) return;
    // Moved out because the erase destroys the stored entry, while the handles are still needed to
    // stop the wait.
    TimerStruct entry = std::move(it->second);
    m_timerDict.erase(it);
    if (entry.HasTimer) {
        if (auto* owner = entry.Owner.Get()) owner->StopCoroutine(entry.Timer);
    } else if (entry.HasSeq) {
        entry.Seq.Kill(false);
    } else {
        Logger::LogError("检测到无效的计时器   " + std::to_string(index));
    }
}

platform::Routine TimerManager::Co_ForgetDelay(float time, Action callfunc) {
    if (time > ShortDelay)
        co_await platform::WaitForSeconds{time};
    else
        co_await platform::EndOfFrame{};
    if (callfunc) callfunc();
}

void TimerManager::SetTimerAndForget(float time, Action callfunc, bool isIgnoreTimeScale) {
    if (IsZero(time)) {
        if (callfunc) callfunc();
        return;
    }
    if (time < ShortDelay || !isIgnoreTimeScale) {
        // callfunc is moved only when a root exists, so it is still intact for the sequence below.
        if (platform::Component* root = AppRoot::Root()) {
            root->StartCoroutine(Co_ForgetDelay(time, std::move(callfunc)));
            return;
        }
        // No root to host the wait (a test world, or before start-up): the engine's own clock
        // still runs the call, on game time like the hosted wait.
    }
    platform::Tween::Sequence()
        .AppendInterval(time)
        .AppendCallback([call = std::move(callfunc)] {
            if (call) call();
        })
        .SetUpdate(isIgnoreTimeScale);
}

void TimerManager::SetNextFrameAndForget(Action callfunc, bool isIgnoreTimeScale) {
    // 0.01 is under ShortDelay, so with a root the call waits for the end of the frame whatever
    // the flag says.
    SetTimerAndForget(0.01f, std::move(callfunc), isIgnoreTimeScale);
}
