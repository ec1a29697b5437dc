#pragma once
// A mutable float config value, shared by reference like MyInt.
#include <memory>
#include <string>

#include "core/Reflected.h"
#include "data/MyInt.h"
#include "data/MyValue.h"

struct JsonStruct;
class MyFloat;
using MyFloatPtr = std::shared_ptr<MyFloat>;

class MyFloat : public MyValue<float> {
public:
    REFLECTED(MyFloat);
    MyFloat() = default;
    explicit MyFloat(float value) : MyValue<float>(value) {}

    void SetValue(float value) override { m_value = value; }
    // At most 7 significant digits, "en-US" style: 0.5, 0.3333333, 1E+10.
    std::string ToString() const override;

    void Add(float another) { SetValue(Value() + another); }
    void Sub(float another) { SetValue(Value() - another); }
    void Mul(float another) { SetValue(Value() * another); }
    // Float quotient: a divisor 0 gives an infinity (0 / 0 gives NaN).
    void Div(float another) { SetValue(Value() / another); }
    // Float remainder with the dividend's sign: a divisor 0 gives NaN.
    void Mod(float another);
    void Add(const MyFloat& another) { Add(another.Value()); }
    void Sub(const MyFloat& another) { Sub(another.Value()); }
    void Mul(const MyFloat& another) { Mul(another.Value()); }
    void Div(const MyFloat& another) { Div(another.Value()); }
    void Mod(const MyFloat& another) { Mod(another.Value()); }
    virtual void Inverse() { SetValue(-Value()); }

    // A new MyInt of Float2Int(Value): toward zero, with the float tolerance below the next integer.
    MyIntPtr ToInt() const;

    static MyFloatPtr __Create(const JsonStruct& info);
    static MyFloatPtr From(float value) { return std::make_shared<MyFloat>(value); }
    static float ToFloat(const MyFloatPtr& v);

    static bool OpGreater(const MyFloatPtr& a, const MyFloatPtr& b);
    static bool OpLess(const MyFloatPtr& a, const MyFloatPtr& b);
    static bool OpGreaterEqual(const MyFloatPtr& a, const MyFloatPtr& b);
    static bool OpLessEqual(const MyFloatPtr& a, const MyFloatPtr& b);
    // Exact equality; a missing value equals one holding 0.
    static bool OpEqual(const MyFloatPtr& a, const MyFloatPtr& b);
    static bool OpNotEqual(const MyFloatPtr& a, const MyFloatPtr& b) { return !OpEqual(a, b); }
};

MyFloatPtr operator+(const MyFloatPtr& a, const MyFloatPtr& b);
MyFloatPtr operator-(const MyFloatPtr& a, const MyFloatPtr& b);
MyFloatPtr operator-(const MyFloatPtr& a);
// With either side zero these give a new 0 (1 / 0 is 0 here, unlike the in-place Div).
MyFloatPtr operator*(const MyFloatPtr& a, const MyFloatPtr& b);
MyFloatPtr operator/(const MyFloatPtr& a, const MyFloatPtr& b);
MyFloatPtr operator%(const MyFloatPtr& a, const MyFloatPtr& b);
