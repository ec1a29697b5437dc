#pragma once
// How typed values become JSON in a key-value file. A type is stored by specialising KvSerializer<T>
// with `static JsonNode Write(const T&)` and at least one of
//   `static std::optional<T> ReadNew(const JsonNode&)`  (build a new value) or
//   `static bool ReadInto(const JsonNode&, T&)`         (update an existing one);
// the missing one is derived from the other. Built in: bool, integers, floats, std::string, enums, the
// Math.h types, std::vector, std::array and std::map<std::string, T> of stored types.
//
//   template <> struct platform::KvSerializer<Loadout> {
//       static JsonNode Write(const Loadout& l) {
//           JsonNode n = JsonNode::Object();
//           n.Set("cards", KvWrite(l.cards));
//           return n;
//       }
//       static bool ReadInto(const JsonNode& n, Loadout& l) { return KvReadField(n, "cards", l.cards); }
//   };
#include <array>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/json/JsonNode.h"

namespace platform {

template <class T>
struct KvSerializer;

template <class T>
concept KvHasReadNew = requires(const JsonNode& n) {
    { KvSerializer<T>::ReadNew(n) } -> std::same_as<std::optional<T>>;
};
template <class T>
concept KvHasReadInto = requires(const JsonNode& n, T& target) {
    { KvSerializer<T>::ReadInto(n, target) } -> std::same_as<bool>;
};
template <class T>
concept KvSerializable = requires(const T& value) {
    { KvSerializer<T>::Write(value) } -> std::same_as<JsonNode>;
}
&&(KvHasReadNew<T> || KvHasReadInto<T>);

template <KvSerializable T>
JsonNode KvWrite(const T& value) {
    return KvSerializer<T>::Write(value);
}

template <KvSerializable T>
std::optional<T> KvReadNew(const JsonNode& node) {
    if constexpr (KvHasReadNew<T>) {
        return KvSerializer<T>::ReadNew(node);
    } else {
        T value{};
        if (!KvSerializer<T>::ReadInto(node, value)) return std::nullopt;
        return value;
    }
}

template <KvSerializable T>
bool KvReadInto(const JsonNode& node, T& target) {
    if constexpr (KvHasReadInto<T>) {
        return KvSerializer<T>::ReadInto(node, target);
    } else {
        auto value = KvSerializer<T>::ReadNew(node);
        if (!value) return false;
        target = std::move(*value);
        return true;
    }
}

// Reads one member of a record. A missing member keeps the field's current value (so records can gain
// fields without breaking older files); a member of the wrong shape returns false.
template <KvSerializable T>
bool KvReadField(const JsonNode& object, std::string_view key, T& field) {
    JsonNode member = object.Get(key);
    return !member.IsValid() || KvReadInto(member, field);
}

// ---- built-in types

template <>
struct KvSerializer<bool> {
    static JsonNode Write(bool v) { return JsonNode(v); }
    static std::optional<bool> ReadNew(const JsonNode& n) {
        bool v = false;
        if (!n.TryGetBool(v)) return std::nullopt;
        return v;
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) struct KvSerializer<T> {
    static JsonNode Write(T v) { return JsonNode(v); }
    static std::optional<T> ReadNew(const JsonNode& n) {
        std::int64_t v = 0;
        if (!n.TryGetInt64(v)) return std::nullopt;
        if constexpr (std::is_unsigned_v<T>) {
            if (v < 0 || static_cast<std::uint64_t>(v) > std::numeric_limits<T>::max()) return std::nullopt;
        } else {
            if (v < std::numeric_limits<T>::min() || v > std::numeric_limits<T>::max()) return std::nullopt;
        }
        return static_cast<T>(v);
    }
};

template <class T>
requires std::is_floating_point_v<T>
struct KvSerializer<T> {
    static JsonNode Write(T v) { return JsonNode(v); }
    static std::optional<T> ReadNew(const JsonNode& n) {
        if constexpr (std::is_same_v<T, float>) {
            float v = 0;
            if (!n.TryGetFloat(v)) return std::nullopt;
            return v;
        } else {
            double v = 0;
            if (!n.TryGetDouble(v)) return std::nullopt;
            return static_cast<T>(v);
        }
    }
};

// Enums are stored as their number, so renaming an enumerator never breaks a file.
template <class T>
requires std::is_enum_v<T>
struct KvSerializer<T> {
    using Underlying = std::underlying_type_t<T>;
    static JsonNode Write(T v) { return JsonNode(static_cast<Underlying>(v)); }
    static std::optional<T> ReadNew(const JsonNode& n) {
        auto v = KvSerializer<Underlying>::ReadNew(n);
        if (!v) return std::nullopt;
        return static_cast<T>(*v);
    }
};

template <>
struct KvSerializer<std::string> {
    static JsonNode Write(const std::string& v) { return JsonNode(v); }
    static std::optional<std::string> ReadNew(const JsonNode& n) {
        // Only real strings: a number read back as text would hide a mismatched record.
        if (!n.IsString()) return std::nullopt;
        return n.AsString();
    }
};

template <class T>
struct KvSerializer<std::vector<T>> {
    static JsonNode Write(const std::vector<T>& values) {
        JsonNode array = JsonNode::Array();
        for (const auto& v : values) array.Add(KvWrite<T>(v));
        return array;
    }
    static std::optional<std::vector<T>> ReadNew(const JsonNode& n) {
        if (!n.IsArray()) return std::nullopt;
        std::vector<T> values;
        values.reserve(n.Count());
        for (JsonNode item : n.Items()) {
            auto v = KvReadNew<T>(item);
            if (!v) return std::nullopt;
            values.push_back(std::move(*v));
        }
        return values;
    }
};

// A list held by pointer, so that "none" (written as null) survives a round trip.
template <class T>
struct KvSerializer<std::shared_ptr<std::vector<T>>> {
    using List = std::vector<T>;
    static JsonNode Write(const std::shared_ptr<List>& v) { return v ? KvWrite(*v) : JsonNode::Null(); }
    static std::optional<std::shared_ptr<List>> ReadNew(const JsonNode& n) {
        if (n.IsNull()) return std::shared_ptr<List>();
        auto list = KvReadNew<List>(n);
        if (!list) return std::nullopt;
        return std::make_shared<List>(std::move(*list));
    }
};

template <class T, std::size_t N>
struct KvSerializer<std::array<T, N>> {
    static JsonNode Write(const std::array<T, N>& values) {
        JsonNode array = JsonNode::Array();
        for (const auto& v : values) array.Add(KvWrite<T>(v));
        return array;
    }
    // Updates in place so element types that only read into existing values still work.
    static bool ReadInto(const JsonNode& n, std::array<T, N>& values) {
        if (!n.IsArray() || n.Count() != N) return false;
        for (std::size_t i = 0; i < N; ++i)
            if (!KvReadInto<T>(n.At(i), values[i])) return false;
        return true;
    }
};

template <class T>
struct KvSerializer<std::map<std::string, T>> {
    static JsonNode Write(const std::map<std::string, T>& values) {
        JsonNode object = JsonNode::Object();
        for (const auto& [key, v] : values) object.Set(key, KvWrite<T>(v));
        return object;
    }
    static std::optional<std::map<std::string, T>> ReadNew(const JsonNode& n) {
        if (!n.IsObject()) return std::nullopt;
        std::map<std::string, T> values;
        for (auto [key, item] : n.Members()) {
            auto v = KvReadNew<T>(item);
            if (!v) return std::nullopt;
            values.emplace(key, std::move(*v));
        }
        return values;
    }
};

// The Math.h types, in the object forms that JsonMath reads and writes.
#define PLATFORM_KV_MATH_SERIALIZER(Type)                      \
    template <>                                                \
    struct KvSerializer<Type> {                                \
        static JsonNode Write(const Type& v);                  \
        static std::optional<Type> ReadNew(const JsonNode& n); \
    };
PLATFORM_KV_MATH_SERIALIZER(Vector2)
PLATFORM_KV_MATH_SERIALIZER(Vector3)
PLATFORM_KV_MATH_SERIALIZER(Vector4)
PLATFORM_KV_MATH_SERIALIZER(Quaternion)
PLATFORM_KV_MATH_SERIALIZER(Rect)
PLATFORM_KV_MATH_SERIALIZER(Color)
PLATFORM_KV_MATH_SERIALIZER(Color32)
PLATFORM_KV_MATH_SERIALIZER(Matrix4x4)
#undef PLATFORM_KV_MATH_SERIALIZER

}  // namespace platform
