/*
 * Keeps keyframes sorted by time with no two at the same time, and interpolates between
 * neighbours. Changes go through AddKey, which upholds that order for Evaluate's binary search.
 */
#include "platform/engine/AnimationCurve.h"

#include <algorithm>

namespace platform {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    SetKeys(keys);
}

float AnimationCurve::Evaluate(float time) const {
    if (m_keys.empty()) return 0;
    if (time <= m_keys.front().time) return m_keys.front().value;
    if (time >= m_keys.back().time) return m_keys.back().value;
    // The end checks above ensure a key on both sides. Keys (0, 0) and (2, 10) at time 0.5 give f
    // = 0.25 and a value of 2.5.
    auto hi = std::upper_bound(m_keys.begin(), m_keys.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float f = span > 0 ? (time - lo->time) / span : 0;
    return lo->value + (hi->value - lo->value) * f;
}

int AnimationCurve::AddKey(Keyframe key) {
    auto it = std::lower_bound(m_keys.begin(), m_keys.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != m_keys.end() && it->time == key.time) {
        *it = key;
    } else {
        it = m_keys.insert(it, key);
    }
    return static_cast<int>(it - m_keys.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index >= 0 && index < length()) m_keys.erase(m_keys.begin() + index);
}

// Moving onto another key's time replaces that key, leaving the curve one shorter.
int AnimationCurve::MoveKey(int index, Keyframe key) {
    RemoveKey(index);
    return AddKey(key);
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    // Input may be unsorted; for equal times the later key wins.
    m_keys.clear();
    for (const Keyframe& k : keys) AddKey(k);
}

}  // namespace platform
