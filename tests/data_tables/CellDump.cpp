/*
 * Turns a value of a registered type into one comparable line of text by walking it recursively.
 * Arrays and plain C++ types are handled where the value arrives; whatever is left is resolved
 * through the field registry and written either in the short form of a known config type or field
 * by field, where each field goes through the same walk again. Unknown fields and types become
 * marker text instead of exceptions, so a failed comparison shows them in place.
 */
#include "CellDump.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "core/FieldRegistry.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TernaryBool.h"
#include "data/TranslatedString.h"
#include "platform/engine/Math.h"

namespace data_tables_test {
namespace {

// The default format gives the shortest digits that read back as the same float, so 0.2f prints as
// 0.2 without a tail of binary rounding.
std::string Number(float f) {
    return fmt::format("{}", f);
}

// The pointer form of any_cast gives null on a mismatch instead of throwing, which lets Dump try
// one type after another. It matches the exact type only: a stored int is not found as a float.
template <class T>
const T* Cast(const std::any& v) {
    return std::any_cast<T>(&v);
}

// The known config types must be tried before the generic walk, or a MyInt holding 7 would come
// out as a record in braces instead of 7.
std::string DumpObject(const ObjectRef& ref) {
    if (auto* v = ref.As<MyInt>()) return fmt::format("{}", v->Value());
    if (auto* v = ref.As<MyFloat>()) return Number(v->Value());
    if (auto* v = ref.As<MyBool>()) return v->Value() ? "True" : "False";
    if (auto* v = ref.As<MyString>()) return "\"" + v->Value() + "\"";
    if (auto* v = ref.As<TranslatedString>()) return "T:" + v->Category + "|" + v->TString;
    if (auto* v = ref.As<ImagePath>()) return "I:" + v->RelativePath;
    if (auto* v = ref.As<TernaryBool>()) {
        // Three states: an empty optional is unset, which is kept apart from a stored false.
        auto b = v->TBool();
        return b ? (*b ? "TB:True" : "TB:False") : "TB:unset";
    }
    std::string out = "{";
    bool first = true;
    for (const MemberDesc* m : ref.type->Fields()) {
        if (!first) out += ",";
        first = false;
        const TypeDesc* ft = FieldRegistry::Get().Find(m->valueType);
        // An unregistered field type prints as "?", so the other fields of the record still show.
        out += m->name + ":" + (ft ? Dump(ref.type->Get(ref.ptr, *m), *ft) : "?");
    }
    return out + "}";
}

}  // namespace

std::string Dump(const std::any& value, const TypeDesc& type) {
    // Arrays come first because their elements need the element type; an empty one gives "[]",
    // which differs from the "null" of an absent record.
    if (type.IsArray()) {
        std::string out = "[";
        bool first = true;
        for (const std::any& item : type.items(value)) {
            if (!first) out += ",";
            first = false;
            out += Dump(item, *type.element);
        }
        return out + "]";
    }
    if (auto* s = Cast<std::string>(value)) return "\"" + *s + "\"";
    if (auto* i = Cast<int>(value)) return fmt::format("{}", *i);
    if (auto* f = Cast<float>(value)) return Number(*f);
    if (auto* b = Cast<bool>(value)) return *b ? "True" : "False";
    if (auto* c = Cast<platform::Color>(value)) {
        // Converted to byte channels first, so that each takes two hex digits; channels 255, 0, 0,
        // 255 give #FF0000FF, alpha last.
        auto c32 = platform::Color32::From(*c);
        return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c32.r, c32.g, c32.b, c32.a);
    }
    if (auto* v = Cast<platform::Vector2>(value)) return fmt::format("({},{})", Number(v->x), Number(v->y));
    if (auto* v = Cast<platform::Vector3>(value))
        return fmt::format("({},{},{})", Number(v->x), Number(v->y), Number(v->z));
    if (auto* v = Cast<platform::Vector4>(value))
        return fmt::format("({},{},{},{})", Number(v->x), Number(v->y), Number(v->z), Number(v->w));
    if (auto* r = Cast<platform::Rect>(value))
        return fmt::format("({},{},{},{})", Number(r->x), Number(r->y), Number(r->width), Number(r->height));
    // Reached only when no plain type matched. An empty reference means there is no object to
    // describe.
    ObjectRef ref = FieldRegistry::Get().RefOf(value);
    if (!ref) return "null";
    return DumpObject(ref);
}

// The object arrives as an untyped pointer, so the type passed in must really describe it. Both
// failure texts name the field, which makes a mistyped name visible in the comparison.
std::string DumpField(const void* object, const TypeDesc& type, const std::string& field) {
    const MemberDesc* m = type.FindField(field);
    if (!m) return "<no field " + field + ">";
    const TypeDesc* ft = FieldRegistry::Get().Find(m->valueType);
    if (!ft) return "<unregistered type of " + field + ">";
    return Dump(type.Get(object, *m), *ft);
}

}  // namespace data_tables_test
