#pragma once
// The common base of the config values: one stored value, read and written through a virtual Value
// so that the derived kinds (MyOpeInt and the others) compute theirs on every read. Config values are
// shared by reference (std::shared_ptr): every cell naming the same constant holds the same object.
#include <any>
#include <memory>
#include <string>

// Lets code handle any config value without knowing its type (the table editor does).
class IMyValue {
public:
    virtual ~IMyValue() = default;
    virtual bool IsOpe() const = 0;
    // The current value as an untyped value: the number, truth value or text.
    virtual std::any ValueObject() const = 0;
};

template <class T>
class MyValue : public IMyValue {
public:
    using ValueType = T;

    MyValue() = default;
    explicit MyValue(T value) : m_value(std::move(value)) {}

    bool IsOpe() const override { return false; }
    std::any ValueObject() const override { return std::any(Value()); }
    virtual T Value() const { return m_value; }
    virtual void SetValue(T value) = 0;
    virtual std::string ToString() const = 0;

    // Identity: two distinct objects holding the same value are not Equals.
    bool Equals(const MyValue* other) const { return other == this; }

protected:
    // The one stored member (saved as "m_value").
    T m_value{};
};

namespace my_value_detail {
// The operator rules shared by MyInt and MyFloat. "Zero" is a missing operand or one whose Value is
// 0; each test reads Value again, so a derived operand is evaluated afresh by every test.
template <class V>
bool IsZero(const std::shared_ptr<V>& v) {
    return !v || v->Value() == 0;
}
template <class V>
std::shared_ptr<V> Plus(const std::shared_ptr<V>& a, const std::shared_ptr<V>& b,
                        typename V::ValueType (*add)(typename V::ValueType, typename V::ValueType)) {
    if (IsZero(a) && IsZero(b)) return std::make_shared<V>();
    if (IsZero(a)) return b;
    if (IsZero(b)) return a;
    return std::make_shared<V>(add(a->Value(), b->Value()));
}
template <class V>
std::shared_ptr<V> Minus(const std::shared_ptr<V>& a, const std::shared_ptr<V>& b,
                         typename V::ValueType (*sub)(typename V::ValueType, typename V::ValueType)) {
    if (IsZero(a) && IsZero(b)) return std::make_shared<V>();
    if (IsZero(a)) return std::make_shared<V>(sub(0, b->Value()));
    if (IsZero(b)) return a;
    return std::make_shared<V>(sub(a->Value(), b->Value()));
}
template <class V, class Op>
std::shared_ptr<V> Either(const std::shared_ptr<V>& a, const std::shared_ptr<V>& b, Op op) {
    if (IsZero(a) || IsZero(b)) return std::make_shared<V>();
    return std::make_shared<V>(op(a->Value(), b->Value()));
}
template <class V, class Cmp>
bool Compare(const std::shared_ptr<V>& a, const std::shared_ptr<V>& b, bool bothZero, Cmp cmp) {
    using T = typename V::ValueType;
    if (IsZero(a) && IsZero(b)) return bothZero;
    if (IsZero(a)) return cmp(T{}, b->Value());
    if (IsZero(b)) return cmp(a->Value(), T{});
    return cmp(a->Value(), b->Value());
}
// A missing value equals the type's empty value; two missing ones are equal.
template <class V, class IsEmpty>
bool Equal(const std::shared_ptr<V>& a, const std::shared_ptr<V>& b, IsEmpty isEmpty) {
    if (!a && !b) return true;
    if (!a) return isEmpty(*b);
    if (!b) return isEmpty(*a);
    return a->Value() == b->Value();
}
}  // namespace my_value_detail

// The value of a cell that may be missing; a missing one reads as `fallback` (0, false or "" unless
// given).
template <class P>
auto ValueOr(const P& cell, typename P::element_type::ValueType fallback = {}) ->
    typename P::element_type::ValueType {
    return cell ? cell->Value() : fallback;
}
