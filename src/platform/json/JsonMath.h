#pragma once
// Reading and writing the Math.h value types as JSON. Each reader takes the array form ([1, 2, 3]) or the
// object form ({"x": 1, "y": 2, "z": 3}); a wrong shape gives nullopt, never a throw or a half-read value.
#include <optional>

#include "platform/engine/Math.h"
#include "platform/json/JsonNode.h"

namespace platform {

// Numbers may be written as numeric strings, as with JsonNode's typed reads. Extra object keys are ignored.
std::optional<Vector2> ReadVector2(const JsonNode& node);        // x, y
std::optional<Vector3> ReadVector3(const JsonNode& node);        // x, y, z
std::optional<Vector4> ReadVector4(const JsonNode& node);        // x, y, z, w
std::optional<Quaternion> ReadQuaternion(const JsonNode& node);  // x, y, z, w
std::optional<Rect> ReadRect(const JsonNode& node);              // x, y, width, height
std::optional<Color> ReadColor(const JsonNode& node);            // r, g, b and an optional a (1)
// 16 numbers row by row, or an object with keys "e00".."e33" (row, then column).
std::optional<Matrix4x4> ReadMatrix4x4(const JsonNode& node);

// Overloads for generic code; false leaves `out` untouched.
bool TryRead(const JsonNode& node, Vector2& out);
bool TryRead(const JsonNode& node, Vector3& out);
bool TryRead(const JsonNode& node, Vector4& out);
bool TryRead(const JsonNode& node, Quaternion& out);
bool TryRead(const JsonNode& node, Rect& out);
bool TryRead(const JsonNode& node, Color& out);
bool TryRead(const JsonNode& node, Matrix4x4& out);

// The object form, which the readers accept back.
JsonNode WriteJson(const Vector2& v);
JsonNode WriteJson(const Vector3& v);
JsonNode WriteJson(const Vector4& v);
JsonNode WriteJson(const Quaternion& q);
JsonNode WriteJson(const Rect& r);
JsonNode WriteJson(const Color& c);
JsonNode WriteJson(const Matrix4x4& m);

}  // namespace platform
