#pragma once
// A value over time given by keyframes, straight lines between them and flat beyond the ends.
#include <vector>

namespace platform {

struct Keyframe {
    float time = 0;
    float value = 0;
    bool operator==(const Keyframe&) const = default;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);
    static AnimationCurve Constant(float value) { return AnimationCurve{{0, value}}; }
    static AnimationCurve Linear(float t0, float v0, float t1, float v1) {
        return AnimationCurve{{t0, v0}, {t1, v1}};
    }

    // An empty curve reads 0 everywhere.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return m_keys; }
    // Keys are kept in time order; a key at the time of an existing one replaces it.
    int AddKey(Keyframe key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value}); }
    void RemoveKey(int index);
    // Returns the new index of the moved key.
    int MoveKey(int index, Keyframe key);
    void SetKeys(std::vector<Keyframe> keys);
    int length() const { return static_cast<int>(m_keys.size()); }

private:
    std::vector<Keyframe> m_keys;
};

}  // namespace platform
