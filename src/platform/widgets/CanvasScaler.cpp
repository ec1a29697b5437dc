/*
 * Works out a scale factor from the chosen mode and hands it to the root canvas on the same
 * object. Setters store their value and call Apply, which recomputes the factor and writes it only
 * when it differs.
 */
#include "platform/widgets/CanvasScaler.h"

#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/Canvas.h"

namespace platform {

void CanvasScaler::SetUiScaleMode(ScaleMode mode) {
    m_mode = mode;
    Apply();
}
void CanvasScaler::SetScaleFactor(float factor) {
    m_scaleFactor = factor;
    Apply();
}
void CanvasScaler::SetReferenceResolution(Vector2 resolution) {
    m_reference = resolution;
    Apply();
}
void CanvasScaler::SetMatchWidthOrHeight(float match) {
    m_match = Mathf::Clamp01(match);
    Apply();
}

float CanvasScaler::ComputeScaleFactor() const {
    if (m_mode == ScaleMode::ConstantPixelSize) return m_scaleFactor;
    float w = static_cast<float>(Screen::width()), h = static_cast<float>(Screen::height());
    if (auto* canvas = GetComponent<Canvas>())
        if (Camera* cam = canvas->eventCamera()) {
            // A canvas seen through a camera is measured by that camera's pixel size, which can
            // differ from the screen's.
            w = static_cast<float>(cam->pixelWidth());
            h = static_cast<float>(cam->pixelHeight());
        }
    // The logarithms need positive ratios, so a degenerate size yields the neutral factor 1.
    if (w <= 0 || h <= 0 || m_reference.x <= 0 || m_reference.y <= 0) return 1;
    // Blend in log space so that halving one side and doubling the other cancel out.
    float lw = std::log2(w / m_reference.x), lh = std::log2(h / m_reference.y);
    // At 3840 by 1080 against 1920 by 1080, lw is 1 and lh is 0: match 0 gives 2, match 1 gives 1
    // and match 0.5 gives about 1.41.
    return std::exp2(lw + (lh - lw) * m_match);
}

void CanvasScaler::Apply() {
    if (!gameObject()) return;
    auto* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->isRootCanvas()) return;
    float f = ComputeScaleFactor();
    if (f > 0 && f != canvas->scaleFactor()) canvas->SetScaleFactor(f);
}

}  // namespace platform
