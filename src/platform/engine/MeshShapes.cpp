/*
 * Builds meshes from outlines in the (x, z) plane, where a Vector2's y stands for z. Most shapes
 * gather vertices, colours and indices in a Builder and turn them into a Mesh with Build;
 * TexturedRing fills its own arrays, as it sets texture coordinates and no colours. With corners
 * in RegularPolygon order, the cross product of a triangle's first two edges points up on flat
 * faces and outward on walls. AddMeshChild puts a finished mesh into the scene, and AddEffectRoot
 * gives mesh-drawn effects a particle system that times them.
 */
#include "platform/engine/MeshShapes.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"

namespace platform::MeshShapes {

namespace {
Vector2 Centroid(const std::vector<Vector2>& outline) {
    Vector2 sum;
    for (Vector2 p : outline) sum += p;
    // An empty outline returns the undivided sum, since its size would be a zero divisor.
    return outline.empty() ? sum : sum / static_cast<float>(outline.size());
}

// Add grows vertices and colors in step, so one index names the same corner in both. Build moves
// the arrays out, so a Builder serves for one mesh.
struct Builder {
    std::vector<Vector3> vertices;
    std::vector<Color> colors;
    std::vector<int> triangles;

    int Add(Vector3 p, Color c) {
        vertices.push_back(p);
        colors.push_back(c);
        return static_cast<int>(vertices.size()) - 1;
    }
    void Fan(const std::vector<Vector2>& outline, float y, Color color) {
        if (outline.size() < 3) return;
        Vector2 c = Centroid(outline);
        int centre = Add({c.x, y, c.y}, color);
        int first = static_cast<int>(vertices.size());
        for (Vector2 p : outline) Add({p.x, y, p.y}, color);
        int n = static_cast<int>(outline.size());
        for (int i = 0; i < n; ++i) {
            // The modulo closes the fan onto the first rim corner: four corners with the centre at
            // index 0 give (0,1,2), (0,2,3), (0,3,4), (0,4,1).
            triangles.insert(triangles.end(), {centre, first + i, first + (i + 1) % n});
        }
    }
    std::shared_ptr<Mesh> Build() {
        auto mesh = std::make_shared<Mesh>();
        mesh->SetVertices(std::move(vertices));
        mesh->SetColors(std::move(colors));
        mesh->SetTriangles(std::move(triangles));
        return mesh;
    }
};
}  // namespace

std::vector<Vector2> RegularPolygon(int sides, float radius, float startDegrees) {
    std::vector<Vector2> out;
    for (int i = 0; i < sides; ++i) {
        float a = (startDegrees + 360.0f * static_cast<float>(i) / static_cast<float>(sides)) * Mathf::Deg2Rad;
        // Sine goes to x and cosine to z, so angle 0 lies on +z. Four sides of radius 1 from 0
        // degrees give about (0,1), (1,0), (0,-1), (-1,0).
        out.push_back({std::sin(a) * radius, std::cos(a) * radius});
    }
    return out;
}

std::shared_ptr<Mesh> Flat(const std::vector<Vector2>& outline, float y, Color color) {
    Builder b;
    b.Fan(outline, y, color);
    return b.Build();
}

std::shared_ptr<Mesh> Ring(const std::vector<Vector2>& outer, const std::vector<Vector2>& inner, float y,
                           Color color) {
    Builder b;
    // Corners are paired by index, and those beyond the shorter outline are ignored.
    size_t n = std::min(outer.size(), inner.size());
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        int a = b.Add({outer[i].x, y, outer[i].y}, color);
        int c = b.Add({outer[j].x, y, outer[j].y}, color);
        int d = b.Add({inner[j].x, y, inner[j].y}, color);
        int e = b.Add({inner[i].x, y, inner[i].y}, color);
        b.triangles.insert(b.triangles.end(), {a, c, d, a, d, e});
    }
    return b.Build();
}

std::shared_ptr<Mesh> Prism(const std::vector<Vector2>& outline, float bottom, float top, Color topColor,
                            Color sideColor) {
    Builder b;
    size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        Vector2 p = outline[i], q = outline[(i + 1) % n];
        // Walls share no vertices with each other or the top: colours belong to vertices, so
        // sharing would blend sideColor into topColor. Four corners make 16 wall vertices plus 5
        // for the top; no bottom face is made.
        int a = b.Add({p.x, bottom, p.y}, sideColor);
        int c = b.Add({q.x, bottom, q.y}, sideColor);
        int d = b.Add({q.x, top, q.y}, sideColor);
        int e = b.Add({p.x, top, p.y}, sideColor);
        b.triangles.insert(b.triangles.end(), {a, c, d, a, d, e});
    }
    b.Fan(outline, top, topColor);
    return b.Build();
}

std::shared_ptr<Mesh> Merge(const std::vector<std::shared_ptr<Mesh>>& parts) {
    Builder b;
    for (const auto& part : parts) {
        if (!part) continue;
        int base = static_cast<int>(b.vertices.size());
        const auto& v = part->vertices();
        const auto& c = part->colors();
        // A part with fewer colours than vertices is filled up with white, which keeps the two
        // arrays equally long.
        for (size_t i = 0; i < v.size(); ++i) b.Add(v[i], i < c.size() ? c[i] : Color::white());
        // Indices count from the part's own first vertex, so they shift by what was added before:
        // after a part of 4 vertices, index 2 becomes 6.
        for (int t : part->triangles()) b.triangles.push_back(base + t);
    }
    return b.Build();
}

MeshRenderer* AddMeshChild(GameObject& parent, const char* name, std::shared_ptr<Mesh> mesh, Color color,
                           int renderQueue) {
    auto* go = GameObject::Create(name, parent.transform());
    go->SetLayer(parent.layer());
    go->AddComponent<MeshFilter>()->SetSharedMesh(std::move(mesh));
    auto* renderer = go->AddComponent<MeshRenderer>();
    auto material = std::make_shared<Material>("Flat", name);
    material->SetColor(color);
    material->SetRenderQueue(renderQueue);
    renderer->SetSharedMaterial(std::move(material));
    return renderer;
}

std::shared_ptr<Mesh> TexturedRing(float outer, float inner, int segments, float repeats) {
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;
    std::vector<int> triangles;
    // One column more than there are segments: the last lies on the first but has u = repeats
    // instead of 0, so the texture doesn't run backwards across the seam.
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const float a = t * 2 * Mathf::PI;
        for (auto [r, v] : {std::pair{outer, 1.0f}, std::pair{inner, 0.0f}}) {
            vertices.push_back({std::sin(a) * r, 0, std::cos(a) * r});
            uv.push_back({t * repeats, v});
        }
        if (i < segments)
            for (int k : {0, 2, 3, 0, 3, 1}) triangles.push_back(i * 2 + k);
    }
    auto mesh = std::make_shared<Mesh>();
    mesh->SetName("TexturedRing");
    mesh->SetVertices(std::move(vertices));
    mesh->SetUV(std::move(uv));
    mesh->SetTriangles(std::move(triangles));
    mesh->RecalculateBounds();
    return mesh;
}

// With no rate and no bursts, PlaySelf holds a one-shot for just `seconds`, adding no particle
// lifetime.
void AddEffectRoot(GameObject& go, float seconds, bool loop) {
    auto* ps = go.AddComponent<ParticleSystem>();
    ps->loop = loop;
    ps->duration = seconds;
    ps->emissionRate = 0;
}

}  // namespace platform::MeshShapes
