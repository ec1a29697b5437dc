/*
 * Turns a type-erased value into text by trying the plain types first and handing the rest to the
 * field registry as an object. Arrays and records recurse through CellText, so nested values
 * follow the same rules at every depth. FieldText enters the same path from a field name, and its
 * own failures come back as bracketed text that a comparison will show.
 */
#include "support/CellText.h"

#include <fmt/format.h>

#include <vector>

#include "core/FieldRegistry.h"
#include "data/AudioPath.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/TernaryBool.h"
#include "data/TranslatedString.h"
#include "data/VideoPath.h"
#include "platform/engine/Math.h"

namespace testing_support {
namespace {

// The shortest digits that read back to the same float: 0.2f gives "0.2" and 1.0f gives "1", with
// no trailing ".0".
std::string Num(float f) {
    return fmt::format("{}", f);
}

// Null unless the value holds exactly T, with no conversion between types, so callers can try one
// type after another.
template <class T>
const T* As(const std::any& v) {
    return std::any_cast<T>(&v);
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "," : "") + parts[i];
    return out;
}

// The wrapper types are tried before the field walk, so a MyInt holding 7 reads "7" and not as a
// record in braces.
std::string ObjectText(const ObjectRef& ref) {
    if (auto* v = ref.As<MyInt>()) return fmt::format("{}", v->Value());
    if (auto* v = ref.As<MyFloat>()) return Num(v->Value());
    if (auto* v = ref.As<MyBool>()) return v->Value() ? "True" : "False";
    if (auto* v = ref.As<MyString>()) return "\"" + v->Value() + "\"";
    if (auto* v = ref.As<TranslatedString>()) return "T:" + v->Category + "|" + v->TString;
    if (auto* v = ref.As<ImagePath>()) return "I:" + v->RelativePath;
    if (auto* v = ref.As<AudioPath>()) return "A:" + v->RelativePath;
    if (auto* v = ref.As<VideoPath>()) return "V:" + v->RelativePath;
    if (auto* v = ref.As<TernaryBool>()) {
        // Three states: an unset value must stay distinct from one set to false.
        auto b = v->TBool();
        return b ? (*b ? "TB:True" : "TB:False") : "TB:unset";
    }
    std::vector<std::string> parts;
    for (const MemberDesc* m : ref.type->Fields()) {
        const TypeDesc* ft = FieldRegistry::Get().Find(m->valueType);
        // A field whose type the registry does not know reads "?" and the rest of the record is
        // still written.
        parts.push_back(m->name + ":" + (ft ? CellText(ref.type->Get(ref.ptr, *m), *ft) : "?"));
    }
    return "{" + Joined(parts) + "}";
}

}  // namespace

std::string CellText(const std::any& value, const TypeDesc& type) {
    if (type.IsArray()) {
        std::vector<std::string> parts;
        // The element's own type is passed down, so an array of arrays reads "[[a],[b]]".
        for (const std::any& item : type.items(value)) parts.push_back(CellText(item, *type.element));
        return "[" + Joined(parts) + "]";
    }
    if (auto* s = As<std::string>(value)) return "\"" + *s + "\"";
    if (auto* i = As<int>(value)) return fmt::format("{}", *i);
    if (auto* f = As<float>(value)) return Num(*f);
    if (auto* b = As<bool>(value)) return *b ? "True" : "False";
    if (auto* c = As<platform::Color>(value)) {
        auto c32 = platform::Color32::From(*c);
        return fmt::format("#{:02X}{:02X}{:02X}{:02X}", c32.r, c32.g, c32.b, c32.a);
    }
    if (auto* v = As<platform::Vector2>(value)) return fmt::format("({},{})", Num(v->x), Num(v->y));
    if (auto* v = As<platform::Vector3>(value))
        return fmt::format("({},{},{})", Num(v->x), Num(v->y), Num(v->z));
    if (auto* v = As<platform::Vector4>(value))
        return fmt::format("({},{},{},{})", Num(v->x), Num(v->y), Num(v->z), Num(v->w));
    if (auto* r = As<platform::Rect>(value))
        return fmt::format("({},{},{},{})", Num(r->x), Num(r->y), Num(r->width), Num(r->height));
    // Reached only when no plain type matched; an empty reference is how an absent record becomes
    // "null".
    ObjectRef ref = FieldRegistry::Get().RefOf(value);
    return ref ? ObjectText(ref) : "null";
}

std::string FieldText(const void* object, const TypeDesc& type, const std::string& field) {
    const MemberDesc* m = type.FindField(field);
    if (!m) return "<no field " + field + ">";
    const TypeDesc* ft = FieldRegistry::Get().Find(m->valueType);
    if (!ft) return "<unregistered type of " + field + ">";
    return CellText(type.Get(object, *m), *ft);
}

}  // namespace testing_support
