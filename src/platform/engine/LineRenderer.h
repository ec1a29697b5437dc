#pragma once
// Draws a polyline through a list of points, with a width and a colour that vary along it.
// Positions along the line run from 0 at the first point to 1 at the last.
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Gradient.h"
#include "platform/engine/Renderer.h"

namespace platform {

// Which way the line's flat side faces: the camera, or the object's local z axis.
enum class LineAlignment { View, TransformZ };

class LineRenderer : public Renderer {
public:
    const std::vector<Vector3>& positions() const { return m_positions; }
    int positionCount() const { return static_cast<int>(m_positions.size()); }
    void SetPositionCount(int count);
    void SetPositions(std::vector<Vector3> positions) { m_positions = std::move(positions); }
    // Out-of-range indices are ignored (and read as the zero vector).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    // The points in world space, whichever space they are kept in.
    std::vector<Vector3> WorldPositions() const;

    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }
    bool useWorldSpace() const { return m_useWorldSpace; }
    void SetUseWorldSpace(bool world) { m_useWorldSpace = world; }
    LineAlignment alignment() const { return m_alignment; }
    void SetAlignment(LineAlignment a) { m_alignment = a; }
    // Extra vertices that round the corners and the two ends; negative counts read as 0.
    int numCornerVertices() const { return m_cornerVertices; }
    void SetNumCornerVertices(int count) { m_cornerVertices = count < 0 ? 0 : count; }
    int numCapVertices() const { return m_capVertices; }
    void SetNumCapVertices(int count) { m_capVertices = count < 0 ? 0 : count; }

    float widthMultiplier() const { return m_widthMultiplier; }
    void SetWidthMultiplier(float m) { m_widthMultiplier = m; }
    const AnimationCurve& widthCurve() const { return m_widthCurve; }
    void SetWidthCurve(AnimationCurve curve) { m_widthCurve = std::move(curve); }
    // The curve times the multiplier.
    float WidthAt(float t) const { return m_widthCurve.Evaluate(t) * m_widthMultiplier; }
    float startWidth() const { return WidthAt(0); }
    float endWidth() const { return WidthAt(1); }
    // These turn the width into a straight taper between the two ends (multiplier reset to 1).
    void SetStartWidth(float width);
    void SetEndWidth(float width);

    const Gradient& colorGradient() const { return m_colorGradient; }
    void SetColorGradient(Gradient g) { m_colorGradient = std::move(g); }
    Color ColorAt(float t) const { return m_colorGradient.Evaluate(t); }
    Color startColor() const { return ColorAt(0); }
    Color endColor() const { return ColorAt(1); }
    // These turn the gradient into a straight blend between the two ends.
    void SetStartColor(Color c) { m_colorGradient = Gradient::Between(c, endColor()); }
    void SetEndColor(Color c) { m_colorGradient = Gradient::Between(startColor(), c); }

    Bounds bounds() const override;

private:
    std::vector<Vector3> m_positions;
    bool m_loop = false;
    bool m_useWorldSpace = true;
    LineAlignment m_alignment = LineAlignment::View;
    int m_cornerVertices = 0;
    int m_capVertices = 0;
    float m_widthMultiplier = 1;
    AnimationCurve m_widthCurve = AnimationCurve::Constant(1);
    Gradient m_colorGradient = Gradient::Between(Color::white(), Color::white());
};

}  // namespace platform
