/*
 * Sorts registered types by how their cells are handled and lists the fields of a row class for
 * display. ShapeOf turns a type's name into a shape, and IsEditable consults it next to the
 * creation operations. Answers come from FieldRegistry descriptors. The pointers from
 * FieldsBaseFirst lead into the descriptors' member vectors, so they must not be kept while
 * members are still being added.
 */
#include "core/FieldMetadata.h"

#include <algorithm>
#include <utility>

#include "core/FieldRegistry.h"

namespace field_metadata {

ValueShape ShapeOf(const TypeDesc& type) {
    // An array's name ends in "[]", as in "int[]", and matches no entry below, so arrays are
    // caught before the name lookup.
    if (type.IsArray()) return ValueShape::Array;
    static const std::pair<std::string_view, ValueShape> byName[] = {
        {"string", ValueShape::Text},
        {"int", ValueShape::Int},
        {"long", ValueShape::Int},
        {"float", ValueShape::Float},
        {"double", ValueShape::Float},
        {"bool", ValueShape::Bool},
        {"MyInt", ValueShape::ConfigValue},
        {"MyFloat", ValueShape::ConfigValue},
        {"MyBool", ValueShape::ConfigValue},
        {"MyString", ValueShape::ConfigValue},
        {"TernaryBool", ValueShape::TernaryBool},
        {"TranslatedString", ValueShape::TranslatedString},
        {"Vector2", ValueShape::Vector2},
        {"Vector3", ValueShape::Vector3},
        {"Vector4", ValueShape::Vector4},
        {"Color", ValueShape::Color},
        {"HDRColor", ValueShape::Color},
        {"Quaternion", ValueShape::Quaternion},
        {"Rect", ValueShape::Rect},
        {"RectOffset", ValueShape::RectOffset},
        {"Matrix4x4", ValueShape::Matrix},
        {"ImagePath", ValueShape::ImagePath},
        {"AudioPath", ValueShape::AudioPath},
        {"SFXPlayer", ValueShape::SFXPlayer},
    };
    for (auto& [name, shape] : byName)
        if (type.name == name) return shape;
    return ValueShape::Other;
}

int VectorSize(ValueShape shape) {
    switch (shape) {
        case ValueShape::Vector2: return 2;
        case ValueShape::Vector3: return 3;
        case ValueShape::Vector4: return 4;
        default: return 0;
    }
}

bool HasCreate(const TypeDesc& type) {
    return static_cast<bool>(type.create) || static_cast<bool>(type.createWithId);
}

// Names other than these three give "String", whether or not the type is a config value, so the
// result has meaning just for types of shape ConfigValue.
std::string ConfigValueColumn(const TypeDesc& type) {
    if (type.name == "MyInt") return "Int";
    if (type.name == "MyFloat") return "Float";
    if (type.name == "MyBool") return "Bool";
    return "String";
}

bool IsEditable(const TypeDesc& type) {
    // Nested arrays recurse down to the innermost element: "int[][]" leads to "int[]", then to
    // "int", which is editable.
    if (type.IsArray()) return type.element && IsEditable(*type.element);
    return HasCreate(type) || ShapeOf(type) != ValueShape::Other;
}

bool IsHiddenField(const MemberDesc& member) {
    return member.name.starts_with("__");
}

std::vector<const MemberDesc*> FieldsBaseFirst(const TypeDesc& type, bool skipHidden) {
    std::vector<const TypeDesc*> chain;
    for (const TypeDesc* t = &type; t; t = t->base) chain.push_back(t);
    std::vector<const MemberDesc*> out;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        std::vector<const MemberDesc*> own;
        for (auto& m : (*it)->members)
            if (m.IsField() && !(skipHidden && IsHiddenField(m))) own.push_back(&m);
        // The sort stays within one class because order starts at 0 in each class; sorting the
        // whole chain at once would mix inherited and own fields.
        std::stable_sort(own.begin(), own.end(),
                         [](const MemberDesc* a, const MemberDesc* b) { return a->order < b->order; });
        out.insert(out.end(), own.begin(), own.end());
    }
    return out;
}

const TypeDesc* RowTypeOfTable(std::string_view tableName) {
    // Table "Card" looks up "ItemCard". The lookup sees just the types registered by now.
    return FieldRegistry::Get().Find("Item" + std::string(tableName));
}

}  // namespace field_metadata
