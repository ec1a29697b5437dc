/*
 * Implements the float config value: creation from a cell, text and integer conversion, comparison
 * and arithmetic. The methods read through Value and write through SetValue, so a derived kind can
 * compute what is read, while the free operators leave the operands' values alone and pass the
 * zero and missing cases to my_value_detail.
 */
#include "data/MyFloat.h"

#include <cmath>

#include "core/FieldRegistry.h"
#include "data/CellConvert.h"
#include "data/ConfigVal.h"
#include "data/DataError.h"
#include "data/JsonStruct.h"

void MyFloat::Reflect(ClassBuilder<MyFloat>& r) {
    // m_value is inherited, so the cast turns the base class's member pointer into one of MyFloat.
    r.Field("m_value", static_cast<float MyFloat::*>(&MyFloat::m_value));
    r.Create(&MyFloat::__Create);
}
REGISTER_REFLECTED(MyFloat);

std::string MyFloat::ToString() const {
    return CellConvert::FormatFloat(Value());
}

void MyFloat::Mod(float another) {
    SetValue(std::fmod(Value(), another));
}

MyIntPtr MyFloat::ToInt() const {
    return std::make_shared<MyInt>(CellConvert::Float2Int(Value()));
}

MyFloatPtr MyFloat::__Create(const JsonStruct& info) {
    auto plain = info.PlainText();
    // The prefix is tested before conversion because a constant reference is not a number.
    if (plain && plain->starts_with("V|")) return ConfigVal::Get<MyFloat>(*plain);
    return std::make_shared<MyFloat>(CellConvert::ToFloat(info));
}

float MyFloat::ToFloat(const MyFloatPtr& v) {
    if (!v) throw DataError("a missing MyFloat has no value");
    return v->Value();
}

// The flag passed to Compare matches the answer for 0 against 0: false for the strict comparisons,
// true for those that admit equality.
bool MyFloat::OpGreater(const MyFloatPtr& a, const MyFloatPtr& b) {
    return my_value_detail::Compare(a, b, false, [](float x, float y) { return x > y; });
}
bool MyFloat::OpLess(const MyFloatPtr& a, const MyFloatPtr& b) {
    return my_value_detail::Compare(a, b, false, [](float x, float y) { return x < y; });
}
bool MyFloat::OpGreaterEqual(const MyFloatPtr& a, const MyFloatPtr& b) {
    return my_value_detail::Compare(a, b, true, [](float x, float y) { return x >= y; });
}
bool MyFloat::OpLessEqual(const MyFloatPtr& a, const MyFloatPtr& b) {
    return my_value_detail::Compare(a, b, true, [](float x, float y) { return x <= y; });
}
bool MyFloat::OpEqual(const MyFloatPtr& a, const MyFloatPtr& b) {
    return my_value_detail::Equal(a, b, [](const MyFloat& v) { return v.Value() == 0; });
}

MyFloatPtr operator+(const MyFloatPtr& a, const MyFloatPtr& b) {
    return my_value_detail::Plus<MyFloat>(a, b, [](float x, float y) { return x + y; });
}
MyFloatPtr operator-(const MyFloatPtr& a, const MyFloatPtr& b) {
    return my_value_detail::Minus<MyFloat>(a, b, [](float x, float y) { return x - y; });
}
MyFloatPtr operator-(const MyFloatPtr& a) {
    // Zero gets a fresh default value, which avoids a negative zero, and a missing operand is not
    // dereferenced below.
    if (my_value_detail::IsZero(a)) return std::make_shared<MyFloat>();
    return std::make_shared<MyFloat>(-a->Value());
}
MyFloatPtr operator*(const MyFloatPtr& a, const MyFloatPtr& b) {
    return my_value_detail::Either(a, b, [](float x, float y) { return x * y; });
}
// Either answers the zero cases itself, so the lambda does not meet a divisor 0.
MyFloatPtr operator/(const MyFloatPtr& a, const MyFloatPtr& b) {
    return my_value_detail::Either(a, b, [](float x, float y) { return x / y; });
}
// The result takes the dividend's sign: -7.5 % 2 gives -1.5.
MyFloatPtr operator%(const MyFloatPtr& a, const MyFloatPtr& b) {
    return my_value_detail::Either(a, b, [](float x, float y) { return std::fmod(x, y); });
}
