/*
 * Stores the descriptors of registered types and uses them to reach members and convert values at
 * run time. The templates in the header build descriptors and pass them to Add and Alias, which
 * fill the maps that Find and RefOf read. TypeDesc then walks the base chain to find a member and
 * moves the object pointer to the member's own class before calling its accessor. Values travel as
 * std::any, which matches exact types, so Convert and TextOf bridge between types. The maps and
 * the FindField index are shared without a lock, so calls must not overlap across threads.
 */
#include "core/FieldRegistry.h"

#include "platform/text/Format.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>
#include <unordered_map>

namespace reflection_detail {
// Removes each listed text wherever it occurs, so "struct platform::Vector3" becomes "Vector3".
// Other namespaces stay part of the name.
std::string CleanName(std::string_view raw) {
    std::string s(raw);
    for (std::string_view drop :
         {"class ", "struct ", "platform::", "(anonymous namespace)::", "{anonymous}::"}) {
        for (size_t at = s.find(drop); at != std::string::npos; at = s.find(drop)) s.erase(at, drop.size());
    }
    return s;
}
// Lets the MakeRef template look up an object's run-time class. On null, MakeRef falls back to the
// static type.
const TypeDesc* FindExact(std::type_index type) {
    return FieldRegistry::Get().Find(type);
}
}  // namespace reflection_detail

// --- TypeDesc ---------------------------------------------------------------------------------

bool TypeDesc::IsA(const TypeDesc* other) const {
    // Descriptors are compared by address. A class counts as itself, and a null other gives false.
    for (const TypeDesc* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

// Climbs one base at a time, because a base part may sit at a different address than the whole
// object. For C derived from B derived from A, reaching A applies C's step and then B's. A null
// object or a target outside the chain gives null.
void* TypeDesc::Upcast(void* obj, const TypeDesc* to) const {
    const TypeDesc* t = this;
    while (obj && t) {
        if (t == to) return obj;
        if (!t->base || !t->m_toBase) return nullptr;
        obj = t->m_toBase(obj);
        t = t->base;
    }
    return nullptr;
}

std::vector<const MemberDesc*> TypeDesc::Fields() const {
    std::vector<const MemberDesc*> out;
    for (const TypeDesc* t = this; t; t = t->base)
        for (auto& m : t->members)
            if (m.IsField()) out.push_back(&m);
    return out;
}

std::vector<const MemberDesc*> TypeDesc::AllMembers() const {
    std::vector<const MemberDesc*> out;
    for (const TypeDesc* t = this; t; t = t->base)
        for (auto& m : t->members) out.push_back(&m);
    return out;
}

const MemberDesc* TypeDesc::FindMember(std::string_view name, bool readableOnly) const {
    // Kind is the outer loop, so a field of a distant base wins over a property or method of the
    // same name in this class. With readableOnly an unreadable member is passed over and the
    // search goes on.
    for (MemberKind kind : {MemberKind::Field, MemberKind::Property, MemberKind::Method})
        for (const TypeDesc* t = this; t; t = t->base)
            for (auto& m : t->members)
                if (m.kind == kind && m.name == name && (!readableOnly || m.readable)) return &m;
    return nullptr;
}

namespace {
// The fields of a class by name, the nearest class's first: table loads and checks look a column up
// for every cell. An index is remade when the member lists it was made from change.
struct FieldIndex {
    std::uintptr_t madeFrom = 0;
    // The keys are views of the names inside the member lists, so they are valid just as long as
    // those lists stay unchanged.
    std::unordered_map<std::string_view, const MemberDesc*> byName;
};

// Mixes the address and size of each member list along the chain, so an added member shows even
// when the vector does not move. Lists at 1000 with 3 members and at 2000 with 2 give 1003 * 31 +
// 2002 = 33095; a fourth own member makes it 33126.
std::uintptr_t MemberListsOf(const TypeDesc* type) {
    std::uintptr_t mark = 0;
    for (const TypeDesc* t = type; t; t = t->base)
        mark = mark * 31 + reinterpret_cast<std::uintptr_t>(t->members.data()) + t->members.size();
    return mark;
}
}  // namespace

const MemberDesc* TypeDesc::FindField(std::string_view name) const {
    static std::unordered_map<const TypeDesc*, FieldIndex> indexes;
    FieldIndex& index = indexes[this];
    // A class without fields has an empty index and is walked again on each call.
    if (std::uintptr_t mark = MemberListsOf(this); index.madeFrom != mark || index.byName.empty()) {
        index.byName.clear();
        // The walk starts at this class and emplace keeps the first entry, so a derived field
        // hides a base field of the same name.
        for (const TypeDesc* t = this; t; t = t->base)
            for (auto& m : t->members)
                if (m.IsField()) index.byName.emplace(m.name, &m);
        index.madeFrom = mark;
    }
    auto found = index.byName.find(name);
    return found == index.byName.end() ? nullptr : found->second;
}

std::any TypeDesc::Get(const void* obj, const MemberDesc& m) const {
    if (!m.get) throw ReflectionError("'" + m.name + "' of " + name + " cannot be read");
    void* own = Upcast(const_cast<void*>(obj), m.owner);
    if (!own) throw ReflectionError("'" + m.name + "' is not a member of " + name);
    return m.get(own);
}

// A property without a setter raises the first error. The setter itself converts a value of
// another type and throws when that fails.
void TypeDesc::Set(void* obj, const MemberDesc& m, const std::any& value) const {
    if (!m.set) throw ReflectionError("'" + m.name + "' of " + name + " cannot be written");
    void* own = Upcast(obj, m.owner);
    if (!own) throw ReflectionError("'" + m.name + "' is not a member of " + name);
    m.set(own, value);
}

// The bound call throws on too few arguments, ignores surplus ones and converts each to its
// parameter type. A void method returns an empty any.
std::any TypeDesc::Invoke(void* obj, const MemberDesc& m, const std::vector<std::any>& args) const {
    if (!m.invoke) throw ReflectionError("'" + m.name + "' of " + name + " is not a method");
    void* own = Upcast(obj, m.owner);
    if (!own) throw ReflectionError("'" + m.name + "' is not a member of " + name);
    return m.invoke(own, args);
}

// --- FieldRegistry ----------------------------------------------------------------------------

FieldRegistry& FieldRegistry::Get() {
    // The registry lives as long as the process: taking its thousands of descriptors apart at exit
    // cost every run, and nothing needs them gone.
    static FieldRegistry* registry = new FieldRegistry();
    return *registry;
}

// Scalars are registered up front so that names such as "int" resolve before any class is met.
// Scalar works on this object's own maps; calling Get() here would re-enter the static that is
// still being initialised.
FieldRegistry::FieldRegistry() {
    Scalar<bool>();
    Scalar<int>();
    Scalar<float>();
    Scalar<double>();
    Scalar<long long>();
    Scalar<std::string>();
    Scalar<std::any>();
}

// m_types owns the descriptor and the maps borrow it. Its address stays fixed as the vector grows,
// since the vector holds pointers.
TypeDesc* FieldRegistry::Add(std::unique_ptr<TypeDesc> desc) {
    TypeDesc* raw = desc.get();
    m_types.push_back(std::move(desc));
    m_byType[raw->type] = raw;
    m_byName.emplace(raw->name, raw);  // the first type of a name keeps it
    return raw;
}

// The reference maker is replaced on a repeated call, while an existing type entry is kept.
void FieldRegistry::Alias(std::type_index holder, TypeDesc* desc, RefMaker ref) {
    m_refOf[holder] = {ref, desc};
    m_byType.emplace(holder, desc);
}

const TypeDesc* FieldRegistry::Find(std::string_view name) const {
    auto it = m_byName.find(name);
    return it == m_byName.end() ? nullptr : it->second;
}

const TypeDesc* FieldRegistry::Find(std::type_index type) const {
    auto it = m_byType.find(type);
    return it == m_byType.end() ? nullptr : it->second;
}

std::vector<const TypeDesc*> FieldRegistry::Classes() const {
    std::vector<const TypeDesc*> out;
    for (auto& t : m_types)
        if (t->isClass) out.push_back(t.get());
    return out;
}

// The form the value is held in selects the reference maker. An object held by value is referenced
// inside the any itself, so the reference must not outlive that any.
ObjectRef FieldRegistry::RefOf(const std::any& value) const {
    if (!value.has_value()) return {};
    auto it = m_refOf.find(value.type());
    if (it == m_refOf.end()) return {};
    return it->second.first(value, it->second.second);
}

std::any FieldRegistry::Convert(const std::any& value, const TypeDesc& to, const std::string& id) const {
    // Either form passes unchanged, so a type held by shared pointer may still come back as a
    // plain object; callers cast the result again.
    if (value.has_value() && (value.type() == to.holder || value.type() == to.type)) return value;
    if (to.type == typeid(std::any)) return value;
    // An installed converter replaces the built-in one entirely, so it also receives empty values
    // and plain scalars.
    if (m_converter) return m_converter(value, to, id);
    return BuiltinConvert(value, to, id);
}

namespace {
// The casts matter because std::isspace is undefined for negative char values.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::optional<double> Number(const std::any& v) {
    if (auto* p = std::any_cast<int>(&v)) return *p;
    if (auto* p = std::any_cast<float>(&v)) return *p;
    if (auto* p = std::any_cast<double>(&v)) return *p;
    if (auto* p = std::any_cast<long long>(&v)) return static_cast<double>(*p);
    if (auto* p = std::any_cast<bool>(&v)) return *p ? 1.0 : 0.0;
    return std::nullopt;
}

std::optional<std::string> TextValue(const std::any& v) {
    if (auto* p = std::any_cast<std::string>(&v)) return *p;
    if (auto* p = std::any_cast<const char*>(&v)) return std::string(*p ? *p : "");
    if (auto* p = std::any_cast<std::string_view>(&v)) return std::string(*p);
    return std::nullopt;
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    // The sizes are compared first because std::equal reads as many characters from b as a has.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}
}  // namespace

// Numbers and numeric texts pass through a double and are then cast to the target. The text " 42 "
// becomes 42 as an int, but "2.7" is refused for an int, whereas the double 2.7 is cut to 2. Empty
// text counts as 0 for numbers and is an error for a bool.
std::any FieldRegistry::BuiltinConvert(const std::any& value, const TypeDesc& to, const std::string&) {
    if (!value.has_value()) throw ReflectionError("no value to convert to " + to.name);
    const std::type_index t = to.type;
    if (t == typeid(std::string)) return Get().TextOf(value);
    std::optional<double> num = Number(value);
    if (!num) {
        auto text = TextValue(value);
        if (!text) throw ReflectionError("cannot convert a value to " + to.name);
        std::string_view s = Trim(*text);
        if (t == typeid(bool)) {
            if (EqualsNoCase(s, "true")) return true;
            if (EqualsNoCase(s, "false")) return false;
            throw ReflectionError("'" + *text + "' is not a bool");
        }
        if (s.empty()) {
            num = 0.0;
        } else if (t == typeid(int) || t == typeid(long long)) {
            // std::from_chars accepts no leading plus sign.
            if (s.front() == '+') s.remove_prefix(1);
            long long v = 0;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            // The end check refuses trailing characters, as in "12a"; the error code covers
            // missing digits and overflow.
            if (ec != std::errc{} || end != s.data() + s.size())
                throw ReflectionError("'" + *text + "' is not an integer");
            num = static_cast<double>(v);
        } else {
            if (s.front() == '+') s.remove_prefix(1);
            double v = 0;
            auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
            if (ec != std::errc{} || end != s.data() + s.size())
                throw ReflectionError("'" + *text + "' is not a number");
            num = v;
        }
    }
    if (t == typeid(bool)) return *num != 0.0;
    if (t == typeid(int)) return static_cast<int>(std::trunc(*num));
    if (t == typeid(long long)) return static_cast<long long>(std::trunc(*num));
    if (t == typeid(float)) return static_cast<float>(*num);
    if (t == typeid(double)) return *num;
    throw ReflectionError("no conversion to " + to.name + " is installed");
}

std::string FieldRegistry::TextOf(const std::any& value) const {
    if (!value.has_value()) return {};
    if (auto text = TextValue(value)) return *text;
    if (auto* p = std::any_cast<bool>(&value)) return *p ? "True" : "False";
    if (auto* p = std::any_cast<int>(&value)) return fmt::format("{}", *p);
    if (auto* p = std::any_cast<long long>(&value)) return fmt::format("{}", *p);
    if (auto* p = std::any_cast<float>(&value)) return fmt::format("{}", *p);
    if (auto* p = std::any_cast<double>(&value)) return fmt::format("{}", *p);
    if (ObjectRef r = RefOf(value)) {
        // The nearest class with a text form wins. The pointer is moved to that class because its
        // function casts to it; without any text form the class name is used.
        for (const TypeDesc* t = r.type; t; t = t->base)
            if (t->toText) return t->toText(r.type->Upcast(r.ptr, t));
        return r.type->name;
    }
    return {};
}
