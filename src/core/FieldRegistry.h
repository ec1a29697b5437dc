#pragma once
// Members by name: the registry through which table columns, markup member paths, Util::GetValue
// and the table editor find fields, properties and methods of record and row classes.
//
// Registering a class (usually in its .cpp; the header only declares the hook):
//
//     class ItemConfigCard : public ItemConfigBase {
//     public:
//         REFLECTED(ItemConfigCard);                  // declares static Reflect(ClassBuilder&)
//         std::shared_ptr<MyInt> Cost;
//         std::vector<std::shared_ptr<MyString>> Tags;
//         int GetCost(int extra) const;
//     };
//     void ItemConfigCard::Reflect(ClassBuilder<ItemConfigCard>& r) {
//         r.Base<ItemConfigBase>();                   // inherited fields come after own ones
//         REFLECT_FIELDS(r, Cost, Tags);              // declared order = argument order
//         r.Method("GetCost", &ItemConfigCard::GetCost);
//         r.Field("Secret", &ItemConfigCard::Secret).NotReadable();  // not reachable from data
//         r.Create(&ItemConfigCard::__Create);        // creation from a cell, one or two arguments
//     }
//
// A class with Reflect is registered the first time the registry meets it: through Of<T>(), as the
// base of another class, as the type of a registered member, or at start-up with
// REGISTER_REFLECTED(T) in its .cpp (linked whenever the class has an out-of-line member such as a
// virtual destructor, so objects met only through a base pointer still show their own members).
// Lookups by name (Find("...")) see only classes registered so far.
//
// Values are std::any holding exactly the member's C++ type (a field `std::shared_ptr<MyInt>` reads
// and writes an any holding std::shared_ptr<MyInt>). The type name of a value type is "int",
// "float", "bool", "string", "double", "long", a class name ("MyInt", "Color"), or an element type
// name followed by "[]" for std::vector; pointers, shared pointers and weak handles are named after
// what they point to. Convert() turns a value into another registered type; the data layer installs
// the full cell conversion with SetConverter, until then scalars and texts convert among themselves.
#include <any>
#include <cstring>
#include <cstddef>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "core/Reflected.h"
#include "platform/engine/Object.h"

// Registers T when the program starts; put it beside Reflect in the class's .cpp so that classes
// only ever met through a base pointer are still found by their run-time type.
#define REGISTER_REFLECTED(T) \
    [[maybe_unused]] static const bool FR_registered_##T = (::FieldRegistry::Get().Of<T>(), true)

// Raised for a value of the wrong type, a missing conversion, or too few method arguments.
class ReflectionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class MemberKind { Field, Property, Method };

// A live object with the descriptor of its run-time type.
struct ObjectRef {
    void* ptr = nullptr;
    const TypeDesc* type = nullptr;
    explicit operator bool() const { return ptr && type; }
    // The object seen as T (an own or base class); nullptr when it is none of these.
    template <class T>
    T* As() const;
};

struct MemberDesc {
    std::string name;
    MemberKind kind = MemberKind::Field;
    std::string typeName;  // type of the value (fields, properties) or of the result (methods)
    std::type_index valueType = typeid(void);
    int order = 0;         // declared position among the members of its own class
    bool readable = true;  // reachable from data paths and text markup
    const TypeDesc* owner = nullptr;
    std::function<std::any(const void*)> get;                             // fields and properties
    std::function<void(void*, const std::any&)> set;                      // fields, properties with setter
    std::vector<std::string> paramTypes;                                  // methods
    std::function<std::any(void*, const std::vector<std::any>&)> invoke;  // methods

    bool IsField() const { return kind == MemberKind::Field; }
};

// What the registry knows of one type: a record class with members, a scalar, or an array.
class TypeDesc {
public:
    std::string name;
    std::type_index type = typeid(void);    // the class or scalar itself
    std::type_index holder = typeid(void);  // what a value of this type is held as in an any
    bool isClass = false;

    // Class types.
    const TypeDesc* base = nullptr;
    std::vector<MemberDesc> members;   // own members in declared order
    std::function<void*()> newObject;  // default constructor; empty when abstract
    std::function<void(void*)> deleteObject;
    std::function<std::shared_ptr<void>()> newHeld;     // a default instance in its holder form
    std::function<std::any(const JsonStruct&)> create;  // __Create(cell)
    std::function<std::any(const JsonStruct&, const std::string&)> createWithId;  // __Create(cell, id)
    std::function<std::string(const void*)> toText;  // the object's own text form

    // Array types (std::vector<E>).
    const TypeDesc* element = nullptr;
    std::function<std::any(std::vector<std::any>&&)> makeArray;  // elements in element holder form
    std::function<std::vector<std::any>(const std::any&)> items;

    bool IsArray() const { return element != nullptr; }
    bool IsA(const TypeDesc* other) const;
    // Moves a pointer to an object of this type to the given base (or itself); nullptr otherwise.
    void* Upcast(void* obj, const TypeDesc* to) const;

    // Fields in order: own first, then those of the base class, and so on up.
    std::vector<const MemberDesc*> Fields() const;
    std::vector<const MemberDesc*> AllMembers() const;
    // Search order of a name: fields, then properties, then methods, each from this class upward.
    const MemberDesc* FindMember(std::string_view name, bool readableOnly = false) const;
    const MemberDesc* FindField(std::string_view name) const;

    // Reads or writes a member of obj (a pointer to an object of this type).
    std::any Get(const void* obj, const MemberDesc& m) const;
    void Set(void* obj, const MemberDesc& m, const std::any& value) const;
    std::any Invoke(void* obj, const MemberDesc& m, const std::vector<std::any>& args) const;

    // A new default instance, owned as the given base.
    template <class B>
    std::unique_ptr<B> New() const;
    template <class B>
    std::shared_ptr<B> NewShared() const;

private:
    friend class FieldRegistry;
    template <class T>
    friend class ClassBuilder;
    std::function<void*(void*)> m_toBase;
    std::type_index m_baseType = typeid(void);
};

class FieldRegistry {
public:
    using Converter =
        std::function<std::any(const std::any& value, const TypeDesc& to, const std::string& id)>;

    static FieldRegistry& Get();

    const TypeDesc* Find(std::string_view name) const;
    const TypeDesc* Find(std::type_index type) const;
    // Registers T on first use (with its Reflect hook when it has one).
    template <class T>
    const TypeDesc* Of();
    // Registration without a Reflect hook in the class.
    template <class T>
    const TypeDesc* Register(const std::function<void(ClassBuilder<T>&)>& reflect);
    std::vector<const TypeDesc*> Classes() const;

    // The object a value holds (by pointer, shared pointer, weak handle or by value), typed by its
    // run-time class when that class is registered; empty for values that hold no registered object.
    ObjectRef RefOf(const std::any& value) const;
    template <class T>
    ObjectRef RefOf(T* obj);

    // A value converted to the given type: unchanged when it already has it, else through the
    // installed converter.
    std::any Convert(const std::any& value, const TypeDesc& to, const std::string& id = "") const;
    template <class T>
    T ConvertTo(const std::any& value) const;
    void SetConverter(Converter converter) { m_converter = std::move(converter); }
    // The conversion used until the data layer installs its own: numbers, bools and texts.
    static std::any BuiltinConvert(const std::any& value, const TypeDesc& to, const std::string& id);
    // The text form of a value: texts as they are, numbers in invariant notation, objects by their
    // registered text form; empty when there is none.
    std::string TextOf(const std::any& value) const;

    template <class T>
    static std::string TypeNameOf();

private:
    FieldRegistry();
    template <class T>
    friend class ClassBuilder;
    TypeDesc* Add(std::unique_ptr<TypeDesc> desc);
    // Reference makers are plain functions so that each registered type adds no function wrappers.
    using RefMaker = ObjectRef (*)(const std::any&, const TypeDesc*);
    void Alias(std::type_index holder, TypeDesc* desc, RefMaker ref);
    template <class T>
    TypeDesc* Scalar();

public:
    // The descriptor of a value type as a member holds it (F may be a pointer, shared pointer,
    // weak handle or vector); registers what it meets.
    template <class F>
    const TypeDesc* ValueDesc();

private:
    std::vector<std::unique_ptr<TypeDesc>> m_types;
    std::map<std::string, TypeDesc*, std::less<>> m_byName;
    std::map<std::type_index, TypeDesc*> m_byType;
    std::map<std::type_index, std::pair<RefMaker, const TypeDesc*>> m_refOf;
    Converter m_converter;
};

// --- implementation details -------------------------------------------------------------------

namespace reflection_detail {
template <class T>
constexpr std::string_view RawName() {
    std::string_view p = __PRETTY_FUNCTION__;
    auto start = p.find("T = ");
    if (start == std::string_view::npos) return "?";
    start += 4;
    auto end = p.find_first_of(";]", start);
    return p.substr(start, end - start);
}
template <class T>
struct Traits {
    using Pointee = void;
    static constexpr int kind = 0;  // 0 value, 1 raw pointer, 2 shared pointer, 3 weak handle, 4 vector
};
template <class T>
struct Traits<T*> {
    using Pointee = T;
    static constexpr int kind = 1;
};
template <class T>
struct Traits<std::shared_ptr<T>> {
    using Pointee = T;
    static constexpr int kind = 2;
};
template <class T>
struct Traits<platform::Weak<T>> {
    using Pointee = T;
    static constexpr int kind = 3;
};
template <class T, class A>
struct Traits<std::vector<T, A>> {
    using Pointee = T;
    static constexpr int kind = 4;
};
template <class T>
concept HasReflect = requires(ClassBuilder<T>& b) {
    T::Reflect(b);
};
template <class T>
concept HasToString = requires(const T& t) {
    { t.ToString() } -> std::convertible_to<std::string>;
};
std::string CleanName(std::string_view raw);
const TypeDesc* FindExact(std::type_index type);
// A reference typed by the object's run-time class when that class is registered.
template <class T>
ObjectRef MakeRef(T* obj, const TypeDesc* staticType) {
    if (!obj) return {};
    if constexpr (std::is_polymorphic_v<T>) {
        if (std::type_index(typeid(*obj)) != std::type_index(typeid(T)))
            if (const TypeDesc* d = FindExact(typeid(*obj))) return {dynamic_cast<void*>(obj), d};
    }
    return {const_cast<std::remove_cv_t<T>*>(obj), staticType};
}
}  // namespace reflection_detail

template <class T>
std::string FieldRegistry::TypeNameOf() {
    using U = std::remove_cv_t<T>;
    using Tr = reflection_detail::Traits<U>;
    if constexpr (Tr::kind == 4) {
        return TypeNameOf<typename Tr::Pointee>() + "[]";
    } else if constexpr (Tr::kind != 0) {
        return TypeNameOf<std::remove_cv_t<typename Tr::Pointee>>();
    } else if constexpr (std::is_same_v<U, std::string>) {
        return "string";
    } else if constexpr (std::is_same_v<U, bool>) {
        return "bool";
    } else if constexpr (std::is_same_v<U, int>) {
        return "int";
    } else if constexpr (std::is_same_v<U, float>) {
        return "float";
    } else if constexpr (std::is_same_v<U, double>) {
        return "double";
    } else if constexpr (std::is_same_v<U, long long> || std::is_same_v<U, long>) {
        return "long";
    } else if constexpr (std::is_same_v<U, std::any>) {
        return "object";
    } else {
        return reflection_detail::CleanName(reflection_detail::RawName<U>());
    }
}

template <class T>
TypeDesc* FieldRegistry::Scalar() {
    if (auto it = m_byType.find(typeid(T)); it != m_byType.end()) return it->second;
    auto d = std::make_unique<TypeDesc>();
    d->name = TypeNameOf<T>();
    d->type = typeid(T);
    d->holder = typeid(T);
    if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, std::any>) {
        // Value records (colours, vectors) are still classes; a Reflect hook may add members later.
        d->isClass = true;
        if constexpr (std::is_default_constructible_v<T> && std::is_copy_constructible_v<T>) {
            d->newObject = +[] { return static_cast<void*>(new T()); };
            d->deleteObject = +[](void* p) { delete static_cast<T*>(p); };
        }
        if constexpr (reflection_detail::HasToString<T>)
            d->toText = +[](const void* p) { return std::string(static_cast<const T*>(p)->ToString()); };
    }
    TypeDesc* raw = Add(std::move(d));
    if constexpr (std::is_class_v<T> && !std::is_same_v<T, std::string> && !std::is_same_v<T, std::any>) {
        Alias(typeid(T), raw, +[](const std::any& a, const TypeDesc* d) {
            return ObjectRef{const_cast<T*>(std::any_cast<T>(&a)), d};
        });
    }
    return raw;
}

namespace reflection_detail {
// A data member of some class with its member pointer erased.
struct FieldSlot {
    void* (*locate)(void* obj, const FieldSlot& slot) = nullptr;
    alignas(std::max_align_t) unsigned char member[2 * sizeof(void*)];
};
template <class F>
F Take(const std::any& v, const std::string& member) {
    if (auto* p = std::any_cast<F>(&v)) return *p;
    const TypeDesc* to = FieldRegistry::Get().template ValueDesc<F>();
    std::any c = FieldRegistry::Get().Convert(v, *to);
    if (auto* p = std::any_cast<F>(&c)) return *p;
    throw ReflectionError("value for '" + member + "' is not a " + to->name);
}
template <class F>
void BindField(MemberDesc& m, const FieldSlot& slot) {
    m.get = [slot](const void* obj) {
        return std::any(*static_cast<const F*>(slot.locate(const_cast<void*>(obj), slot)));
    };
    m.set = [slot, name = m.name](void* obj, const std::any& v) {
        *static_cast<F*>(slot.locate(obj, slot)) = Take<F>(v, name);
    };
}
}  // namespace reflection_detail

// Sets up T as a class: its holder forms, base, members and creation operations.
template <class T>
class ClassBuilder {
public:
    using Class = T;

    explicit ClassBuilder(TypeDesc* desc) : m_desc(desc) {}

    template <class B>
    ClassBuilder& Base() {
        static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>);
        m_desc->base = FieldRegistry::Get().Of<B>();
        m_desc->m_baseType = typeid(B);
        m_desc->m_toBase = +[](void* p) { return static_cast<void*>(static_cast<B*>(static_cast<T*>(p))); };
        return *this;
    }

    // The accessors depend on the field's type only, not on T: a row class registers hundreds of
    // fields, and accessors per class and field type multiplied the compiler's work for no gain.
    template <class F>
    [[gnu::noinline]] ClassBuilder& Field(std::string name, F T::*member) {
        MemberDesc& m = AddMember(std::move(name), MemberKind::Field, FieldRegistry::Get().ValueDesc<F>());
        m.valueType = typeid(F);
        reflection_detail::FieldSlot slot{};
        static_assert(sizeof(member) <= sizeof(slot.member));
        std::memcpy(slot.member, &member, sizeof(member));
        slot.locate = &LocateField<F>;
        reflection_detail::BindField<F>(m, slot);
        return *this;
    }

    // A read-only property, or one with a setter.
    template <class G>
    ClassBuilder& Property(std::string name, G getter) {
        using R = std::decay_t<std::invoke_result_t<G, const T&>>;
        MemberDesc& m = AddMember(std::move(name), MemberKind::Property, FieldRegistry::Get().ValueDesc<R>());
        m.valueType = typeid(R);
        m.get = [getter](const void* obj) {
            return std::any(R(std::invoke(getter, *static_cast<const T*>(obj))));
        };
        return *this;
    }
    template <class G, class S>
    ClassBuilder& Property(std::string name, G getter, S setter) {
        using R = std::decay_t<std::invoke_result_t<G, const T&>>;
        Property(std::move(name), getter);
        MemberDesc& m = m_desc->members.back();
        m.set = [setter, name = m.name](void* obj, const std::any& v) {
            std::invoke(setter, *static_cast<T*>(obj), Take<R>(v, name));
        };
        return *this;
    }

    template <class R, class... A>
    ClassBuilder& Method(std::string name, R (T::*fn)(A...)) {
        return AddMethod<R, A...>(std::move(name), [fn](void* obj, auto&&... a) -> decltype(auto) {
            return (static_cast<T*>(obj)->*fn)(std::forward<decltype(a)>(a)...);
        });
    }
    template <class R, class... A>
    ClassBuilder& Method(std::string name, R (T::*fn)(A...) const) {
        return AddMethod<R, A...>(std::move(name), [fn](void* obj, auto&&... a) -> decltype(auto) {
            return (static_cast<const T*>(obj)->*fn)(std::forward<decltype(a)>(a)...);
        });
    }

    // Creation from a parsed cell; R is the form the type is held in (usually std::shared_ptr<T>).
    template <class R>
    ClassBuilder& Create(R (*fn)(const JsonStruct&)) {
        SetHolder<R>();
        m_desc->create = [fn](const JsonStruct& cell) { return std::any(fn(cell)); };
        return *this;
    }
    template <class R>
    ClassBuilder& Create(R (*fn)(const JsonStruct&, const std::string&)) {
        SetHolder<R>();
        m_desc->createWithId = [fn](const JsonStruct& cell, const std::string& id) {
            return std::any(fn(cell, id));
        };
        return *this;
    }
    // The text form of an object (a config value's current value as text).
    ClassBuilder& Text(std::function<std::string(const T&)> fn) {
        m_desc->toText = [fn = std::move(fn)](const void* p) { return fn(*static_cast<const T*>(p)); };
        return *this;
    }
    // The member added last is not reachable from data paths and markup.
    ClassBuilder& NotReadable() {
        if (!m_desc->members.empty()) m_desc->members.back().readable = false;
        return *this;
    }

    const TypeDesc* Desc() const { return m_desc; }

private:
    template <class F>
    static F Take(const std::any& v, const std::string& member) {
        return reflection_detail::Take<F>(v, member);
    }
    // Where a field of type F sits in an object of T; the member pointer comes erased in `slot`.
    template <class F>
    static void* LocateField(void* obj, const reflection_detail::FieldSlot& slot) {
        F T::*member;
        std::memcpy(&member, slot.member, sizeof(member));
        return &(static_cast<T*>(obj)->*member);
    }
    template <class R>
    void SetHolder() {
        using Tr = reflection_detail::Traits<R>;
        static_assert(std::is_same_v<R, T> || std::is_same_v<std::remove_cv_t<typename Tr::Pointee>, T>,
                      "a creation operation returns the type itself, a pointer or a shared pointer to it");
        m_desc->holder = typeid(R);
    }
    MemberDesc& AddMember(std::string name, MemberKind kind, const TypeDesc* type) {
        MemberDesc m;
        m.name = std::move(name);
        m.kind = kind;
        m.typeName = type ? type->name : "void";
        m.order = static_cast<int>(m_desc->members.size());
        m.owner = m_desc;
        m_desc->members.push_back(std::move(m));
        return m_desc->members.back();
    }
    template <class R, class... A, class Call>
    ClassBuilder& AddMethod(std::string name, Call call) {
        using RV = std::decay_t<R>;
        const TypeDesc* rt = nullptr;
        if constexpr (!std::is_void_v<R>) rt = FieldRegistry::Get().ValueDesc<RV>();
        MemberDesc& m = AddMember(std::move(name), MemberKind::Method, rt);
        if constexpr (!std::is_void_v<R>) m.valueType = typeid(RV);
        m.paramTypes = {FieldRegistry::Get().ValueDesc<std::decay_t<A>>()->name...};
        m.invoke = [call, name = m.name](void* obj, const std::vector<std::any>& args) -> std::any {
            if (args.size() < sizeof...(A))
                throw ReflectionError("method '" + name + "' takes " + std::to_string(sizeof...(A)) +
                                      " arguments, " + std::to_string(args.size()) + " given");
            return InvokeWith<R, A...>(call, obj, args, std::index_sequence_for<A...>{}, name);
        };
        return *this;
    }
    template <class R, class... A, class Call, std::size_t... I>
    static std::any InvokeWith(Call& call, void* obj, const std::vector<std::any>& args,
                               std::index_sequence<I...>, const std::string& name) {
        if constexpr (std::is_void_v<R>) {
            call(obj, Take<std::decay_t<A>>(args[I], name)...);
            return {};
        } else {
            return std::any(std::decay_t<R>(call(obj, Take<std::decay_t<A>>(args[I], name)...)));
        }
    }

    TypeDesc* m_desc;
};

template <class T>
const TypeDesc* FieldRegistry::Of() {
    if (auto it = m_byType.find(typeid(T)); it != m_byType.end()) return it->second;
    if constexpr (!std::is_class_v<T> || std::is_same_v<T, std::string>) {
        return Scalar<T>();
    } else {
        TypeDesc* d = Scalar<T>();
        Alias(typeid(T*), d, +[](const std::any& a, const TypeDesc* t) {
            return reflection_detail::MakeRef(std::any_cast<T*>(a), t);
        });
        Alias(typeid(const T*), d, +[](const std::any& a, const TypeDesc* t) {
            return reflection_detail::MakeRef(const_cast<T*>(std::any_cast<const T*>(a)), t);
        });
        Alias(typeid(std::shared_ptr<T>), d, +[](const std::any& a, const TypeDesc* t) {
            return reflection_detail::MakeRef(std::any_cast<const std::shared_ptr<T>&>(a).get(), t);
        });
        if constexpr (std::is_base_of_v<platform::Object, T>) {
            Alias(typeid(platform::Weak<T>), d, +[](const std::any& a, const TypeDesc* t) {
                return reflection_detail::MakeRef(std::any_cast<const platform::Weak<T>&>(a).Get(), t);
            });
        }
        if constexpr (std::is_abstract_v<T> || !std::is_default_constructible_v<T>) {
            d->newObject = nullptr;
            d->deleteObject = +[](void* p) { delete static_cast<T*>(p); };
        } else {
            d->newObject = +[] { return static_cast<void*>(new T()); };
            d->deleteObject = +[](void* p) { delete static_cast<T*>(p); };
            d->newHeld = +[] { return std::static_pointer_cast<void>(std::make_shared<T>()); };
        }
        if constexpr (reflection_detail::HasReflect<T>) {
            ClassBuilder<T> b(d);
            T::Reflect(b);
        }
        return d;
    }
}

template <class T>
const TypeDesc* FieldRegistry::Register(const std::function<void(ClassBuilder<T>&)>& reflect) {
    const TypeDesc* d = Of<T>();
    ClassBuilder<T> b(const_cast<TypeDesc*>(d));
    reflect(b);
    return d;
}

template <class F>
const TypeDesc* FieldRegistry::ValueDesc() {
    using Tr = reflection_detail::Traits<F>;
    if constexpr (Tr::kind == 4) {
        using E = typename Tr::Pointee;
        if (auto it = m_byType.find(typeid(F)); it != m_byType.end()) return it->second;
        const TypeDesc* e = ValueDesc<E>();
        auto d = std::make_unique<TypeDesc>();
        d->name = TypeNameOf<F>();
        d->type = typeid(F);
        d->holder = typeid(F);
        d->element = e;
        d->makeArray = +[](std::vector<std::any>&& items) {
            F out;
            out.reserve(items.size());
            for (auto& a : items) {
                if (!a.has_value()) {
                    out.push_back(E{});
                    continue;
                }
                auto* p = std::any_cast<E>(&a);
                if (!p) throw ReflectionError("array element is not a " + FieldRegistry::TypeNameOf<E>());
                out.push_back(*p);
            }
            return std::any(std::move(out));
        };
        d->items = +[](const std::any& a) {
            std::vector<std::any> out;
            if (auto* v = std::any_cast<F>(&a))
                for (auto& x : *v) out.emplace_back(x);
            return out;
        };
        return Add(std::move(d));
    } else if constexpr (Tr::kind != 0) {
        using P = std::remove_cv_t<typename Tr::Pointee>;
        TypeDesc* d = const_cast<TypeDesc*>(Of<P>());
        // The first holder form seen (a field, a creation result) is how cells of the type are held.
        if (d->holder == std::type_index(typeid(P)) && !std::is_same_v<F, P*>) d->holder = typeid(F);
        return d;
    } else {
        return Of<F>();
    }
}

template <class T>
ObjectRef FieldRegistry::RefOf(T* obj) {
    return reflection_detail::MakeRef(obj, Of<T>());
}

template <class T>
T FieldRegistry::ConvertTo(const std::any& value) const {
    if (auto* p = std::any_cast<T>(&value)) return *p;
    const TypeDesc* to = const_cast<FieldRegistry*>(this)->ValueDesc<T>();
    std::any c = Convert(value, *to);
    if (auto* p = std::any_cast<T>(&c)) return *p;
    // A registered object asked for as a pointer to one of its classes.
    if constexpr (reflection_detail::Traits<T>::kind == 1) {
        using P = std::remove_cv_t<typename reflection_detail::Traits<T>::Pointee>;
        if (ObjectRef r = RefOf(value))
            if (P* p = r.As<P>()) return p;
    }
    throw ReflectionError("cannot convert to " + to->name);
}

template <class T>
T* ObjectRef::As() const {
    if (!ptr || !type) return nullptr;
    const TypeDesc* want = FieldRegistry::Get().Find(typeid(T));
    if (!want) return nullptr;
    return static_cast<T*>(type->Upcast(ptr, want));
}

template <class B>
std::unique_ptr<B> TypeDesc::New() const {
    if (!newObject) return nullptr;
    void* p = newObject();
    const TypeDesc* want = FieldRegistry::Get().Find(typeid(B));
    void* b = want ? Upcast(p, want) : nullptr;
    if (!b) {
        deleteObject(p);
        return nullptr;
    }
    return std::unique_ptr<B>(static_cast<B*>(b));
}

template <class B>
std::shared_ptr<B> TypeDesc::NewShared() const {
    if (!newObject) return nullptr;
    void* p = newObject();
    const TypeDesc* want = FieldRegistry::Get().Find(typeid(B));
    void* b = want ? Upcast(p, want) : nullptr;
    if (!b) {
        deleteObject(p);
        return nullptr;
    }
    auto del = deleteObject;
    return std::shared_ptr<B>(static_cast<B*>(b), [del, p](B*) { del(p); });
}

// REFLECT_FIELDS(builder, A, B, C) registers the fields A, B and C of the builder's class in order
// (up to 1024 names per call).
#define FR_PARENS ()
#define FR_EXPAND(...) FR_EXPAND5(FR_EXPAND5(FR_EXPAND5(FR_EXPAND5(__VA_ARGS__))))
#define FR_EXPAND5(...) FR_EXPAND4(FR_EXPAND4(FR_EXPAND4(FR_EXPAND4(__VA_ARGS__))))
#define FR_EXPAND4(...) FR_EXPAND3(FR_EXPAND3(FR_EXPAND3(FR_EXPAND3(__VA_ARGS__))))
#define FR_EXPAND3(...) FR_EXPAND2(FR_EXPAND2(FR_EXPAND2(FR_EXPAND2(__VA_ARGS__))))
#define FR_EXPAND2(...) FR_EXPAND1(FR_EXPAND1(FR_EXPAND1(FR_EXPAND1(__VA_ARGS__))))
#define FR_EXPAND1(...) __VA_ARGS__
#define FR_FIELD_ONE(b, m) b.Field(#m, &std::remove_reference_t<decltype(b)>::Class::m);
#define FR_FOR_EACH_HELPER(b, m, ...) \
    FR_FIELD_ONE(b, m) __VA_OPT__(FR_FOR_EACH_AGAIN FR_PARENS(b, __VA_ARGS__))
#define FR_FOR_EACH_AGAIN() FR_FOR_EACH_HELPER
#define REFLECT_FIELDS(b, ...) __VA_OPT__(FR_EXPAND(FR_FOR_EACH_HELPER(b, __VA_ARGS__)))
