#pragma once
// Sets a root canvas's scale factor: constant, or following the screen size against a reference
// resolution, matching its width, its height or a blend of both.
#include "platform/engine/Math.h"
#include "platform/widgets/UIBehaviour.h"

namespace platform {

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

class CanvasScaler : public UIBehaviour {
public:
    ScaleMode uiScaleMode() const { return m_mode; }
    void SetUiScaleMode(ScaleMode mode);
    float scaleFactor() const { return m_scaleFactor; }
    void SetScaleFactor(float factor);
    Vector2 referenceResolution() const { return m_reference; }
    void SetReferenceResolution(Vector2 resolution);
    // 0 follows the width, 1 the height.
    float matchWidthOrHeight() const { return m_match; }
    void SetMatchWidthOrHeight(float match);

    // The canvas pass calls it every frame; it changes the canvas only when the factor changes.
    void Apply();
    float ComputeScaleFactor() const;

protected:
    void OnEnable() override { Apply(); }

private:
    ScaleMode m_mode = ScaleMode::ConstantPixelSize;
    float m_scaleFactor = 1;
    Vector2 m_reference{1920, 1080};
    float m_match = 0;
};

}  // namespace platform
