/*
 * Turns the scene into flat triangles in window pixels, camera by camera, and appends them to a
 * DrawList. The Add methods project one renderer each and record it as an item: BeginItem opens
 * it, PartFor starts a run of triangles sharing a texture, Vertex and Triangle fill that run, and
 * EndItem closes it or drops it when nothing was drawn. Flush then sorts the items far to near
 * within their queue and order, since overlap is settled by drawing order alone. Items, parts,
 * vertices and indices share member buffers that CollectCamera empties per camera, so one item
 * must be ended before the next begins.
 */
#include "platform/render/sdl/SceneCollector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <typeinfo>

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/HexPrismCollider.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Log.h"
#include "platform/engine/MeshFilter.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/render/sdl/DrawResources.h"
#include "platform/render/sdl/FilterDrawing.h"
#include "platform/render/sdl/ViewProjection.h"
#include "platform/vfx/LightningBoltPath.h"

namespace platform {

namespace {
// Used by lightning and particles, and by sprites and lines without a material. Meshes and hexes
// without one fall back to 2000 and so are drawn earlier.
constexpr int TransparentQueue = 3000;
constexpr std::string_view DissolveHideProperty = "_DissolveHide";
constexpr std::string_view DissolveEdgeWidthProperty = "_DissolveEdgeWidth";
constexpr std::string_view DissolveEdgeColorProperty = "_DissolveEdgeColor";

Color Shade(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

// A quarter turn that keeps the length: (1, 0) becomes (0, 1). Lines use it to step sideways from
// their direction.
Vector2 Perp(Vector2 v) {
    return {-v.y, v.x};
}

// Something placed where a picture could not be read: its colour, crossed out, so it stands out.
Color32 MarkColor(Color c) {
    // Weighted brightness picks a mark that contrasts with the fill: white gives 1.0 and a dark
    // mark, pure blue gives 0.11 and a bright one.
    float luma = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return luma > 0.5f ? Color32{40, 10, 40, 255} : Color32{255, 0, 255, 255};
}
}  // namespace

// No material yields white, so callers can multiply by the result without checking first.
Color MaterialColor(const Material* material) {
    if (!material) return Color::white();
    Color color = material->HasProperty(Material::ColorProperty) ? material->color() : Color::white();
    if (!material->HasProperty(TintProperty)) return color;
    // A bright (HDR) tint keeps its hue: scaled down until its strongest channel is 1.
    // Set as a colour by some callers, as four floats by others.
    Color tint = material->GetColor(TintProperty);
    // A clear colour is taken to mean the tint was not stored as a colour, so the four floats are
    // read instead.
    if (tint == Color::clear()) {
        Vector4 v = material->GetVector(TintProperty);
        tint = Color(v.x, v.y, v.z, v.w);
    }
    // A tint of (2, 1, 0.5) is divided by 2 and becomes (1, 0.5, 0.25). Clamping the channels
    // separately would give (1, 1, 0.5), another hue.
    float strongest = std::max({tint.r, tint.g, tint.b});
    if (strongest > 1) tint = Color(tint.r / strongest, tint.g / strongest, tint.b / strongest, tint.a);
    tint.a = Mathf::Clamp01(tint.a);
    return color * tint;
}

// Starts from MaterialColor and lets the ray tint's brightness drive the alpha as well, because
// black drawn with ordinary alpha would show as a dark line rather than vanish.
Color RayColor(const Material* material) {
    Color color = MaterialColor(material);
    if (!material || !material->HasProperty(RayTintProperty)) return color;
    // Ray shaders add their tint: black is nothing, so a tint fading to black fades the ray out.
    Color tint = material->GetColor(RayTintProperty);
    // Taken before the tint is scaled down. A tint of (0.5, 0, 0) halves the alpha too, while (4,
    // 2, 0) becomes (1, 0.5, 0) and its strength, clamped to 1, leaves the alpha to the tint's
    // own.
    float strength = std::max({tint.r, tint.g, tint.b});
    if (strength > 1) tint = Color(tint.r / strength, tint.g / strength, tint.b / strength, tint.a);
    return Color(color.r * tint.r, color.g * tint.g, color.b * tint.b,
                 color.a * Mathf::Clamp01(tint.a) * Mathf::Clamp01(strength));
}

// ---- building items ----

void SceneCollector::BeginItem(int queue, int order, float depth) {
    // The item remembers where its parts start, which lets EndItem cut them off again. The
    // sequence number records the order of creation for ties in Flush.
    Item item;
    item.queue = queue;
    item.order = order;
    item.depth = depth;
    item.sequence = m_sequence++;
    item.firstPart = static_cast<int>(m_parts.size());
    m_items.push_back(item);
    m_open = true;
}

// Continues the current part when the texture is unchanged, otherwise closes it and starts
// another; texture 0 stands for plain colour. Call it before Vertex, because vertex indices count
// from the start of the current part and must not be mixed across a change of texture. The
// returned reference lasts only until m_parts grows again.
SceneCollector::Part& SceneCollector::PartFor(int texture) {
    Item& item = m_items.back();
    // The partCount test stops a new item from extending the last part of the item before it.
    if (item.partCount > 0 && m_parts.back().texture == texture) return m_parts.back();
    if (item.partCount > 0) {
        Part& last = m_parts.back();
        last.vertexCount = static_cast<int>(m_vertices.size()) - last.firstVertex;
    }
    Part p;
    p.texture = texture;
    p.firstVertex = static_cast<int>(m_vertices.size());
    p.firstIndex = static_cast<int>(m_indices.size());
    m_parts.push_back(p);
    ++item.partCount;
    return m_parts.back();
}

int SceneCollector::Vertex(Vector2 p, Color32 c, Vector2 uv) {
    // Relative to the part: if the part starts at vertex 100 and 104 are stored, the new one gets
    // index 4. Flush later supplies the base these indices count from.
    int index = static_cast<int>(m_vertices.size()) - m_parts.back().firstVertex;
    m_vertices.push_back({p, c, uv});
    return index;
}

// Takes indices returned by Vertex for the current part. The index count grows here, whereas the
// vertex count is set when the part is closed.
void SceneCollector::Triangle(int a, int b, int c) {
    m_indices.push_back(a);
    m_indices.push_back(b);
    m_indices.push_back(c);
    m_parts.back().indexCount += 3;
}

namespace {
// Blends position, colour and texture coordinate by the same t, so a cut edge looks as the uncut
// one did at that point. Channels are rounded: 10 to 20 at 0.25 is 12.5 and gives 13.
SceneCollector::WrapVertex Between(const SceneCollector::WrapVertex& a, const SceneCollector::WrapVertex& b,
                                   float t) {
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {a.pixel + (b.pixel - a.pixel) * t,
            Color32{mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
                    mix(a.color.a, b.color.a)},
            a.uv + (b.uv - a.uv) * t};
}

// Keeps the part of the polygon where sign * (uv[axis] - edge) >= 0.
int ClipUv(const SceneCollector::WrapVertex* in, int count, int axis, float edge, float sign,
           SceneCollector::WrapVertex* out) {
    // Walks the edges of a convex polygon, keeping corners on the wanted side and adding a point
    // where an edge crosses. One cut adds at most one corner. The input and output arrays must be
    // different.
    int n = 0;
    for (int k = 0; k < count; ++k) {
        const auto& a = in[k];
        const auto& b = in[(k + 1) % count];
        float da = sign * ((axis == 0 ? a.uv.x : a.uv.y) - edge);
        float db = sign * ((axis == 0 ? b.uv.x : b.uv.y) - edge);
        if (da >= 0) out[n++] = a;
        // The signs differ here, so the divisor cannot be zero. With da = 0.25 and db = -0.75 the
        // crossing lies at t = 0.25 from a.
        if ((da >= 0) != (db >= 0)) out[n++] = Between(a, b, da / (da - db));
    }
    return n;
}
}  // namespace

// Draws a triangle whose texture coordinates may leave 0..1 by cutting it along whole numbers and
// moving each piece back into that range, so repetition does not depend on how the texture is
// sampled.
void SceneCollector::WrappedTriangle(int texture, const WrapVertex (&corners)[3]) {
    float lo[2] = {corners[0].uv.x, corners[0].uv.y}, hi[2] = {lo[0], lo[1]};
    for (const WrapVertex& w : corners) {
        lo[0] = std::min(lo[0], w.uv.x), hi[0] = std::max(hi[0], w.uv.x);
        lo[1] = std::min(lo[1], w.uv.y), hi[1] = std::max(hi[1], w.uv.y);
    }
    PartFor(texture);
    if (lo[0] >= 0 && hi[0] <= 1 && lo[1] >= 0 && hi[1] <= 1) {
        // Inside one copy of the texture: nothing to cut.
        int first = Vertex(corners[0].pixel, corners[0].color, corners[0].uv);
        Vertex(corners[1].pixel, corners[1].color, corners[1].uv);
        Vertex(corners[2].pixel, corners[2].color, corners[2].uv);
        Triangle(first, first + 1, first + 2);
        return;
    }
    // Whole texture copies touched by the triangle's bounds. With u from 0.5 to 1.5 the range is 0
    // to 2, so the triangle is cut at u = 1 and the second piece is shifted back by 1.
    const int u0 = static_cast<int>(std::floor(lo[0])), u1 = static_cast<int>(std::ceil(hi[0]));
    const int v0 = static_cast<int>(std::floor(lo[1])), v1 = static_cast<int>(std::ceil(hi[1]));
    // A degenerate or absurdly tiled triangle is drawn as it is, unwrapped.
    const bool tiled = (u1 - u0) * (v1 - v0) <= 64;
    // When all corners share one whole coordinate, say u = 2, both bounds are 2. The std::max
    // still gives the loop one pass, over copy 2 to 3.
    for (int cu = u0; cu < std::max(u1, u0 + 1); ++cu)
        for (int cv = v0; cv < std::max(v1, v0 + 1); ++cv) {
            // Four cuts of a triangle give at most 3 + 4 = 7 corners, so eight places are enough.
            // The pieces bounce between the two arrays and end in a.
            WrapVertex a[8], b[8];
            int n = 3;
            std::copy(std::begin(corners), std::end(corners), a);
            if (tiled) {
                n = ClipUv(a, n, 0, static_cast<float>(cu), 1, b);
                n = ClipUv(b, n, 0, static_cast<float>(cu + 1), -1, a);
                n = ClipUv(a, n, 1, static_cast<float>(cv), 1, b);
                n = ClipUv(b, n, 1, static_cast<float>(cv + 1), -1, a);
            }
            // The bounds are a box, so some copies in it may miss the triangle altogether.
            if (n < 3) continue;
            const Vector2 shift = tiled ? Vector2{static_cast<float>(cu), static_cast<float>(cv)} : Vector2{};
            int first = Vertex(a[0].pixel, a[0].color, a[0].uv - shift);
            for (int k = 1; k < n; ++k) Vertex(a[k].pixel, a[k].color, a[k].uv - shift);
            for (int k = 1; k + 1 < n; ++k) Triangle(first, first + k, first + k + 1);
            // The uncut triangle has already been drawn whole, so further passes would only repeat
            // it.
            if (!tiled) return;
        }
}

// Fills a convex outline as a fan from its first point, so n points give n - 2 triangles. Counts
// below 3 are accepted and draw nothing, which lets callers pass on whatever ClipAndProject left
// them.
void SceneCollector::Convex(const Vector2* points, int count, Color32 color) {
    if (count < 3 || color.a == 0) return;
    PartFor(0);
    int first = Vertex(points[0], color);
    for (int i = 1; i < count; ++i) Vertex(points[i], color);
    for (int i = 1; i + 1 < count; ++i) Triangle(first, first + i, first + i + 1);
}

// A straight strip reaching half the width to either side of the line a to b, fading from one
// colour to the other along it.
void SceneCollector::Band(Vector2 a, Vector2 b, float width, Color32 colorA, Color32 colorB) {
    Vector2 d = b - a;
    float len = d.Magnitude();
    // Also keeps the division by len below away from zero.
    if (len < 1e-4f || width <= 0) return;
    Vector2 n = Perp(d / len) * (width * 0.5f);
    PartFor(0);
    int v = Vertex(a + n, colorA);
    Vertex(b + n, colorB);
    Vertex(b - n, colorB);
    Vertex(a - n, colorA);
    Triangle(v, v + 1, v + 2);
    Triangle(v, v + 2, v + 3);
}

// A disc that fades out: the centre has the full colour and the rim the same colour at alpha 0,
// with the blend across each triangle doing the rest.
void SceneCollector::Glow(Vector2 centre, float radius, Color32 color) {
    if (radius < 0.5f || color.a == 0) return;
    // Rounder as it grows, within limits: radius 5 gives 8 segments, 20 gives 16 and 40 gives 24.
    int segments = std::clamp(static_cast<int>(radius * 0.8f), 8, 24);
    Color32 rim = color;
    rim.a = 0;
    PartFor(0);
    int c = Vertex(centre, color);
    for (int i = 0; i < segments; ++i) {
        float ang = static_cast<float>(i) / static_cast<float>(segments) * 2.0f * Mathf::PI;
        Vertex(centre + Vector2{std::cos(ang), std::sin(ang)} * radius, rim);
    }
    // The remainder joins the last rim point to the first and closes the circle.
    for (int i = 0; i < segments; ++i) Triangle(c, c + 1 + i, c + 1 + (i + 1) % segments);
}

// Must follow each BeginItem once the drawing is done. It fixes the last part's vertex count,
// which PartFor does only for parts it leaves behind.
void SceneCollector::EndItem() {
    if (!m_open) return;
    m_open = false;
    Item& item = m_items.back();
    if (item.partCount > 0) {
        Part& last = m_parts.back();
        last.vertexCount = static_cast<int>(m_vertices.size()) - last.firstVertex;
    }
    // Nothing made it in front of the camera: forget the item.
    bool empty = true;
    for (int i = 0; i < item.partCount; ++i)
        empty &= m_parts[static_cast<size_t>(item.firstPart + i)].indexCount == 0;
    if (empty) {
        // The item's parts are the last ones in the list, so shrinking back to firstPart removes
        // just those.
        m_parts.resize(static_cast<size_t>(item.firstPart));
        m_items.pop_back();
    }
}

// Sorts indices rather than the items themselves, then copies the parts out in that order. Queue
// outranks sorting order, and sorting order outranks depth.
void SceneCollector::Flush(DrawList& out) {
    m_order.resize(m_items.size());
    for (size_t i = 0; i < m_order.size(); ++i) m_order[i] = static_cast<int>(i);
    std::sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        const Item& x = m_items[static_cast<size_t>(a)];
        const Item& y = m_items[static_cast<size_t>(b)];
        if (x.queue != y.queue) return x.queue < y.queue;
        if (x.order != y.order) return x.order < y.order;
        if (x.depth != y.depth) return x.depth > y.depth;  // far first: nearer things cover them
        // std::sort does not keep equal elements in place. Without this tie-break, items at the
        // same depth could swap and flicker.
        return x.sequence < y.sequence;
    });
    for (int index : m_order) {
        const Item& item = m_items[static_cast<size_t>(index)];
        for (int i = 0; i < item.partCount; ++i) {
            const Part& p = m_parts[static_cast<size_t>(item.firstPart + i)];
            if (p.indexCount == 0) continue;
            int base = out.AddVertices(&m_vertices[static_cast<size_t>(p.firstVertex)], p.vertexCount);
            out.AddTriangles(p.texture, base, &m_indices[static_cast<size_t>(p.firstIndex)], p.indexCount);
        }
    }
    // Added up across cameras; Collect resets it once per call.
    m_drawnItems += static_cast<int>(m_items.size());
}

// ---- the passes ----

void SceneCollector::Collect(int width, int height, DrawList& out) {
    // Cameras are handled in the order SortedByDepth gives, so a later one draws over an earlier
    // one.
    m_drawnItems = 0;
    for (Camera* camera : Camera::SortedByDepth()) {
        if (camera->IsDestroyed() || !camera->isActiveAndEnabled()) continue;
        // Off-screen targets have no pixels of their own here; the window shows only direct views.
        if (camera->targetTexture()) continue;
        CollectCamera(*camera, width, height, out);
    }
}

void SceneCollector::CollectCamera(const Camera& camera, int width, int height, DrawList& out) {
    ViewProjection view(camera, width, height);
    Rect area = view.pixelRect();
    if (area.width <= 0 || area.height <= 0) return;
    // With any other clear flag no background is laid down, so what earlier cameras drew stays
    // visible beneath this one.
    if (camera.clearFlags() == CameraClearFlags::SolidColor ||
        camera.clearFlags() == CameraClearFlags::Skybox)
        out.AddRect(area, ToColor32(camera.backgroundColor().WithAlpha(1)));
    // Stored positions are pixels of one particular view, so nothing may carry over from the
    // previous camera.
    m_vertices.clear();
    m_indices.clear();
    m_parts.clear();
    m_items.clear();
    m_sequence = 0;
    for (const auto& object : Engine::Get().Objects()) {
        GameObject* go = object.get();
        if (go->IsDestroyed() || !go->activeInHierarchy() || !camera.CullsLayer(go->layer())) continue;
        CollectObject(go, view);
    }
    // Marks where this camera's scene triangles begin, after its background rectangle, for
    // AddCameraFilters below. Taking it earlier would count the background in.
    const int firstIndex = static_cast<int>(out.indices().size());
    out.PushClip(area);
    Flush(out);
    out.PopClip();
    AddCameraFilters(camera, area, out, firstIndex);
}

// Sends each live component to the Add method for its type. Particle systems are handled beside
// the renderers, and a hex collider is drawn from here too.
void SceneCollector::CollectObject(GameObject* go, const ViewProjection& view) {
    bool hasRenderer = false;
    for (const auto& component : go->Components()) {
        Component* c = component.get();
        if (c->IsDestroyed()) continue;
        if (auto* r = dynamic_cast<Renderer*>(c)) {
            // Set before the enabled check, so switching off a renderer hides the object instead
            // of bringing up the default hex below.
            hasRenderer = true;
            if (!r->enabled()) continue;
            if (auto* sprite = dynamic_cast<SpriteRenderer*>(r)) {
                AddSprite(*sprite, view);
            } else if (auto* mesh = dynamic_cast<MeshRenderer*>(r)) {
                AddMesh(*mesh, view);
            } else if (auto* line = dynamic_cast<LineRenderer*>(r)) {
                AddLine(*line, view);
            } else if (auto* bolt = dynamic_cast<LightningBoltPath*>(r)) {
                AddLightning(*bolt, view);
            } else if (typeid(*r) == typeid(Renderer)) {
                // A plain renderer on a hex cell draws the cell's prism in its material.
                auto* hex = go->GetComponent<HexPrismCollider>();
                // The typeid test lets in exactly Renderer. A derived type that no branch above
                // handles draws nothing rather than a hex.
                if (hex && hex->enabled()) {
                    const Material* m = r->sharedMaterial();
                    AddHex(*hex, m, m ? m->renderQueue() : 2000, r->sortingOrder(), view);
                }
            }
        } else if (auto* ps = dynamic_cast<ParticleSystem*>(c)) {
            if (ps->enabled()) AddParticles(*ps, view);
        }
    }
    // A hex cell without a renderer still shows, in the default colour that AddHex uses when the
    // material is null.
    if (!hasRenderer) {
        auto* hex = go->GetComponent<HexPrismCollider>();
        if (hex && hex->enabled()) AddHex(*hex, nullptr, 2000, 0, view);
    }
}

// Projects the four corners of the sprite's rectangle and draws them as a textured quad, or as a
// flat shape when there is no texture or a corner is behind the camera. All early returns come
// before BeginItem, so no item is left open.
void SceneCollector::AddSprite(const SpriteRenderer& r, const ViewProjection& view) {
    const auto& sprite = r.sprite();
    if (!sprite) return;
    const Material* material = r.sharedMaterial();
    Color color = r.color() * MaterialColor(material);
    if (color.a <= 0) return;
    Rect lr = r.localRect();
    if (lr.width == 0 || lr.height == 0) return;
    Matrix4x4 m = r.transform()->localToWorldMatrix();
    const Vector3 local[4] = {{lr.xMin(), lr.yMin(), 0},
                              {lr.xMax(), lr.yMin(), 0},
                              {lr.xMax(), lr.yMax(), 0},
                              {lr.xMin(), lr.yMax(), 0}};
    Vector3 cam[4];
    bool allInFront = true;
    for (int i = 0; i < 4; ++i) {
        cam[i] = view.ToCamera(m.MultiplyPoint(local[i]));
        allInFront &= view.InFront(cam[i].z);
    }
    // Sorted by the object's own position, not by the middle of its rectangle.
    float depth = view.ToCamera(r.transform()->position()).z;
    if (view.BeyondFar(depth)) return;
    int texture = sprite->imagePath.empty() ? 0 : m_resources.Picture(sprite->imagePath);
    // A path was given but Picture returned 0. A sprite with no path is plain colour by intent and
    // gets no mark.
    bool missing = !sprite->imagePath.empty() && texture == 0;
    BeginItem(material ? material->renderQueue() : TransparentQueue, r.sortingOrder(), depth);
    Color32 c = ToColor32(color);
    // Clipping returns positions without texture coordinates, so a quad reaching behind the camera
    // loses its picture and is filled with colour.
    if (texture != 0 && allInFront) {
        // Texture rows run top down; the quad's first corners are its bottom ones.
        float u0 = r.flipX() ? 1.0f : 0.0f, u1 = 1.0f - u0;
        // Corner 0 is the bottom left, so unflipped it takes v = 1, the last row. Flipping swaps
        // the two ends.
        float v0 = r.flipY() ? 0.0f : 1.0f, v1 = 1.0f - v0;
        const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        PartFor(texture);
        int first = Vertex(view.ToPixels(cam[0]), c, uv[0]);
        for (int i = 1; i < 4; ++i) Vertex(view.ToPixels(cam[i]), c, uv[i]);
        Triangle(first, first + 1, first + 2);
        Triangle(first, first + 2, first + 3);
    } else {
        // One place more than the quad has corners, as cutting a convex shape by a plane can add
        // one.
        Vector2 px[5];
        int n = view.ClipAndProject(cam, 4, px);
        Convex(px, n, c);
        // The frame and diagonals index exactly four points; a shape clipped to three or five
        // keeps just its fill.
        if (missing && n == 4) {
            Color32 mark = MarkColor(color);
            for (int i = 0; i < 4; ++i) Band(px[i], px[(i + 1) % 4], 2, mark, mark);
            Band(px[0], px[2], 2, mark, mark);
            Band(px[1], px[3], 2, mark, mark);
        }
    }
    EndItem();
}

// Projects all vertices once, sorts the triangles far to near and draws them as a single item, so
// two meshes overlap as wholes and never triangle by triangle.
void SceneCollector::AddMesh(const MeshRenderer& r, const ViewProjection& view) {
    auto* filter = r.GetComponent<MeshFilter>();
    const Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!mesh || mesh->triangles().empty()) return;
    const Material* material = r.sharedMaterial();
    Color base = MaterialColor(material);
    const auto& verts = mesh->vertices();
    const auto& tris = mesh->triangles();
    const auto& colors = mesh->colors();
    const auto& uvs = mesh->uv();
    // Colours count only when there is one per vertex. The same test guards the texture
    // coordinates below, and either array is ignored if its length differs.
    bool perVertexColor = colors.size() == verts.size();
    int texture = 0;
    if (material && !material->mainTexture().empty() && uvs.size() == verts.size())
        texture = m_resources.Picture(material->mainTexture());
    const Vector2 offset = material ? material->mainTextureOffset() : Vector2{};

    Matrix4x4 m = r.transform()->localToWorldMatrix();
    m_cameraPoints.resize(verts.size());
    m_pixels.resize(verts.size());
    for (size_t i = 0; i < verts.size(); ++i) {
        m_cameraPoints[i] = view.ToCamera(m.MultiplyPoint(verts[i]));
        // Points behind the camera keep whatever the shared buffer held before, so m_pixels may be
        // read only for vertices that pass InFront.
        if (view.InFront(m_cameraPoints[i].z)) m_pixels[i] = view.ToPixels(m_cameraPoints[i]);
    }
    float depth = view.ToCamera(r.bounds().center).z;
    if (view.BeyondFar(depth)) return;

    // Painter's order inside the mesh too: its far triangles first.
    size_t triCount = tris.size() / 3;
    std::vector<std::pair<float, size_t>> order;
    order.reserve(triCount);
    for (size_t t = 0; t < triCount; ++t) {
        // The sum of the three depths orders triangles just as their average would, without the
        // division.
        float z = m_cameraPoints[static_cast<size_t>(tris[t * 3])].z +
                  m_cameraPoints[static_cast<size_t>(tris[t * 3 + 1])].z +
                  m_cameraPoints[static_cast<size_t>(tris[t * 3 + 2])].z;
        order.emplace_back(z, t);
    }
    // Stable, so triangles at equal depth keep the mesh's own order from frame to frame.
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });

    // A dissolving mesh (-1 shown to 1 hidden) loses its triangles in a fixed scattered order, those
    // at the burning edge drawn in the edge colour.
    const bool isDissolving = material && material->HasProperty(DissolveHideProperty);
    // Maps -1..1 onto 0..1, the share of triangles gone: -1 gives 0, 0 gives 0.5 and 1 gives 1.
    const float burnt = isDissolving ? (Mathf::Clamp(material->GetFloat(DissolveHideProperty), -1.0f, 1.0f) + 1) * 0.5f : 0;
    const float edge = isDissolving ? std::max(material->GetFloat(DissolveEdgeWidthProperty), 0.0f) : 0;
    const Color edgeColor = isDissolving ? material->GetColor(DissolveEdgeColorProperty) : Color::white();
    BeginItem(material ? material->renderQueue() : 2000, r.sortingOrder(), depth);
    for (const auto& [z, t] : order) {
        size_t i[3] = {static_cast<size_t>(tris[t * 3]), static_cast<size_t>(tris[t * 3 + 1]),
                       static_cast<size_t>(tris[t * 3 + 2])};
        float seed = 0;
        if (isDissolving) {
            // A repeatable scatter value in 0..1 made from the triangle's index in the mesh, not
            // its place in the sorted order. A triangle therefore disappears at the same moment
            // however the camera moves.
            seed = std::fabs(std::sin(static_cast<float>(t) * 12.9898f) * 43758.5453f);
            seed -= std::floor(seed);
            if (seed < burnt) continue;
        }
        // With burnt at 0.5 and an edge of 0.1, seeds below 0.5 are gone and those from 0.5 to 0.6
        // glow. The burnt > 0 test keeps an untouched mesh free of edge colour.
        const bool isEdge = isDissolving && burnt > 0 && seed < burnt + edge;
        bool inFront = true;
        Color32 c[3];
        for (int k = 0; k < 3; ++k) {
            inFront &= view.InFront(m_cameraPoints[i[k]].z);
            c[k] = ToColor32(isEdge ? edgeColor : perVertexColor ? base * colors[i[k]] : base);
        }
        if (inFront && texture) {
            // The texture repeats: shifted by the material's offset, then cut where it wraps.
            WrapVertex w[3];
            for (int k = 0; k < 3; ++k) {
                Vector2 uv = uvs[i[k]] + offset;
                // Mesh v runs upwards and texture rows run down, so v is flipped after the offset
                // is added; flipping first would reverse the offset's vertical direction.
                w[k] = {m_pixels[i[k]], c[k], {uv.x, 1.0f - uv.y}};
            }
            WrappedTriangle(texture, w);
        } else if (inFront) {
            PartFor(0);
            int first = Vertex(m_pixels[i[0]], c[0]);
            Vertex(m_pixels[i[1]], c[1]);
            Vertex(m_pixels[i[2]], c[2]);
            Triangle(first, first + 1, first + 2);
        } else {
            // At least one corner is behind the camera. The clipped outline carries positions
            // alone, so it is filled with the first corner's colour and no texture.
            const Vector3 cam[3] = {m_cameraPoints[i[0]], m_cameraPoints[i[1]], m_cameraPoints[i[2]]};
            Vector2 px[4];
            int n = view.ClipAndProject(cam, 3, px);
            Convex(px, n, c[0]);
        }
    }
    EndItem();
}

// Builds a ribbon by placing a left and a right point at each line point and joining neighbours
// with quads. Adjacent quads share those points, so bends have no gaps.
void SceneCollector::AddLine(const LineRenderer& r, const ViewProjection& view) {
    std::vector<Vector3> world = r.WorldPositions();
    size_t n = world.size();
    if (n < 2) return;
    bool loop = r.loop() && n > 2;
    // Widths and colours run along the line's length, the closing segment of a loop included.
    std::vector<float> t(n + 1, 0.0f);
    float total = 0;
    for (size_t i = 1; i <= n; ++i) {
        if (i == n && !loop) break;
        total += Vector3::Distance(world[i - 1], world[i % n]);
        t[i] = total;
    }
    size_t points = loop ? n + 1 : n;
    for (size_t i = 0; i < points; ++i)
        t[i] = total > 0 ? t[i] / total : static_cast<float>(i) / static_cast<float>(points - 1);

    Color tint = RayColor(r.sharedMaterial());
    if (tint.a <= 0) return;
    m_cameraPoints.resize(points);
    m_pixels.resize(points);
    Bounds b = r.bounds();
    float depth = view.ToCamera(b.center).z;
    const Material* material = r.sharedMaterial();
    BeginItem(material ? material->renderQueue() : TransparentQueue, r.sortingOrder(), depth);

    std::vector<Vector2> left(points), right(points);
    std::vector<bool> ok(points);
    std::vector<Color32> colors(points);
    bool viewAligned = r.alignment() == LineAlignment::View;
    Vector3 facing = r.transform()->forward();
    auto at = [&](size_t i) { return world[i % n]; };
    for (size_t i = 0; i < points; ++i) {
        colors[i] = ToColor32(r.ColorAt(t[i]) * tint);
        float width = r.WidthAt(t[i]);
        Vector3 p = at(i);
        Vector3 cam = view.ToCamera(p);
        ok[i] = view.InFront(cam.z);
        if (!ok[i]) continue;
        // In a loop, point 0 looks back to n - 1, and the closing point, which is point 0 again,
        // looks on to 1. Both ends of the seam thus get the same direction and meet. An open end
        // uses itself as the missing neighbour.
        size_t prev = i > 0 ? i - 1 : (loop ? n - 1 : i);
        size_t next = i + 1 < points ? i + 1 : (loop ? 1 : i);
        if (viewAligned) {
            Vector2 px = view.ToPixels(cam);
            Vector2 dIn = (px - view.WorldToPixels(at(prev))).Normalized();
            Vector2 dOut = (view.WorldToPixels(at(next)) - px).Normalized();
            // At an open end, or where points coincide on screen, one direction is zero and
            // borrows the other.
            if (dIn.SqrMagnitude() == 0) dIn = dOut;
            if (dOut.SqrMagnitude() == 0) dOut = dIn;
            Vector2 dir = (dIn + dOut).Normalized();
            // A line that doubles straight back has directions that cancel out, so the outgoing
            // one is used.
            if (dir.SqrMagnitude() == 0) dir = dOut;
            Vector2 normal = Perp(dir);
            // Thin lines stay a pixel wide; corners get mitred up to a limit.
            float half = std::max(0.5f, width * view.PixelScale(cam.z) * 0.5f);
            // Cosine of half the turn. A right-angle bend gives 0.71, so the corner is pushed out
            // 1.41 times the half width to keep the ribbon's width even. The 0.35 floor stops
            // sharp bends from growing spikes beyond about 2.9 times.
            float cosine = std::fabs(Vector2::Dot(normal, Perp(dOut)));
            float miter = half / std::max(cosine, 0.35f);
            left[i] = px + normal * miter;
            right[i] = px - normal * miter;
        } else {
            // Here the ribbon has a fixed orientation in the world: its width runs at right angles
            // to both the line and the transform's forward axis, so it looks thinner when seen
            // from the side.
            Vector3 tangent = (at(next) - at(prev)).Normalized();
            Vector3 side = Vector3::Cross(tangent, facing).Normalized() * (width * 0.5f);
            Vector3 l = view.ToCamera(p + side), rr = view.ToCamera(p - side);
            // The widened edges may lie behind the camera even when the line point itself does
            // not, so both are tested again.
            ok[i] = view.InFront(l.z) && view.InFront(rr.z);
            if (ok[i]) {
                left[i] = view.ToPixels(l);
                right[i] = view.ToPixels(rr);
            }
        }
    }
    for (size_t i = 0; i + 1 < points; ++i) {
        // A piece with an end behind the camera is left out whole, not cut.
        if (!ok[i] || !ok[i + 1]) continue;
        PartFor(0);
        int v = Vertex(left[i], colors[i]);
        Vertex(left[i + 1], colors[i + 1]);
        Vertex(right[i + 1], colors[i + 1]);
        Vertex(right[i], colors[i]);
        Triangle(v, v + 1, v + 2);
        Triangle(v, v + 2, v + 3);
    }
    EndItem();
}

// Draws the live bolts as one item, each as a wide faint glow with a narrower trunk on top.
void SceneCollector::AddLightning(const LightningBoltPath& r, const ViewProjection& view) {
    const auto& bolts = r.LiveBolts();
    if (bolts.empty()) return;
    const LightningBoltSettings& s = r.Settings;
    float depth = view.ToCamera(r.bounds().center).z;
    BeginItem(TransparentQueue, s.SortOrder, depth);
    // At least 1, so the glow is never narrower than the trunk it surrounds.
    float glowWidth = std::max(1.0f, s.Params[LightningBoltSettings::GlowWidthMultiplier]);
    for (const auto& bolt : bolts) {
        float lit = bolt.Brightness();
        if (lit <= 0 || bolt.Points.size() < 2) continue;
        Color glow = s.GlowTintColor;
        glow.a = Mathf::Clamp01(glow.a * lit * 0.45f * s.Params[LightningBoltSettings::GlowIntensity]);
        Color core = s.TintColor;
        // Intensity counts as 0.2 or more, so a low setting dims the trunk without hiding it. The
        // glow has no such floor.
        core.a = Mathf::Clamp01(core.a * lit * std::max(s.Params[LightningBoltSettings::Intensity], 0.2f));
        // Glow first, the bright trunk over it; each piece a pixel wide at least.
        for (int pass = 0; pass < 2; ++pass) {
            Color32 c = ToColor32(pass == 0 ? glow : core);
            for (size_t i = 0; i + 1 < bolt.Points.size(); ++i) {
                Vector3 a = view.ToCamera(bolt.Points[i]), b = view.ToCamera(bolt.Points[i + 1]);
                if (!view.InFront(a.z) || !view.InFront(b.z)) continue;
                // Width is taken at the depth of the piece's first point and stays constant along
                // that piece.
                float px = std::max(1.0f, bolt.Width * view.PixelScale(a.z)) * (pass == 0 ? glowWidth : 1.0f);
                Band(view.ToPixels(a), view.ToPixels(b), px, c, c);
            }
        }
    }
    EndItem();
}

// Draws the prism's visible sides in a darker shade, then its top or bottom cap. A null material
// selects DefaultHexColor.
void SceneCollector::AddHex(const HexPrismCollider& hex, const Material* material, int queue, int order,
                            const ViewProjection& view) {
    Color base = material ? MaterialColor(material) : DefaultHexColor;
    if (base.a <= 0) return;
    Matrix4x4 m = hex.ShapeToWorld();
    bool pointy = hex.orientation() == HexOrientation::PointyTop;
    Vector3 top[6], bottom[6];
    for (int k = 0; k < 6; ++k) {
        float a = static_cast<float>(k) * 60.0f * Mathf::Deg2Rad;
        // Corners of a unit hexagon at 60 degree steps. Corner 0 lies on the z axis for a pointy
        // top and on the x axis otherwise; ShapeToWorld supplies the real size.
        float x = pointy ? std::sin(a) : std::cos(a);
        float z = pointy ? std::cos(a) : std::sin(a);
        top[k] = view.ToCamera(m.MultiplyPoint({x, 1, z}));
        bottom[k] = view.ToCamera(m.MultiplyPoint({x, -1, z}));
    }
    Vector3 centre = view.ToCamera(m.MultiplyPoint({0, 0, 0}));
    if (view.BeyondFar(centre.z)) return;
    Vector3 up = view.ToCameraDirection(hex.transform()->up());

    // Tells whether a flat face is turned to the camera. The normal is flipped to agree with the
    // given outward direction, so neither corner order nor a mirrored transform matters.
    auto facesCamera = [&](const Vector3* pts, int count, Vector3 outward) {
        Vector3 n = Vector3::Cross(pts[1] - pts[0], pts[2] - pts[0]);
        // If the first three corners lie on one line they give no normal, so another three are
        // tried. A face still without one counts as hidden.
        if (count > 3 && n.SqrMagnitude() < 1e-12f) n = Vector3::Cross(pts[2] - pts[0], pts[3] - pts[0]);
        if (Vector3::Dot(n, outward) < 0) n = -n;
        if (n.SqrMagnitude() < 1e-12f) return false;
        Vector3 fc;
        for (int i = 0; i < count; ++i) fc += pts[i];
        fc = fc / static_cast<float>(count);
        // In camera space z grows away from the viewer. Parallel rays need just the sign of n.z,
        // while in perspective the ray from the camera at the origin to the face's middle decides.
        return view.orthographic() ? n.z < 0 : Vector3::Dot(n, fc) < 0;
    };
    BeginItem(queue, order, centre.z);
    Vector2 px[8];
    // A convex prism: the faces turned to the camera never overlap, so their order is free.
    Vector3 sidesOut[6];
    for (int k = 0; k < 6; ++k) {
        int k1 = (k + 1) % 6;
        Vector3 face[4] = {top[k], top[k1], bottom[k1], bottom[k]};
        // The vector from the prism's centre to the side's middle serves as its outward direction.
        sidesOut[k] = (face[0] + face[1] + face[2] + face[3]) * 0.25f - centre;
        if (!facesCamera(face, 4, sidesOut[k])) continue;
        int n = view.ClipAndProject(face, 4, px);
        Convex(px, n, ToColor32(Shade(base, 0.72f)));
    }
    // The two caps face opposite ways, so the bottom is tested only when the top is hidden.
    bool topVisible = facesCamera(top, 6, up);
    bool bottomVisible = !topVisible && facesCamera(bottom, 6, -up);
    if (topVisible || bottomVisible) {
        int n = view.ClipAndProject(topVisible ? top : bottom, 6, px);
        Convex(px, n, ToColor32(topVisible ? base : Shade(base, 0.5f)));
        // A darker rim tells neighbouring cells apart.
        if (topVisible && n == 6) {
            Color32 rim = ToColor32(Shade(base, 0.55f));
            for (int i = 0; i < 6; ++i) Band(px[i], px[(i + 1) % 6], 1.5f, rim, rim);
        }
    }
    EndItem();
}

// Draws a whole system as one item placed at its transform's depth. Particles are sorted among
// themselves, but other objects go entirely before or after the system.
void SceneCollector::AddParticles(const ParticleSystem& ps, const ViewProjection& view) {
    const auto& particles = ps.particles();
    if (particles.empty()) return;
    float depth = view.ToCamera(ps.transform()->position()).z;
    std::vector<std::pair<float, size_t>> order;
    order.reserve(particles.size());
    for (size_t i = 0; i < particles.size(); ++i) {
        float z = view.ToCamera(ps.WorldPosition(particles[i])).z;
        // Filtered before sorting, so the projection and scale below are used only for points in
        // front of the camera.
        if (view.InFront(z) && !view.BeyondFar(z)) order.emplace_back(z, i);
    }
    std::sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // The particles take their renderer's material colour, as a sprite takes its material's.
    const auto* renderer = ps.gameObject()->GetComponent<ParticleSystemRenderer>();
    const Color tint = MaterialColor(renderer ? renderer->sharedMaterial() : nullptr);
    BeginItem(TransparentQueue, 0, depth);
    for (const auto& [z, i] : order) {
        const Particle& p = particles[i];
        float radius = p.size * 0.5f * view.PixelScale(z);
        // A radius of at least one pixel keeps distant particles visible; Glow would drop anything
        // under half a pixel.
        Glow(view.WorldToPixels(ps.WorldPosition(p)), std::max(radius, 1.0f), ToColor32(p.color * tint));
    }
    EndItem();
}

}  // namespace platform
