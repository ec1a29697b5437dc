#pragma once
// Internal: the runner that owns every top-level tween and advances them once a frame, after the
// routines. It attaches itself to the engine on first use.
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace platform::detail {

class TweenManager {
public:
    static TweenManager& Get();

    void Add(std::shared_ptr<TweenCore> tween);
    void Update();
    // Drops killed and nested tweens; deferred while the frame's update runs.
    void Compact();
    void Reset();

    // Calls fn on each live top-level tween (a snapshot: fn may add or kill tweens); returns the count.
    int ForEach(const std::function<bool(TweenCore&)>& match, const std::function<void(TweenCore&)>& fn);
    int ActiveCount() const;
    int PlayingCount() const;

    float timeScale = 1;
    Ease defaultEase = Ease::OutQuad;

private:
    TweenManager();
    std::vector<std::shared_ptr<TweenCore>> m_tweens;
    bool m_updating = false;
};

}  // namespace platform::detail
