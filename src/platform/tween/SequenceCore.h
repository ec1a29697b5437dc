#pragma once
// Internal: a sequence's timeline of nested tweens and callbacks, each at a start position.
#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform::detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::Linear; }
    bool IsSequence() const override { return true; }

    void Insert(float at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(float at, TweenCallback callback);
    // Moves everything already placed later by `seconds`.
    void Shift(float seconds);
    void AppendInterval(float seconds) { duration += seconds; }
    float LastStart() const { return m_lastStart; }
    bool Contains(const TweenCore* tween) const;  // at any depth

protected:
    void Prepare() override {}
    void ApplyAt(int loop, float raw, bool callbacks) override;
    void ApplyStart() override;
    void KillChildren(bool callOnKill) override;

private:
    struct Item {
        float start = 0;
        std::shared_ptr<TweenCore> tween;
        TweenCallback callback;
    };
    void Place(Item item);
    // Moves the timeline, driving children in start order (reverse order going back).
    void MoveTimeline(float from, float to, bool callbacks);

    std::vector<Item> m_items;  // sorted by start, insertion order kept among equals
    float m_timeline = -1;      // -1: before the start, so items at 0 still fire
    int m_appliedLoop = 0;
    float m_lastStart = 0;
};

}  // namespace platform::detail
