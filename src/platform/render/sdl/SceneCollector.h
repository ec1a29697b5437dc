#pragma once
// The scene pass: what every camera sees, as triangles in the draw list. Sprites become textured or
// flat quads, meshes filled triangles, line renderers bands of their width and colours, hex prisms
// (plain renderers on hex colliders, or bare hex colliders) shaded prisms, particles soft glows,
// lightning bolts jagged lines over a wider glow.
// Within a camera, things are drawn by material queue, then sorting order, then far to near.
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/render/sdl/DrawList.h"

namespace platform {

class Camera;
class DrawResources;
class GameObject;
class HexPrismCollider;
class LightningBoltPath;
class LineRenderer;
class Material;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;
class ViewProjection;

class SceneCollector {
public:
    explicit SceneCollector(DrawResources& resources) : m_resources(resources) {}

    // Every enabled camera that draws to the window, lowest depth first. Without any camera the
    // window is only cleared.
    void Collect(int width, int height, DrawList& out);
    void CollectCamera(const Camera& camera, int width, int height, DrawList& out);
    // Things drawn by the last Collect, for tests and the benchmark.
    int itemCount() const { return m_drawnItems; }

    // A bare hex collider's colour.
    static constexpr Color DefaultHexColor{0.32f, 0.42f, 0.50f, 1};

    struct WrapVertex {
        Vector2 pixel;
        Color32 color;
        Vector2 uv;
    };

private:
    struct Part {
        int texture = 0;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
    };
    struct Item {
        int queue = 0;
        int order = 0;
        float depth = 0;
        int sequence = 0;
        int firstPart = 0;
        int partCount = 0;
    };

    void CollectObject(GameObject* go, const ViewProjection& view);
    void AddSprite(const SpriteRenderer& r, const ViewProjection& view);
    void AddMesh(const MeshRenderer& r, const ViewProjection& view);
    void AddLine(const LineRenderer& r, const ViewProjection& view);
    void AddLightning(const LightningBoltPath& r, const ViewProjection& view);
    void AddHex(const HexPrismCollider& hex, const Material* material, int queue, int order,
                const ViewProjection& view);
    void AddParticles(const ParticleSystem& ps, const ViewProjection& view);

    void BeginItem(int queue, int order, float depth);
    // Opens a part for the texture when it differs from the current one; returns its first vertex.
    Part& PartFor(int texture);
    // Vertices go into the current part; triangles count from the part's first vertex.
    int Vertex(Vector2 p, Color32 c, Vector2 uv = {});
    void Triangle(int a, int b, int c);
    void Convex(const Vector2* points, int count, Color32 color);
    // A textured triangle whose texture repeats: cut along the lines where it wraps, each piece
    // drawn with the texture coordinates brought back into [0, 1].
    void WrappedTriangle(int texture, const WrapVertex (&corners)[3]);
    void Band(Vector2 a, Vector2 b, float width, Color32 colorA, Color32 colorB);
    void Glow(Vector2 centre, float radius, Color32 color);
    void EndItem();
    void Flush(DrawList& out);

    DrawResources& m_resources;
    std::vector<DrawVertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Part> m_parts;
    std::vector<Item> m_items;
    std::vector<int> m_order;
    std::vector<Vector3> m_cameraPoints;  // scratch, per mesh or line
    std::vector<Vector2> m_pixels;
    bool m_open = false;
    int m_sequence = 0;
    int m_drawnItems = 0;
};

// The colour a renderer's material tints with: its main colour times its tint, white without
// either.
inline constexpr std::string_view TintProperty = "_MainColor";
Color MaterialColor(const Material* material);
// Lines (rays among them) also take the ray tint, which fades them to nothing as it goes black.
inline constexpr std::string_view RayTintProperty = "_TintColor";
Color RayColor(const Material* material);

}  // namespace platform
