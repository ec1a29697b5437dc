#pragma once
// A colour over a 0..1 span given by colour keys, blended in straight lines and flat beyond the
// ends. Alpha comes from the colour keys unless alpha keys are given.
#include <vector>

#include "platform/engine/Math.h"

namespace platform {

struct GradientColorKey {
    Color color;
    float time = 0;
    bool operator==(const GradientColorKey&) const = default;
};

struct GradientAlphaKey {
    float alpha = 1;
    float time = 0;
    bool operator==(const GradientAlphaKey&) const = default;
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys = {}) {
        SetKeys(std::move(colorKeys), std::move(alphaKeys));
    }
    static Gradient Between(Color from, Color to) { return Gradient({{from, 0}, {to, 1}}); }

    // An empty gradient reads white.
    Color Evaluate(float time) const;

    const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys = {});

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
};

}  // namespace platform
