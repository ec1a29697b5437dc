/*
 * Turns the Math.h types into JSON nodes and back, for KvWrite and KvReadNew to pick by type.
 * Seven of the eight pass straight to the JsonMath functions, and an empty result from a read is
 * handed on as it is; Color32 is laid out and checked channel by channel here. None of them has a
 * ReadInto, so KvReadInto builds a new value and assigns it only on success.
 */
#include "platform/kvstore/KvSerializer.h"

#include "platform/json/JsonMath.h"

namespace platform {

JsonNode KvSerializer<Vector2>::Write(const Vector2& v) {
    return WriteJson(v);
}
std::optional<Vector2> KvSerializer<Vector2>::ReadNew(const JsonNode& n) {
    return ReadVector2(n);
}
JsonNode KvSerializer<Vector3>::Write(const Vector3& v) {
    return WriteJson(v);
}
std::optional<Vector3> KvSerializer<Vector3>::ReadNew(const JsonNode& n) {
    return ReadVector3(n);
}
JsonNode KvSerializer<Vector4>::Write(const Vector4& v) {
    return WriteJson(v);
}
std::optional<Vector4> KvSerializer<Vector4>::ReadNew(const JsonNode& n) {
    return ReadVector4(n);
}
JsonNode KvSerializer<Quaternion>::Write(const Quaternion& v) {
    return WriteJson(v);
}
std::optional<Quaternion> KvSerializer<Quaternion>::ReadNew(const JsonNode& n) {
    return ReadQuaternion(n);
}
JsonNode KvSerializer<Rect>::Write(const Rect& v) {
    return WriteJson(v);
}
std::optional<Rect> KvSerializer<Rect>::ReadNew(const JsonNode& n) {
    return ReadRect(n);
}
JsonNode KvSerializer<Color>::Write(const Color& v) {
    return WriteJson(v);
}
std::optional<Color> KvSerializer<Color>::ReadNew(const JsonNode& n) {
    return ReadColor(n);
}
JsonNode KvSerializer<Matrix4x4>::Write(const Matrix4x4& v) {
    return WriteJson(v);
}
std::optional<Matrix4x4> KvSerializer<Matrix4x4>::ReadNew(const JsonNode& n) {
    return ReadMatrix4x4(n);
}

JsonNode KvSerializer<Color32>::Write(const Color32& c) {
    JsonNode n = JsonNode::Object();
    n.Set("r", c.r);
    n.Set("g", c.g);
    n.Set("b", c.b);
    n.Set("a", c.a);
    return n;
}

std::optional<Color32> KvSerializer<Color32>::ReadNew(const JsonNode& n) {
    // Goes through the uint8_t serializer for its range check: 255 is taken, while 256 or -1 makes
    // the whole color fail.
    auto channel = [](const JsonNode& v, std::uint8_t& out) {
        auto c = KvSerializer<std::uint8_t>::ReadNew(v);
        if (c) out = *c;
        return c.has_value();
    };
    Color32 c;
    // An array is accepted too, in the order r, g, b, a and with alpha required, though Write
    // produces only the object form.
    if (n.IsArray()) {
        if (n.Count() != 4) return std::nullopt;
        if (!channel(n.At(0), c.r) || !channel(n.At(1), c.g) || !channel(n.At(2), c.b) ||
            !channel(n.At(3), c.a))
            return std::nullopt;
        return c;
    }
    if (!n.IsObject()) return std::nullopt;
    if (!channel(n.Get("r"), c.r) || !channel(n.Get("g"), c.g) || !channel(n.Get("b"), c.b))
        return std::nullopt;
    // An object may leave alpha out, and c then keeps the alpha it was constructed with; a bad
    // alpha still fails.
    if (n.Has("a") && !channel(n.Get("a"), c.a)) return std::nullopt;
    return c;
}

}  // namespace platform
