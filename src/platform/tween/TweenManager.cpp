/*
 * Registers with the engine on first use and then advances the listed tweens once a frame.
 * Callbacks may append to the list during a pass, but erasing waits: Compact returns at once while
 * m_updating is set, and Update calls it again after its loop. ForEach also ends in Compact, so a
 * kill made through it from inside a tween callback leaves the running loop's indexes intact.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Time.h"

namespace platform::detail {

TweenManager& TweenManager::Get() {
    static TweenManager m;
    return m;
}

TweenManager::TweenManager() {
    Engine::Get().AddFrameHook(FramePhase::AfterRoutines, [this] { Update(); });
    Engine::Get().AddResetHook([this] { Reset(); });
}

void TweenManager::Add(std::shared_ptr<TweenCore> tween) {
    m_tweens.push_back(std::move(tween));
}

void TweenManager::Update() {
    const float scaled = Time::deltaTime() * timeScale;
    // The manager's timeScale multiplies both clocks, so it slows unscaled tweens as well: a real
    // frame of 0.02 s at 0.5 advances them by 0.01 s.
    const float real = Time::unscaledDeltaTime() * timeScale;
    m_updating = true;
    // Tweens made by callbacks during this pass start next frame.
    const size_t n = m_tweens.size();
    // Goes by index because a callback that adds a tween can make the vector reallocate, which
    // would invalidate iterators.
    for (size_t i = 0; i < n; ++i) {
        // Killed tweens stay in the list until Compact, so the raw pointer outlives any callback.
        TweenCore* t = m_tweens[i].get();
        if (t->killed || t->nested) continue;
        t->Update(t->unscaled ? real : scaled);
    }
    m_updating = false;
    Compact();
}

void TweenManager::Compact() {
    if (m_updating) return;
    std::erase_if(m_tweens, [](const auto& t) { return t->killed || t->nested; });
}

void TweenManager::Reset() {
    // The objects the tweens wrote to are gone already: drop everything without callbacks.
    auto tweens = std::move(m_tweens);
    m_tweens.clear();
    for (auto& t : tweens) t->MarkKilled(false);
    timeScale = 1;
    defaultEase = Ease::OutQuad;
    m_updating = false;
}

int TweenManager::ForEach(const std::function<bool(TweenCore&)>& match,
                          const std::function<void(TweenCore&)>& fn) {
    auto snapshot = m_tweens;
    int count = 0;
    for (auto& t : snapshot) {
        // Checked at each step, since an earlier fn call may have killed or nested a tween the
        // snapshot still holds.
        if (t->killed || t->nested || !match(*t)) continue;
        ++count;
        fn(*t);
    }
    Compact();
    return count;
}

int TweenManager::ActiveCount() const {
    return static_cast<int>(std::count_if(m_tweens.begin(), m_tweens.end(),
                                          [](const auto& t) { return !t->killed && !t->nested; }));
}

int TweenManager::PlayingCount() const {
    return static_cast<int>(std::count_if(m_tweens.begin(), m_tweens.end(), [](const auto& t) {
        return !t->killed && !t->nested && t->playing && !t->complete;
    }));
}

}  // namespace platform::detail
