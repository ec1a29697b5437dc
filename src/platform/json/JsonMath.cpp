/*
 * Converts the math value types to and from JSON through one pair of templates, driven by tables
 * of key names. A reader fills a float array in key order and builds the value from it by
 * position; a writer takes the value apart the same way. The order of a key table ties each name
 * to an array slot, so it must match the order in which the value is built and taken apart.
 */
#include "platform/json/JsonMath.h"

#include <array>

namespace platform {
namespace {

template <std::size_t N>
using Keys = std::array<const char*, N>;

// Fills all N values from an array of exactly N numbers or an object holding every key.
template <std::size_t N>
bool ReadFloats(const JsonNode& node, const Keys<N>& keys, std::array<float, N>& out) {
    // Collects into a local first: a failure halfway, say at the third of four values, leaves out
    // as it was.
    std::array<float, N> values{};
    if (node.IsArray()) {
        if (node.Count() != N) return false;
        for (std::size_t i = 0; i < N; ++i)
            if (!node.At(i).TryGetFloat(values[i])) return false;
    } else if (node.IsObject()) {
        // A missing key gives an invalid node, whose TryGetFloat fails, so it needs no check of
        // its own.
        for (std::size_t i = 0; i < N; ++i)
            if (!node.Get(keys[i]).TryGetFloat(values[i])) return false;
    } else {
        return false;
    }
    out = values;
    return true;
}

template <std::size_t N>
JsonNode WriteFloats(const Keys<N>& keys, const std::array<float, N>& values) {
    JsonNode node = JsonNode::Object();
    // The node starts empty, so the members end up in table order.
    for (std::size_t i = 0; i < N; ++i) node.Set(keys[i], values[i]);
    return node;
}

const Keys<2> kXY{"x", "y"};
const Keys<3> kXYZ{"x", "y", "z"};
const Keys<4> kXYZW{"x", "y", "z", "w"};
const Keys<4> kRect{"x", "y", "width", "height"};
const Keys<4> kRGBA{"r", "g", "b", "a"};
const Keys<3> kRGB{"r", "g", "b"};

// Row by row, to match the i / 4 and i % 4 used below: slot 6 is "e12", row 1, column 2.
const Keys<16> kMatrix{"e00", "e01", "e02", "e03", "e10", "e11", "e12", "e13",
                       "e20", "e21", "e22", "e23", "e30", "e31", "e32", "e33"};

}  // namespace

std::optional<Vector2> ReadVector2(const JsonNode& node) {
    std::array<float, 2> v;
    if (!ReadFloats(node, kXY, v)) return std::nullopt;
    return Vector2{v[0], v[1]};
}

std::optional<Vector3> ReadVector3(const JsonNode& node) {
    std::array<float, 3> v;
    if (!ReadFloats(node, kXYZ, v)) return std::nullopt;
    return Vector3{v[0], v[1], v[2]};
}

std::optional<Vector4> ReadVector4(const JsonNode& node) {
    std::array<float, 4> v;
    if (!ReadFloats(node, kXYZW, v)) return std::nullopt;
    return Vector4{v[0], v[1], v[2], v[3]};
}

std::optional<Quaternion> ReadQuaternion(const JsonNode& node) {
    std::array<float, 4> v;
    if (!ReadFloats(node, kXYZW, v)) return std::nullopt;
    return Quaternion{v[0], v[1], v[2], v[3]};
}

std::optional<Rect> ReadRect(const JsonNode& node) {
    std::array<float, 4> v;
    if (!ReadFloats(node, kRect, v)) return std::nullopt;
    return Rect{v[0], v[1], v[2], v[3]};
}

std::optional<Color> ReadColor(const JsonNode& node) {
    std::array<float, 4> v4;
    std::array<float, 3> v3;
    // Alpha is often left out; it is opaque then.
    bool withAlpha = node.IsArray() ? node.Count() == 4 : node.Has("a");
    // An array of any length but 4 goes on to the three-value read, which takes exactly 3 and
    // refuses the rest. An object with only r, g and b gets alpha 1, but an "a" that is present
    // and not a number fails the whole read instead of counting as opaque.
    if (withAlpha) {
        if (!ReadFloats(node, kRGBA, v4)) return std::nullopt;
        return Color{v4[0], v4[1], v4[2], v4[3]};
    }
    if (!ReadFloats(node, kRGB, v3)) return std::nullopt;
    return Color{v3[0], v3[1], v3[2], 1.0f};
}

std::optional<Matrix4x4> ReadMatrix4x4(const JsonNode& node) {
    std::array<float, 16> v;
    if (!ReadFloats(node, kMatrix, v)) return std::nullopt;
    Matrix4x4 m;
    for (int i = 0; i < 16; ++i) m.Set(i / 4, i % 4, v[static_cast<std::size_t>(i)]);
    return m;
}

namespace {
template <class T>
bool Assign(const std::optional<T>& read, T& out) {
    // The early return is what keeps the caller's value intact after a failed read.
    if (!read) return false;
    out = *read;
    return true;
}
}  // namespace

bool TryRead(const JsonNode& node, Vector2& out) {
    return Assign(ReadVector2(node), out);
}
bool TryRead(const JsonNode& node, Vector3& out) {
    return Assign(ReadVector3(node), out);
}
bool TryRead(const JsonNode& node, Vector4& out) {
    return Assign(ReadVector4(node), out);
}
bool TryRead(const JsonNode& node, Quaternion& out) {
    return Assign(ReadQuaternion(node), out);
}
bool TryRead(const JsonNode& node, Rect& out) {
    return Assign(ReadRect(node), out);
}
bool TryRead(const JsonNode& node, Color& out) {
    return Assign(ReadColor(node), out);
}
bool TryRead(const JsonNode& node, Matrix4x4& out) {
    return Assign(ReadMatrix4x4(node), out);
}

JsonNode WriteJson(const Vector2& v) {
    return WriteFloats(kXY, {v.x, v.y});
}
JsonNode WriteJson(const Vector3& v) {
    return WriteFloats(kXYZ, {v.x, v.y, v.z});
}
JsonNode WriteJson(const Vector4& v) {
    return WriteFloats(kXYZW, {v.x, v.y, v.z, v.w});
}
JsonNode WriteJson(const Quaternion& q) {
    return WriteFloats(kXYZW, {q.x, q.y, q.z, q.w});
}
JsonNode WriteJson(const Rect& r) {
    return WriteFloats(kRect, {r.x, r.y, r.width, r.height});
}
JsonNode WriteJson(const Color& c) {
    return WriteFloats(kRGBA, {c.r, c.g, c.b, c.a});
}
JsonNode WriteJson(const Matrix4x4& m) {
    std::array<float, 16> v;
    // Splits the index as ReadMatrix4x4 does, so each element returns to its own row and column.
    for (int i = 0; i < 16; ++i) v[static_cast<std::size_t>(i)] = m.Get(i / 4, i % 4);
    return WriteFloats(kMatrix, v);
}

}  // namespace platform
