/*
 * Implements the integer config value with arithmetic that wraps at 32 bits. The in-place methods
 * and the free operators share Quotient and Remainder, and their callers deal with a divisor 0
 * beforehand. Sums, differences and products are computed in 64 bits and then narrowed by
 * MyInt::Wrap.
 */
#include "data/MyInt.h"

#include "core/FieldRegistry.h"
#include "platform/text/Format.h"

#include <limits>

#include "data/CellConvert.h"
#include "data/ConfigVal.h"
#include "data/DataError.h"
#include "data/JsonStruct.h"

namespace {
// Needs b != 0. Dividing the smallest int by -1 overflows, so that divisor is negated in 64 bits:
// -2147483648 / -1 wraps back to -2147483648, while -7 / 2 gives -3.
int Quotient(int a, int b) {
    if (b == -1) return MyInt::Wrap(-static_cast<long long>(a));
    return a / b;
}
int Remainder(int a, int b) {
    // The smallest int % -1 is undefined in C++, though the remainder by -1 is mathematically 0.
    return b == -1 ? 0 : a % b;
}
}  // namespace

void MyInt::Reflect(ClassBuilder<MyInt>& r) {
    r.Field("m_value", static_cast<int MyInt::*>(&MyInt::m_value));
    r.Create(&MyInt::__Create);
}
REGISTER_REFLECTED(MyInt);

std::string MyInt::ToString() const {
    return fmt::format("{}", Value());
}

// Reads Value and writes SetValue, both virtual: on a MyOpeInt the result lands in m_value, which
// its Value does not read.
void MyInt::Div(int another) {
    SetValue(another == 0 ? 0 : Quotient(Value(), another));
}

void MyInt::Mod(int another) {
    if (another != 0) SetValue(Remainder(Value(), another));
}

MyIntPtr MyInt::__Create(const JsonStruct& info) {
    auto plain = info.PlainText();
    // Holders of the same "V|" constant can share one object, so an in-place change through one
    // reaches the others.
    if (plain && plain->starts_with("V|")) return ConfigVal::Get<MyInt>(*plain);
    return std::make_shared<MyInt>(CellConvert::ToInt(info));
}

int MyInt::ToInt(const MyIntPtr& v) {
    if (!v) throw DataError("a missing MyInt has no value");
    return v->Value();
}

bool MyInt::OpGreater(const MyIntPtr& a, const MyIntPtr& b) {
    return my_value_detail::Compare(a, b, false, [](int x, int y) { return x > y; });
}
bool MyInt::OpLess(const MyIntPtr& a, const MyIntPtr& b) {
    return my_value_detail::Compare(a, b, false, [](int x, int y) { return x < y; });
}
bool MyInt::OpGreaterEqual(const MyIntPtr& a, const MyIntPtr& b) {
    return my_value_detail::Compare(a, b, true, [](int x, int y) { return x >= y; });
}
bool MyInt::OpLessEqual(const MyIntPtr& a, const MyIntPtr& b) {
    return my_value_detail::Compare(a, b, true, [](int x, int y) { return x <= y; });
}
bool MyInt::OpEqual(const MyIntPtr& a, const MyIntPtr& b) {
    return my_value_detail::Equal(a, b, [](const MyInt& v) { return v.Value() == 0; });
}

// 2147483647 + 1 wraps to -2147483648. As a + 0 returns a itself, changing that result in place
// changes a too.
MyIntPtr operator+(const MyIntPtr& a, const MyIntPtr& b) {
    return my_value_detail::Plus<MyInt>(
        a, b, [](int x, int y) { return MyInt::Wrap(static_cast<long long>(x) + y); });
}
MyIntPtr operator-(const MyIntPtr& a, const MyIntPtr& b) {
    return my_value_detail::Minus<MyInt>(
        a, b, [](int x, int y) { return MyInt::Wrap(static_cast<long long>(x) - y); });
}
MyIntPtr operator-(const MyIntPtr& a) {
    if (my_value_detail::IsZero(a)) return std::make_shared<MyInt>();
    return std::make_shared<MyInt>(MyInt::Wrap(-static_cast<long long>(a->Value())));
}
MyIntPtr operator*(const MyIntPtr& a, const MyIntPtr& b) {
    return my_value_detail::Either(a, b,
                                   [](int x, int y) { return MyInt::Wrap(static_cast<long long>(x) * y); });
}
// Quotient is safe from a divisor 0 here because Either returns a new 0 first.
MyIntPtr operator/(const MyIntPtr& a, const MyIntPtr& b) {
    return my_value_detail::Either(a, b, Quotient);
}
MyIntPtr operator%(const MyIntPtr& a, const MyIntPtr& b) {
    return my_value_detail::Either(a, b, Remainder);
}
