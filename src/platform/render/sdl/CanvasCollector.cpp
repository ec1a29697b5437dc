/*
 * Turns the widget graphics of one frame into quads and triangles in a DrawList, in window pixels
 * with y running down. Collect gathers and sorts the visits, builds a LocalMap for each and passes
 * it to DrawGraphic, which settles the colour and picks the drawing method for the graphic's type.
 * Those methods work in local units with y up and leave the conversion to pixels to the map,
 * mostly through Quad, Polygon and Glyph. Texture 0 stands for plain colour throughout. The maps
 * point into m_visits, so that list must stay unchanged until the drawing loop ends.
 */
#include "platform/render/sdl/CanvasCollector.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/render/sdl/DrawResources.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Mask.h"
#include "platform/widgets/MeshGraphic.h"
#include "platform/widgets/SpriteCatalog.h"
#include "platform/widgets/UIMaterials.h"
#include "platform/widgets/Utf8.h"

namespace platform {

namespace {
constexpr std::string_view DissolveCutoffProperty = "_DissolveCutoff";
}  // namespace

namespace {
constexpr int MaxTiles = 4096;  // a tiny tile on a huge rectangle must not stall the frame

Color32 Scaled(Color c, Color by) {
    return ToColor32(c * by);
}

// Keeps the part of a convex polygon on the left of the line through `a` along `dir` (cross >= 0).
std::vector<Vector2> ClipHalfPlane(const std::vector<Vector2>& poly, Vector2 a, Vector2 dir) {
    std::vector<Vector2> out;
    size_t n = poly.size();
    auto side = [&](Vector2 p) { return dir.x * (p.y - a.y) - dir.y * (p.x - a.x); };
    for (size_t i = 0; i < n; ++i) {
        Vector2 p = poly[i], q = poly[(i + 1) % n];
        float sp = side(p), sq = side(q);
        if (sp >= 0) out.push_back(p);
        // The edge crosses the line where the signed distance reaches zero: with sp = 3 and sq =
        // -1 that is 3/4 of the way from p to q. The signs differ here, so the divisor cannot be
        // zero.
        if ((sp >= 0) != (sq >= 0)) out.push_back(p + (q - p) * (sp / (sp - sq)));
    }
    return out;
}

// Scan lines of a hologram face: a bright line every few local units, at most this many.
constexpr float ScanLineSpacing = 5, ScanLineHeight = 1.5f, ScanLineAlpha = 0.35f;
// Bounds the quads a very tall rectangle can add; beyond it the upper part simply stays without
// lines.
constexpr int MaxScanLines = 512;

Vector2 Direction(float degrees) {
    float r = degrees * Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r)};
}
}  // namespace

Vector2 CanvasCollector::LocalMap::operator()(Vector2 local) const {
    // With origin (100, 500), ex (2, 0) and ey (0, -2), local (10, 5) lands on pixel (120, 490).
    // Under a perspective camera equal local steps are not equal pixel steps, so the path below
    // projects each point on its own.
    if (affine) return origin + ex * local.x + ey * local.y;
    Vector3 world = visit->localToWorld.MultiplyPoint({local.x, local.y, 0});
    Vector3 s = visit->camera->WorldToScreenPoint(world);
    return {s.x, windowHeight - s.y};
}

void CanvasCollector::Collect(int /*width*/, int height, DrawList& out) {
    m_drawn = 0;
    m_visits.clear();
    UIGraph::Walk([&](const GraphicVisit& v) { m_visits.push_back(v); });
    // Indices are sorted instead of the visits themselves, which keeps the larger records in
    // place.
    m_order.resize(m_visits.size());
    for (size_t i = 0; i < m_order.size(); ++i) m_order[i] = static_cast<int>(i);
    // Lower keys, then lower depths, are drawn first. The sort must be stable: graphics that tie
    // on both keep the order of the walk, so overlapping ones do not swap from frame to frame.
    std::stable_sort(m_order.begin(), m_order.end(), [&](int a, int b) {
        const GraphicVisit& x = m_visits[static_cast<size_t>(a)];
        const GraphicVisit& y = m_visits[static_cast<size_t>(b)];
        if (x.key != y.key) return x.key < y.key;
        return x.depth < y.depth;
    });
    float h = static_cast<float>(height);
    for (int index : m_order) {
        const GraphicVisit& v = m_visits[static_cast<size_t>(index)];
        LocalMap map;
        map.visit = &v;
        map.windowHeight = h;
        // Without a camera, world units are already window pixels and only y needs turning over.
        // With a perspective camera, a point nearer than the near plane marks the whole map
        // invalid, since its projection is meaningless.
        auto toPixels = [&](Vector2 local) {
            Vector3 world = v.localToWorld.MultiplyPoint({local.x, local.y, 0});
            if (!v.camera) return Vector2{world.x, h - world.y};
            Vector3 s = v.camera->WorldToScreenPoint(world);
            if (!v.camera->orthographic() && s.z < v.camera->nearClipPlane()) map.valid = false;
            return Vector2{s.x, h - s.y};
        };
        map.affine = !v.camera || v.camera->orthographic();
        // Three points fix an affine map completely: where the local origin lands, and how far one
        // unit along each axis moves from there.
        map.origin = toPixels({0, 0});
        map.ex = toPixels({1, 0}) - map.origin;
        map.ey = toPixels({0, 1}) - map.origin;
        for (const Vector3& c : v.worldCorners)
            if (v.camera && !v.camera->orthographic() &&
                v.camera->WorldToScreenPoint(c).z < v.camera->nearClipPlane())
                map.valid = false;
        // A graphic that reaches in front of the near plane is dropped whole, not cut at it.
        if (!map.valid) continue;
        // The clip rectangle has y up, so its top edge, yMax, becomes the smaller window y. The
        // pop after drawing must match this push; the early returns inside DrawGraphic cannot skip
        // it.
        if (v.clipped)
            out.PushClip({v.clipRect.x, h - v.clipRect.yMax(), v.clipRect.width, v.clipRect.height});
        DrawGraphic(v, map, out);
        if (v.clipped) out.PopClip();
    }
}

void CanvasCollector::DrawGraphic(const GraphicVisit& v, const LocalMap& map, DrawList& out) {
    if (out.ClippedAway()) return;
    // A mask that hides its own graphic contributes only its shape, so there is nothing to paint.
    if (auto* mask = v.gameObject->GetComponent<Mask>(); mask && mask->enabled() && !mask->showMaskGraphic())
        return;
    Color color = v.graphic->DrawColor(v.groupAlpha);
    const Material* material = UIMaterials::Find(v.graphic->material());
    if (material && material->HasProperty(Material::ColorProperty)) color = color * material->color();
    // A dissolving picture burns away as its cut-off runs from 0 to 1.
    if (material && material->HasProperty(DissolveCutoffProperty))
        color.a *= 1 - Mathf::Clamp01(material->GetFloat(DissolveCutoffProperty));
    const bool gray = material && material->shaderName() == UIMaterials::GrayscaleShader;
    // Replaces the tint by its own brightness and keeps the alpha. The tint alone cannot take the
    // hue out of a picture, so DrawImage is also told to fetch the gray texture.
    if (gray) color = (Color::white() * Luminance(color)).WithAlpha(color.a);
    // Counts graphics that got past the clip and mask tests, including those whose zero alpha then
    // draws nothing.
    ++m_drawn;
    // A label is not given the colour worked out above: DrawLabel combines its own tint with the
    // colour of each character. The last branch paints graphics of other types as a flat
    // rectangle.
    if (auto* label = dynamic_cast<const Label*>(v.graphic)) {
        DrawLabel(*label, v, map, out);
    } else if (auto* image = dynamic_cast<const Image*>(v.graphic)) {
        if (color.a > 0) DrawImage(*image, v, map, color, out, gray);
    } else if (auto* mesh = dynamic_cast<const MeshGraphic*>(v.graphic)) {
        if (color.a > 0) DrawMesh(*mesh, map, color, out);
    } else if (color.a > 0) {
        Quad(map, 0, v.localRect, {0, 0, 1, 1}, ToColor32(color), out);
    }
    if (material && material->shaderName() == UIMaterials::HologramShader && color.a > 0)
        ScanLines(v.localRect, map, color, out);
}

void CanvasCollector::ScanLines(Rect rect, const LocalMap& map, Color color, DrawList& out) {
    const Color32 line = ToColor32({1, 1, 1, ScanLineAlpha * color.a});
    int drawn = 0;
    // Starts half a spacing in and accepts only lines that fit whole. A face from y = 0 to 20 gets
    // lines at 2.5, 7.5, 12.5 and 17.5, the last ending at 19.
    for (float y = rect.yMin() + ScanLineSpacing * 0.5f; y + ScanLineHeight <= rect.yMax() && drawn < MaxScanLines;
         y += ScanLineSpacing, ++drawn)
        Quad(map, 0, {rect.x, y, rect.width, ScanLineHeight}, {0, 0, 1, 1}, line, out);
}

// ---- primitives in local space ----

void CanvasCollector::Quad(const LocalMap& map, int texture, Rect r, Rect uv, Color32 color, DrawList& out) {
    // Callers rely on this test to discard empty pieces, such as the middle of a sliced picture
    // with no room left.
    if (r.width <= 0 || r.height <= 0 || color.a == 0) return;
    // Corners go top left, top right, bottom right, bottom left. For the bottom quarter of a
    // picture, uv y = 0 and height 0.25, the texture rectangle starts at 0.75.
    const Vector2 corners[4] = {map({r.xMin(), r.yMax()}), map({r.xMax(), r.yMax()}),
                                map({r.xMax(), r.yMin()}), map({r.xMin(), r.yMin()})};
    // The texture's rows run top down, the rectangle's y up.
    out.AddQuad(texture, corners, color, {uv.x, 1.0f - uv.yMax(), uv.width, uv.height});
}

void CanvasCollector::Polygon(const LocalMap& map, int texture, const std::vector<Vector2>& points,
                              Rect frame, Rect uv, Color32 color, DrawList& out) {
    // Clipping may leave fewer than three points, which enclose no area; the frame's sides are
    // divisors below.
    if (points.size() < 3 || color.a == 0 || frame.width <= 0 || frame.height <= 0) return;
    std::vector<DrawVertex> verts;
    verts.reserve(points.size());
    for (Vector2 p : points) {
        // Texture coordinates come from the point's place within `frame`, not within the polygon,
        // so a wedge shows the part of the picture that lies under it.
        float u = uv.x + (p.x - frame.x) / frame.width * uv.width;
        float vUp = uv.y + (p.y - frame.y) / frame.height * uv.height;
        verts.push_back({map(p), color, {u, 1.0f - vUp}});
    }
    int base = out.AddVertices(verts.data(), static_cast<int>(verts.size()));
    std::vector<int> idx;
    // Triangles fan out from the first point, which is right only for convex polygons. Five points
    // give (0,1,2), (0,2,3) and (0,3,4), counted from `base`.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    out.AddTriangles(texture, base, idx.data(), static_cast<int>(idx.size()));
}

void CanvasCollector::Glyph(const LocalMap& map, Vector2 pen, float pointSize, FontStyle style,
                            std::string_view font, char32_t cp, Color32 color, DrawList& out) {
    float ppu = map.PixelsPerUnit();
    if (ppu <= 0) return;
    // Glyphs are requested at whole pixel sizes: 10 units at 1.26 pixels per unit is 12.6, so the
    // 13-pixel glyph is used and scaled by k = 10/13, about 0.77 units per glyph pixel.
    int px = Mathf::RoundToInt(pointSize * ppu);
    if (px < 1) return;
    const GlyphQuad* q = m_resources.Glyph(font, px, style, cp);
    if (!q) return;
    // The glyph was drawn at a whole pixel size; place it at the exact one.
    float k = pointSize / static_cast<float>(px);
    // The glyph's offset has y down while the pen's space has y up, hence the minus sign.
    Vector2 tl = pen + Vector2{q->offset.x, -q->offset.y} * k;
    float w = q->size.x * k, h = q->size.y * k;
    // A stroke one pixel thin (the ideograph for "one", a dash) drawn a little under a pixel would
    // cover no pixel centre and vanish: keep it a whole pixel, about its own middle.
    const float onePixel = 1.0f / ppu;
    // At 2 pixels per unit a pixel is 0.5 units: a stroke 0.3 high becomes 0.5 high, and its top
    // rises by 0.1 so that it grows equally above and below.
    if (h < onePixel) {
        tl.y += (onePixel - h) / 2;
        h = onePixel;
    }
    if (w < onePixel) {
        tl.x -= (onePixel - w) / 2;
        w = onePixel;
    }
    const Vector2 corners[4] = {map(tl), map(tl + Vector2{w, 0}), map(tl + Vector2{w, -h}),
                                map(tl + Vector2{0, -h})};
    out.AddQuad(q->texture, corners, color, q->uv);
}

void CanvasCollector::Text(const LocalMap& map, std::string_view text, Rect rect, float pointSize,
                           Color32 color, DrawList& out) {
    // Draws one centred line without wrapping, shrinking the text when it is too wide but never
    // enlarging it.
    const FontMetrics& fm = FontMetrics::Get();
    std::u32string chars = Utf8::Decode(text);
    auto widthAt = [&](float size) {
        float w = 0;
        for (char32_t c : chars) w += fm.Advance(c, size, FontStyle::Normal, {});
        return w;
    };
    float width = widthAt(pointSize);
    // Text 188 units wide at size 14 in a rectangle 100 wide drops to size 7, as 94 / 188 is a
    // half. The width is measured again because the centring below depends on it.
    if (width > rect.width * 0.94f && width > 0) {
        pointSize *= rect.width * 0.94f / width;
        width = widthAt(pointSize);
    }
    if (pointSize * map.PixelsPerUnit() < 5) return;  // unreadable: leave the flat colour alone
    float lineHeight = fm.LineHeight(pointSize, {});
    // Centres the line's box, then steps down from its top by the ascent. With the centre at 50,
    // line height 12 and ascent 9, the baseline is at 56 - 9 = 47.
    float baseline = rect.center().y + lineHeight * 0.5f - fm.Ascent(pointSize, {});
    Vector2 pen{rect.center().x - width * 0.5f, baseline};
    for (char32_t c : chars) {
        Glyph(map, pen, pointSize, FontStyle::Normal, {}, c, color, out);
        pen.x += fm.Advance(c, pointSize, FontStyle::Normal, {});
    }
}

// ---- graphics ----

void CanvasCollector::Placeholder(const GraphicVisit& v, const LocalMap& map, Rect rect, Color color,
                                  DrawList& out) {
    // Stands in for a picture that could not be had: a flat rectangle carrying the object's name.
    Quad(map, 0, rect, {0, 0, 1, 1}, ToColor32(color), out);
    // Weighs the channels by perceived brightness, so the name is dark on light fills and light on
    // dark ones; a mid gray of 0.5 gets the light ink.
    float luma = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
    Color ink = luma > 0.55f ? Color{0.08f, 0.08f, 0.1f, color.a} : Color{0.95f, 0.95f, 0.95f, color.a};
    // The name stays inside its rectangle.
    Vector2 a = map({rect.xMin(), rect.yMax()}), b = map({rect.xMax(), rect.yMin()});
    // Mapping turns y over and may rotate, so either corner can hold the smaller coordinate; min
    // and max put them in order.
    out.PushClip(
        Rect::MinMaxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)));
    Text(map, v.gameObject->name(), rect, std::min(14.0f, rect.height * 0.6f), ToColor32(ink), out);
    out.PopClip();
}

void CanvasCollector::DrawImage(const Image& image, const GraphicVisit& v, const LocalMap& map, Color color,
                                DrawList& out, bool gray) {
    Rect rect = image.preserveAspect() ? image.GetDrawingRect() : v.localRect;
    if (rect.width <= 0 || rect.height <= 0) return;
    int texture = 0;
    if (image.hasSprite()) {
        texture = gray ? m_resources.GrayPicture(image.sprite()) : m_resources.Picture(image.sprite());
        // Only an image that names a sprite gets the placeholder; one without a sprite goes on
        // with texture 0 and is filled with plain colour.
        if (texture == 0) {
            Placeholder(v, map, rect, color, out);
            return;
        }
    }
    Color32 c = ToColor32(color);
    const Rect full{0, 0, 1, 1};
    Vector2 picture = texture ? m_resources.TextureSize(texture) : Vector2{};
    // Local units per picture pixel, as the toolkit sizes pictures.
    auto info = image.hasSprite() ? SpriteCatalog::Find(image.sprite()) : std::nullopt;
    float spritePpu = info && info->pixelsPerUnit > 0 ? info->pixelsPerUnit : 100.0f;
    float refPpu = v.rootCanvas ? v.rootCanvas->referencePixelsPerUnit() : 100.0f;
    // Picture pixels per local unit. A sprite of 200 on a canvas of 100 with multiplier 1 gives 2,
    // so a 64-pixel border or tile takes 32 units. The lower limit on the multiplier keeps this
    // divisor above zero.
    float ppu = spritePpu / (refPpu > 0 ? refPpu : 100.0f) * std::max(image.pixelsPerUnitMultiplier(), 1e-3f);

    switch (image.type()) {
        case Image::Type::Simple:
            Quad(map, texture, rect, full, c, out);
            return;
        case Image::Type::Sliced: {
            Vector4 border = info ? info->border : Vector4{};
            // Without a texture or any border, slicing would look the same as one stretched quad.
            if (!texture || (border.x <= 0 && border.y <= 0 && border.z <= 0 && border.w <= 0)) {
                Quad(map, texture, rect, full, c, out);
                return;
            }
            // Borders in local units, shrunk together when the rectangle is smaller than they are.
            float l = border.x / ppu, b = border.y / ppu, r = border.z / ppu, t = border.w / ppu;
            // Borders of 30 and 10 in a width of 20 are scaled by 0.5 to 15 and 5, keeping their
            // proportion and leaving the middle column empty.
            float sx = l + r > rect.width ? rect.width / (l + r) : 1.0f;
            float sy = b + t > rect.height ? rect.height / (b + t) : 1.0f;
            l *= sx, r *= sx, b *= sy, t *= sy;
            // Four cuts along each axis make a 3 by 3 grid: corners keep their size, edges stretch
            // one way and the centre both. The texture cuts use the unshrunk borders, so a shrunk
            // border still shows all of its art.
            float xs[4] = {rect.xMin(), rect.xMin() + l, rect.xMax() - r, rect.xMax()};
            float ys[4] = {rect.yMin(), rect.yMin() + b, rect.yMax() - t, rect.yMax()};
            float us[4] = {0, border.x / picture.x, 1 - border.z / picture.x, 1};
            float vs[4] = {0, border.y / picture.y, 1 - border.w / picture.y, 1};
            for (int yi = 0; yi < 3; ++yi)
                for (int xi = 0; xi < 3; ++xi) {
                    if (xi == 1 && yi == 1 && !image.fillCenter()) continue;
                    Quad(map, texture, Rect::MinMaxRect(xs[xi], ys[yi], xs[xi + 1], ys[yi + 1]),
                         Rect::MinMaxRect(us[xi], vs[yi], us[xi + 1], vs[yi + 1]), c, out);
                }
            return;
        }
        case Image::Type::Tiled: {
            float tw = texture ? picture.x / ppu : 0, th = texture ? picture.y / ppu : 0;
            // Too many tiles, or no tile size at all, falls back to one stretched quad.
            if (tw <= 0 || th <= 0 || (rect.width / tw) * (rect.height / th) > MaxTiles) {
                Quad(map, texture, rect, full, c, out);
                return;
            }
            // Tiles start at the bottom left. The small margin stops rounding from adding a sliver
            // of a tile at the far edge.
            for (float y = rect.yMin(); y < rect.yMax() - 1e-4f; y += th)
                for (float x = rect.xMin(); x < rect.xMax() - 1e-4f; x += tw) {
                    float x1 = std::min(x + tw, rect.xMax()), y1 = std::min(y + th, rect.yMax());
                    // The last tile is cropped, not squeezed: tiles of 32 across a width of 80 are
                    // 32, 32 and 16 wide, and the last shows half the picture.
                    Quad(map, texture, Rect::MinMaxRect(x, y, x1, y1), {0, 0, (x1 - x) / tw, (y1 - y) / th},
                         c, out);
                }
            return;
        }
        case Image::Type::Filled:
            break;
    }

    // Only filled images get here, as the other types return from the switch above.
    float amount = Mathf::Clamp01(image.fillAmount());
    if (amount <= 0) return;
    int origin = image.fillOrigin();
    switch (image.fillMethod()) {
        // The texture is cut along with the rectangle, so the picture is uncovered rather than
        // squeezed. At 0.25 of a width of 200 from origin 1, the right 50 units show texture x
        // from 0.75 to 1.
        case Image::FillMethod::Horizontal: {
            float w = rect.width * amount;
            Rect part = origin == 1 ? Rect{rect.xMax() - w, rect.y, w, rect.height}
                                    : Rect{rect.x, rect.y, w, rect.height};
            Rect uv = origin == 1 ? Rect{1 - amount, 0, amount, 1} : Rect{0, 0, amount, 1};
            Quad(map, texture, part, uv, c, out);
            return;
        }
        case Image::FillMethod::Vertical: {
            float h = rect.height * amount;
            Rect part = origin == 1 ? Rect{rect.x, rect.yMax() - h, rect.width, h}
                                    : Rect{rect.x, rect.y, rect.width, h};
            Rect uv = origin == 1 ? Rect{0, 1 - amount, 1, amount} : Rect{0, 0, 1, amount};
            Quad(map, texture, part, uv, c, out);
            return;
        }
        default:
            break;
    }
    // Radial fills: the rectangle cut to a wedge round a centre, in pieces of at most a right angle
    // so that each piece is convex.
    Vector2 centre;
    float start = 0, range = 360;
    bool cw = image.fillClockwise();
    // Brings any origin into 0 to 3 before it indexes the tables; % keeps the sign in C++, so -1
    // gives -1, then 3.
    origin = ((origin % 4) + 4) % 4;
    if (image.fillMethod() == Image::FillMethod::Radial360) {
        static const float starts[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        centre = rect.center();
        start = starts[origin];
    } else if (image.fillMethod() == Image::FillMethod::Radial180) {
        // Bottom, left, top, right edges; the half disc opens towards the middle.
        static const float inward[4] = {90, 0, -90, 180};
        const Vector2 centres[4] = {{rect.center().x, rect.yMin()},
                                    {rect.xMin(), rect.center().y},
                                    {rect.center().x, rect.yMax()},
                                    {rect.xMax(), rect.center().y}};
        centre = centres[origin];
        range = 180;
        // Starts a right angle to one side of the inward direction. From the bottom edge, inward
        // is 90: clockwise runs from 180 down to 0, counter-clockwise from 0 up to 180.
        start = inward[origin] + (cw ? 90.0f : -90.0f);
    } else {
        // Bottom-left, top-left, top-right, bottom-right corners.
        static const float inward[4] = {45, -45, -135, 135};
        const Vector2 corners[4] = {{rect.xMin(), rect.yMin()},
                                    {rect.xMin(), rect.yMax()},
                                    {rect.xMax(), rect.yMax()},
                                    {rect.xMax(), rect.yMin()}};
        centre = corners[origin];
        range = 90;
        // The same idea with half a right angle: from the bottom left, clockwise runs from 90 down
        // to 0.
        start = inward[origin] + (cw ? 45.0f : -45.0f);
    }
    float sweep = range * amount;
    // Angles grow counter-clockwise, so a clockwise sweep is turned round to keep lo below hi.
    // From the top (90) at 0.375 clockwise the sweep is 135, giving -45 to 90, cut below into -45
    // to 45 and 45 to 90.
    float lo = cw ? start - sweep : start, hi = cw ? start : start + sweep;
    const std::vector<Vector2> box = {{rect.xMin(), rect.yMin()},
                                      {rect.xMax(), rect.yMin()},
                                      {rect.xMax(), rect.yMax()},
                                      {rect.xMin(), rect.yMax()}};
    for (float a = lo; a < hi - 1e-3f; a += 90.0f) {
        float b = std::min(a + 90.0f, hi);
        // The first cut keeps what lies counter-clockwise of ray a, the second, with its direction
        // reversed, what lies clockwise of ray b. Together they leave the wedge between the rays,
        // within the box.
        auto piece = ClipHalfPlane(box, centre, Direction(a));
        piece = ClipHalfPlane(piece, centre, -Direction(b));
        Polygon(map, texture, piece, rect, full, c, out);
    }
}

void CanvasCollector::DrawLabel(const Label& label, const GraphicVisit& v, const LocalMap& map,
                                DrawList& out) {
    const TextInfo& info = label.textInfo();
    Color tint = v.graphic->tint();
    tint.a *= v.groupAlpha;
    // Burning text fades with its font material's cut-off.
    if (label.fontMaterial().HasProperty(DissolveCutoffProperty))
        tint.a *= 1 - Mathf::Clamp01(label.fontMaterial().GetFloat(DissolveCutoffProperty));
    const std::string& font = label.font();
    // Uses the character positions already laid out in the label's text info; nothing is measured
    // here.
    for (const TextCharacterInfo& ch : info.characterInfo) {
        if (!ch.isVisible) continue;
        Color32 color = Scaled(ch.color, tint);
        // A fully transparent character also loses its underline and strikethrough.
        if (color.a == 0) continue;
        if (ch.isSprite) {
            // A sprite without a name is drawn as a plain coloured box. Sprites skip the glyph and
            // line drawing below.
            int texture = ch.spriteName.empty() ? 0 : m_resources.Picture(ch.spriteName);
            Quad(map, texture,
                 Rect::MinMaxRect(ch.bottomLeft.x, ch.bottomLeft.y, ch.topRight.x, ch.topRight.y),
                 {0, 0, 1, 1}, color, out);
            continue;
        }
        Glyph(map, ch.origin, ch.pointSize, ch.style, font, ch.character, color, out);
        // Lines under and through the character, a twentieth of the size thick.
        float thick = std::max(ch.pointSize * 0.06f, 1.0f / std::max(map.PixelsPerUnit(), 1e-3f));
        // Each character draws its own stretch, as wide as its advance, so neighbours join into
        // one line.
        if (HasStyle(ch.style, FontStyle::Underline))
            Quad(map, 0, {ch.origin.x, ch.origin.y - ch.pointSize * 0.14f, ch.advance, thick}, {0, 0, 1, 1},
                 color, out);
        if (HasStyle(ch.style, FontStyle::Strikethrough))
            Quad(map, 0, {ch.origin.x, ch.origin.y + ch.pointSize * 0.3f, ch.advance, thick}, {0, 0, 1, 1},
                 color, out);
    }
}

void CanvasCollector::DrawMesh(const MeshGraphic& mesh, const LocalMap& map, Color color, DrawList& out) {
    const VertexHelper& vh = mesh.mesh();
    const auto& verts = vh.vertices();
    const auto& idx = vh.indices();
    if (verts.empty() || idx.empty()) return;
    std::vector<DrawVertex> dv;
    dv.reserve(verts.size());
    // Each vertex colour is multiplied by the graphic's colour; meshes are drawn without a
    // texture.
    for (const UIVertex& uv : verts)
        dv.push_back({map({uv.position.x, uv.position.y}), Scaled(uv.color, color), {}});
    int base = out.AddVertices(dv.data(), static_cast<int>(dv.size()));
    std::vector<int> valid;
    valid.reserve(idx.size());
    // Indices are read in threes, and a leftover one or two at the end are ignored.
    for (size_t i = 0; i + 2 < idx.size(); i += 3) {
        int a = idx[i], b = idx[i + 1], c = idx[i + 2];
        int n = static_cast<int>(verts.size());
        // One index out of range drops its whole triangle, so the draw list never refers to
        // vertices outside this mesh.
        if (a < 0 || b < 0 || c < 0 || a >= n || b >= n || c >= n) continue;
        valid.insert(valid.end(), {a, b, c});
    }
    out.AddTriangles(0, base, valid.data(), static_cast<int>(valid.size()));
}

}  // namespace platform
