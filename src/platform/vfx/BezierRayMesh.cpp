/*
 * Samples one cubic Bezier curve and gives the same positions to each ray's line renderer. The
 * curve comes from four child transforms that EnsurePoints finds or creates on first need, so
 * SetPoints and Rebuild do not depend on Awake having run. Moving a point, adding a ray or
 * changing Segments alters no line until Rebuild is called.
 */
#include "platform/vfx/BezierRayMesh.h"

#include <algorithm>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/Transform.h"

namespace platform {

Material* BezierRayMesh::Ray::material() const {
    return Renderer ? Renderer->sharedMaterial() : nullptr;
}

void BezierRayMesh::Ray::CopyMaterial() {
    if (!Renderer) return;
    const Material* current = Renderer->sharedMaterial();
    // A renderer that had no material gets a default-built one, so it holds an unshared material
    // either way.
    Renderer->SetSharedMaterial(std::make_shared<Material>(current ? *current : Material()));
}

void BezierRayMesh::Awake() {
    EnsurePoints();
}

void BezierRayMesh::EnsurePoints() {
    // The four slots are filled together, so the first one answers for all.
    if (m_points[0]) return;
    static const char* const names[4] = {"RayStart", "RayControl1", "RayControl2", "RayEnd"};
    for (int i = 0; i < 4; ++i) {
        Transform* found = transform()->Find(names[i]);
        m_points[i] = found ? found : GameObject::Create(names[i], transform())->transform();
    }
}

BezierRayMesh::Ray& BezierRayMesh::AddRay(const Material& material, float widthAmplitude) {
    GameObject* go = GameObject::Create("Ray" + std::to_string(Rays.size()), transform());
    go->SetLayer(gameObject()->layer());
    auto* line = go->AddComponent<LineRenderer>();
    // The samples are made from world positions, so the line must not apply its own transform to
    // them.
    line->SetUseWorldSpace(true);
    line->SetSharedMaterial(std::make_shared<Material>(material));
    Ray ray;
    ray.Renderer = line;
    ray.WidthAmplitude = widthAmplitude;
    Rays.push_back(ray);
    // The reference points into Rays; a later AddRay can move the vector's storage and leave it
    // dangling.
    return Rays.back();
}

void BezierRayMesh::SetPoints(Vector3 start, Vector3 control1, Vector3 control2, Vector3 end) {
    EnsurePoints();
    m_points[0]->SetPosition(start);
    m_points[1]->SetPosition(control1);
    m_points[2]->SetPosition(control2);
    m_points[3]->SetPosition(end);
}

Vector3 BezierRayMesh::Evaluate(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    float u = 1 - t;
    // The four weights sum to 1; at t = 0.5 they are 0.125, 0.375, 0.375 and 0.125.
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

void BezierRayMesh::Rebuild() {
    EnsurePoints();
    const Vector3 p0 = m_points[0]->position(), p1 = m_points[1]->position(), p2 = m_points[2]->position(),
                  p3 = m_points[3]->position();
    // Two samples at least keep the divisor count - 1 above zero; 24 samples step t by 1/23 from
    // exactly 0 to exactly 1.
    const int count = std::max(Segments, 2);
    m_samples.resize(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        m_samples[static_cast<size_t>(i)] = Evaluate(p0, p1, p2, p3, static_cast<float>(i) / static_cast<float>(count - 1));
    for (Ray& ray : Rays) {
        if (!ray.Renderer) continue;
        ray.Renderer->SetPositions(m_samples);
        ray.Renderer->SetWidthMultiplier(ray.WidthAmplitude);
    }
}

}  // namespace platform
