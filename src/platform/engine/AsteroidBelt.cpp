/*
 * Turns a seed into one flat mesh of four-cornered rocks and hands it to the object's MeshFilter.
 * Awake and SetSeed both lead to Rebuild, which makes the mesh. Rebuild reads the public layout
 * fields as it runs, so a changed radius or count shows only after the next Rebuild.
 */
#include "platform/engine/AsteroidBelt.h"

#include <cmath>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/Mesh.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Random.h"

namespace platform {

void AsteroidBelt::Awake() {
    // A SetSeed before Awake has already built the mesh, so the belt isn't laid out twice.
    if (!m_mesh) Rebuild();
}

void AsteroidBelt::SetSeed(int seed) {
    m_seed = seed;
    Rebuild();
}

void AsteroidBelt::Rebuild() {
    GameObject* go = gameObject();
    auto* filter = go->GetOrAddComponent<MeshFilter>();
    auto* renderer = go->GetComponent<MeshRenderer>();
    // A renderer already on the object keeps its own material.
    if (!renderer) {
        renderer = go->AddComponent<MeshRenderer>();
        auto material = std::make_shared<Material>("Flat", "AsteroidBelt");
        material->SetColor(Color::white());
        renderer->SetSharedMaterial(std::move(material));
    }
    // The layout draws from the one random source under the belt's own seed, then gives the source
    // back its sequence, so seeding a belt changes nothing else that is drawn.
    const Random::State kept = Random::GetState();
    Random::InitState(static_cast<uint32_t>(m_seed));
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    std::vector<Color> colors;
    vertices.reserve(static_cast<size_t>(count) * 4);
    for (int i = 0; i < count; ++i) {
        // Each rock takes five draws in this fixed order; reordering them or adding one changes
        // the belt that a seed gives.
        const float angle = Random::Range(0.0f, 2 * Mathf::PI);
        // With radius 10 and width 2, r falls between 9 and 11.
        const float r = radius + Random::Range(-0.5f, 0.5f) * width;
        const float size = rockSize * Random::Range(0.35f, 1.0f);
        const float turn = Random::Range(0.0f, Mathf::PI);
        const float shade = Random::Range(0.7f, 1.1f);
        const Vector3 centre{std::sin(angle) * r, 0, std::cos(angle) * r};
        const int first = static_cast<int>(vertices.size());
        // A lopsided diamond reads as a rock from above.
        for (int k = 0; k < 4; ++k) {
            const float a = turn + static_cast<float>(k) * Mathf::PI * 0.5f;
            const float reach = size * (k % 2 ? 0.6f : 1.0f);
            vertices.push_back(centre + Vector3{std::sin(a) * reach, 0, std::cos(a) * reach});
            colors.push_back(Color(color.r * shade, color.g * shade, color.b * shade, color.a));
        }
        // Two triangles share the diagonal from corner 0 to corner 2: the third rock has first = 8
        // and adds 8, 9, 10 and 8, 10, 11.
        for (int t : {0, 1, 2, 0, 2, 3}) triangles.push_back(first + t);
    }
    Random::SetState(kept);
    m_mesh = std::make_shared<Mesh>();
    m_mesh->SetName("AsteroidBelt");
    m_mesh->SetVertices(std::move(vertices));
    m_mesh->SetTriangles(std::move(triangles));
    m_mesh->SetColors(std::move(colors));
    m_mesh->RecalculateBounds();
    filter->SetSharedMesh(m_mesh);
    ++m_buildCount;
}

}  // namespace platform
