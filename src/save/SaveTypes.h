#pragma once
// How config values appear in save files: each one is an object whose only member "m_value" holds
// the value, so a save stays readable whatever else the value classes gain. Also the store that the
// run save and the profile share, rooted at the save root.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "platform/json/JsonNode.h"
#include "platform/kvstore/KvSerializer.h"
#include "platform/kvstore/KvStore.h"

class StringIntPair;
class StringStringArray;

namespace SaveTypes {

// The shared store, its base folder set to the current save root.
platform::KvStore& Store();

// One serializer per config value type. Derived operator values are not written through these: they
// are written with a "$type" marker and their current value (see KvSerializer below).
template <class V, class Prim>
class SaveTypeObject {
public:
    static inline SaveTypeObject* Instance = nullptr;
    SaveTypeObject() { Instance = this; }

    void WriteObject(const V& value, platform::JsonNode& writer) const {
        writer.Set("m_value", platform::KvWrite<Prim>(value.Value()));
    }
    std::shared_ptr<V> ReadObject(const platform::JsonNode& reader) const {
        auto value = std::make_shared<V>();
        ReadObject(reader, *value);
        return value;
    }
    // Members other than "m_value" are skipped; a missing one leaves the parameterless default.
    bool ReadObject(const platform::JsonNode& reader, V& value) const {
        if (!reader.IsObject()) return false;
        for (auto [name, member] : reader.Members()) {
            if (name != "m_value") continue;
            auto v = platform::KvReadNew<Prim>(member);
            if (!v) return false;
            value.SetValue(*v);
        }
        return true;
    }
};

using SaveType_MyBool = SaveTypeObject<MyBool, bool>;
using SaveType_MyFloat = SaveTypeObject<MyFloat, float>;
using SaveType_MyInt = SaveTypeObject<MyInt, int>;
using SaveType_MyString = SaveTypeObject<MyString, std::string>;

// Arrays of config values: the store's array of the element objects.
template <class Elem>
class SaveTypeArray {
public:
    static inline SaveTypeArray* Instance = nullptr;
    SaveTypeArray() { Instance = this; }
};
using SaveType_MyBoolArray = SaveTypeArray<SaveType_MyBool>;
using SaveType_MyFloatArray = SaveTypeArray<SaveType_MyFloat>;
using SaveType_MyIntArray = SaveTypeArray<SaveType_MyInt>;
using SaveType_MyStringArray = SaveTypeArray<SaveType_MyString>;

// The single instances, made at start-up.
const SaveType_MyBool& BoolType();
const SaveType_MyFloat& FloatType();
const SaveType_MyInt& IntType();
const SaveType_MyString& StringType();

template <class V>
const auto& TypeOf() {
    if constexpr (std::is_same_v<V, MyBool>)
        return BoolType();
    else if constexpr (std::is_same_v<V, MyFloat>)
        return FloatType();
    else if constexpr (std::is_same_v<V, MyInt>)
        return IntType();
    else
        return StringType();
}

}  // namespace SaveTypes

namespace platform {

// A held config value; a missing one is stored as null and read back as missing.
template <class V>
requires(std::is_same_v<V, MyBool> || std::is_same_v<V, MyFloat> || std::is_same_v<V, MyInt> ||
         std::is_same_v<V, MyString>) struct KvSerializer<std::shared_ptr<V>> {
    static JsonNode Write(const std::shared_ptr<V>& v) {
        if (!v) return JsonNode::Null();
        JsonNode n = JsonNode::Object();
        // A derived value keeps its kind visible; its derivation is not kept, only the value it had.
        if (v->IsOpe()) n.Set("$type", JsonNode(std::string("Ope")));
        SaveTypes::TypeOf<V>().WriteObject(*v, n);
        return n;
    }
    static std::optional<std::shared_ptr<V>> ReadNew(const JsonNode& n) {
        if (n.IsNull()) return std::shared_ptr<V>();
        auto v = std::make_shared<V>();
        if (!SaveTypes::TypeOf<V>().ReadObject(n, *v)) return std::nullopt;
        return v;
    }
};

template <>
struct KvSerializer<std::shared_ptr<StringIntPair>> {
    static JsonNode Write(const std::shared_ptr<StringIntPair>& v);
    static std::optional<std::shared_ptr<StringIntPair>> ReadNew(const JsonNode& n);
};

template <>
struct KvSerializer<std::shared_ptr<StringStringArray>> {
    static JsonNode Write(const std::shared_ptr<StringStringArray>& v);
    static std::optional<std::shared_ptr<StringStringArray>> ReadNew(const JsonNode& n);
};

}  // namespace platform
