/*
 * Plays nested tweens and callbacks along one timeline. Insert and InsertCallback place items by
 * start time and grow the duration when needed. ApplyAt turns the sequence's progress into a
 * timeline position, and MoveTimeline drives what lies between the old position and the new one,
 * which m_timeline carries from step to step.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

namespace platform::detail {

void SequenceCore::Place(Item item) {
    // Lands after items with an equal start: a new item at 1 among 0, 1, 1, 2 goes just before the
    // 2.
    auto at = std::upper_bound(m_items.begin(), m_items.end(), item.start,
                               [](float s, const Item& i) { return s < i.start; });
    m_items.insert(at, std::move(item));
}

void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
    at = std::max(0.0f, at);
    // Read before the move below, which leaves this pointer null. The tween must not be null.
    float end = at + tween->SpanInParent();
    Place({at, std::move(tween), {}});
    m_lastStart = at;
    duration = std::max(duration, end);
}

void SequenceCore::InsertCallback(float at, TweenCallback callback) {
    at = std::max(0.0f, at);
    Place({at, nullptr, std::move(callback)});
    duration = std::max(duration, at);
}

void SequenceCore::Shift(float seconds) {
    if (seconds <= 0) return;
    for (auto& i : m_items) i.start += seconds;
    m_lastStart += seconds;
    duration += seconds;
}

bool SequenceCore::Contains(const TweenCore* tween) const {
    for (const auto& i : m_items) {
        if (!i.tween) continue;
        if (i.tween.get() == tween) return true;
        if (i.tween->IsSequence() && static_cast<const SequenceCore*>(i.tween.get())->Contains(tween))
            return true;
    }
    return false;
}

void SequenceCore::ApplyAt(int loop, float raw, bool callbacks) {
    float p = Shape(loop, raw) * duration;
    if (loop != m_appliedLoop) {
        // A restarting loop puts every child back to its start before playing again.
        if (loopType != LoopType::Yoyo && loop > m_appliedLoop) {
            MoveTimeline(m_timeline, -1, false);
            m_timeline = -1;
        }
        m_appliedLoop = loop;
    }
    float from = m_timeline;
    // Stored before the move, so a callback that drives this sequence again starts from the new
    // position.
    m_timeline = p;
    MoveTimeline(from, p, callbacks);
}

void SequenceCore::ApplyStart() {
    MoveTimeline(m_timeline, -1, false);
    m_timeline = -1;
    m_appliedLoop = 0;
}

void SequenceCore::KillChildren(bool callOnKill) {
    for (auto& i : m_items)
        if (i.tween) i.tween->MarkKilled(callOnKill);
}

void SequenceCore::MoveTimeline(float from, float to, bool callbacks) {
    const unsigned gen = Generation();
    // A callback or child may kill the sequence or change its generation during the walk; the
    // remaining items are then skipped.
    auto interrupted = [&] { return killed || gen != Generation(); };
    if (to >= from) {
        for (size_t n = 0; n < m_items.size(); ++n) {
            Item& item = m_items[n];
            if (item.tween) {
                float end = item.start + item.tween->SpanInParent();
                if (to < item.start || from > end || (from >= end && item.tween->complete)) continue;
                // Child time counts from the item's start: moving to 3.5 drives a child placed at
                // 2 to 1.5.
                item.tween->DriveFromParent(to - item.start, callbacks);
            } else if (item.start > from && item.start <= to) {
                Fire(item.callback, callbacks);
            }
            if (interrupted()) return;
        }
    } else {
        // Going back ends with the earliest item, so where two children write the same value, the
        // first one has the last word.
        for (size_t n = m_items.size(); n-- > 0;) {
            Item& item = m_items[n];
            if (item.tween) {
                float end = item.start + item.tween->SpanInParent();
                if (from < item.start || to > end) continue;
                item.tween->DriveFromParent(to - item.start, false);
            } else if (item.start >= to && item.start < from) {
                Fire(item.callback, callbacks);
            }
            if (interrupted()) return;
        }
    }
}

}  // namespace platform::detail
