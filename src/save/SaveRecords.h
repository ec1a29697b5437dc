#pragma once
// The stored form of the records kept in the run save and the profile. A record lists its fields
// once in SaveFields<T>::Visit (name, member); writing and reading both walk that list, so the two
// cannot drift apart. Missing members keep their defaults, which lets older files load.
#include <any>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/Application.h"
#include "save/OrderedMap.h"
#include "save/SaveTypes.h"

template <class T>
struct SaveFields;

template <class T>
concept HasSaveFields = requires {
    SaveFields<T>::kRecord;
};

namespace platform {

template <class T>
requires HasSaveFields<T>
struct KvSerializer<T> {
    static JsonNode Write(const T& record) {
        JsonNode n = JsonNode::Object();
        SaveFields<T>::Visit(const_cast<T&>(record),
                             [&](const char* name, auto& field) { n.Set(name, KvWrite(field)); });
        return n;
    }
    static bool ReadInto(const JsonNode& n, T& record) {
        if (!n.IsObject()) return false;
        bool ok = true;
        SaveFields<T>::Visit(record,
                             [&](const char* name, auto& field) { ok = ok && KvReadField(n, name, field); });
        return ok;
    }
};

// Records held by pointer: none is stored as null.
template <class T>
requires HasSaveFields<T>
struct KvSerializer<std::shared_ptr<T>> {
    static JsonNode Write(const std::shared_ptr<T>& v) { return v ? KvWrite(*v) : JsonNode::Null(); }
    static std::optional<std::shared_ptr<T>> ReadNew(const JsonNode& n) {
        if (n.IsNull()) return std::shared_ptr<T>();
        auto v = std::make_shared<T>();
        if (!KvSerializer<T>::ReadInto(n, *v)) return std::nullopt;
        return v;
    }
};

template <class T>
requires HasSaveFields<T>
struct KvSerializer<std::unique_ptr<T>> {
    static JsonNode Write(const std::unique_ptr<T>& v) { return v ? KvWrite(*v) : JsonNode::Null(); }
    static bool ReadInto(const JsonNode& n, std::unique_ptr<T>& v) {
        if (n.IsNull()) {
            v.reset();
            return true;
        }
        auto fresh = std::make_unique<T>();
        if (!KvSerializer<T>::ReadInto(n, *fresh)) return false;
        v = std::move(fresh);
        return true;
    }
};

template <class T>
struct KvSerializer<std::optional<T>> {
    static JsonNode Write(const std::optional<T>& v) { return v ? KvWrite(*v) : JsonNode::Null(); }
    static bool ReadInto(const JsonNode& n, std::optional<T>& v) {
        if (n.IsNull()) {
            v.reset();
            return true;
        }
        T fresh{};
        if (!KvReadInto(n, fresh)) return false;
        v = std::move(fresh);
        return true;
    }
};

// Dates as "YYYY-MM-DDTHH:MM:SS.mmm" local time.
template <>
struct KvSerializer<LocalDateTime> {
    static JsonNode Write(const LocalDateTime& v);
    static std::optional<LocalDateTime> ReadNew(const JsonNode& n);
};

template <>
struct KvSerializer<std::map<int, int>> {
    static JsonNode Write(const std::map<int, int>& v);
    static std::optional<std::map<int, int>> ReadNew(const JsonNode& n);
};

template <class V>
struct KvSerializer<OrderedMap<V>> {
    static JsonNode Write(const OrderedMap<V>& values) {
        JsonNode object = JsonNode::Object();
        for (const auto& [key, v] : values) object.Set(key, KvWrite(v));
        return object;
    }
    static std::optional<OrderedMap<V>> ReadNew(const JsonNode& n) {
        if (!n.IsObject()) return std::nullopt;
        OrderedMap<V> values;
        for (auto [key, item] : n.Members()) {
            auto v = KvReadNew<V>(item);
            if (!v) return std::nullopt;
            values[std::string(key)] = std::move(*v);
        }
        return values;
    }
};

// The free values of the operator strings: numbers, truth values and texts. Other values are not kept.
template <>
struct KvSerializer<std::map<std::string, std::any>> {
    static JsonNode Write(const std::map<std::string, std::any>& v);
    static std::optional<std::map<std::string, std::any>> ReadNew(const JsonNode& n);
};

}  // namespace platform

// Minutes (fractional) from `from` to `to`.
double MinutesBetween(const platform::LocalDateTime& from, const platform::LocalDateTime& to);
