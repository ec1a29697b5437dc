#pragma once
// A beam of layered rays along a cubic Bezier curve. Four point objects (start, two control points,
// end) give the curve; Rebuild samples it and hands the samples to every ray. Each ray is drawn by
// the line renderer of a child object with its own material (the ray shaders read "_TintColor" and
// "_AMP"), so the window shows it as a tinted band along the samples; headless the samples are data.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

class LineRenderer;
class Material;
class Transform;

class BezierRayMesh : public Component {
public:
    static constexpr std::string_view TintColorProperty = "_TintColor";
    static constexpr std::string_view AmplitudeProperty = "_AMP";

    struct Ray {
        LineRenderer* Renderer = nullptr;
        float WidthAmplitude = 1;
        float TextureScrollSpeed = 0;
        float DistortionSpeed = 0;
        Material* material() const;
        // Replaces the ray's material with a copy of it, so this ray's tint is its own.
        void CopyMaterial();
    };
    std::vector<Ray> Rays;

    // Samples along the curve, both ends included; at least 2.
    int Segments = 24;

    // A ray drawn by a new child object, in a copy of the given material.
    Ray& AddRay(const Material& material, float widthAmplitude);

    Transform* StartPoint() const { return m_points[0]; }
    Transform* FirstControlPoint() const { return m_points[1]; }
    Transform* SecondControlPoint() const { return m_points[2]; }
    Transform* EndPoint() const { return m_points[3]; }
    // Moves the four point objects (world positions).
    void SetPoints(Vector3 start, Vector3 control1, Vector3 control2, Vector3 end);

    // Regenerates every ray along the curve of the four points.
    void Rebuild();
    const std::vector<Vector3>& Samples() const { return m_samples; }

    static Vector3 Evaluate(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);

protected:
    void Awake() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void EnsurePoints();
    Transform* m_points[4] = {nullptr, nullptr, nullptr, nullptr};
    std::vector<Vector3> m_samples;
};

}  // namespace platform
