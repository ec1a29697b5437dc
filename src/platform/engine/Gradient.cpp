/*
 * Sorts the keys once, when they are set, so that evaluation can find the two keys around a time
 * by a forward scan and blend between them.
 */
#include "platform/engine/Gradient.h"

#include <algorithm>

namespace platform {

namespace {
struct Span {
    size_t lo, hi;
    float blend;  // from key lo towards key hi
};

template <class Keys>
Span Locate(const Keys& keys, float time) {
    // Needs at least one key, in time order: with none, the unsigned subtraction would wrap.
    size_t last = keys.size() - 1;
    if (time <= keys.front().time) return {0, 0, 0};
    if (time >= keys[last].time) return {last, last, 0};
    size_t hi = 1;
    while (keys[hi].time < time) ++hi;
    float span = keys[hi].time - keys[hi - 1].time;
    // Keys at 0.2 and 0.6 read at 0.3 give 0.1 / 0.4, a blend of 0.25.
    return {hi - 1, hi, span > 0 ? (time - keys[hi - 1].time) / span : 1.0f};
}
}  // namespace

Color Gradient::Evaluate(float time) const {
    Color c = Color::white();
    if (!m_colorKeys.empty()) {
        Span s = Locate(m_colorKeys, time);
        c = Color::Lerp(m_colorKeys[s.lo].color, m_colorKeys[s.hi].color, s.blend);
    }
    if (!m_alphaKeys.empty()) {
        Span s = Locate(m_alphaKeys, time);
        c.a = Mathf::Lerp(m_alphaKeys[s.lo].alpha, m_alphaKeys[s.hi].alpha, s.blend);
    }
    return c;
}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    // Stable, so keys that share a time keep the caller's order, which decides the two sides of a
    // hard step.
    std::stable_sort(colorKeys.begin(), colorKeys.end(), byTime);
    std::stable_sort(alphaKeys.begin(), alphaKeys.end(), byTime);
    m_colorKeys = std::move(colorKeys);
    m_alphaKeys = std::move(alphaKeys);
}

}  // namespace platform
