#pragma once
// A mutable integer config value, shared by reference: table cells, constants, unit and card
// properties and save records may all hold the same object.
#include <memory>
#include <string>

#include "core/Reflected.h"
#include "data/MyValue.h"

struct JsonStruct;
class MyInt;
using MyIntPtr = std::shared_ptr<MyInt>;

class MyInt : public MyValue<int> {
public:
    REFLECTED(MyInt);
    MyInt() = default;
    explicit MyInt(int value) : MyValue<int>(value) {}

    void SetValue(int value) override { m_value = value; }
    std::string ToString() const override;

    // In place, through Value: every holder of the object sees the change.
    void Add(int another) { SetValue(Wrap(static_cast<long long>(Value()) + another)); }
    void Sub(int another) { SetValue(Wrap(static_cast<long long>(Value()) - another)); }
    void Mul(int another) { SetValue(Wrap(static_cast<long long>(Value()) * another)); }
    // Truncated toward zero; a divisor 0 gives 0.
    void Div(int another);
    // Remainder with the dividend's sign; a divisor 0 leaves the value unchanged.
    void Mod(int another);
    void Add(const MyInt& another) { Add(another.Value()); }
    void Sub(const MyInt& another) { Sub(another.Value()); }
    void Mul(const MyInt& another) { Mul(another.Value()); }
    void Div(const MyInt& another) { Div(another.Value()); }
    void Mod(const MyInt& another) { Mod(another.Value()); }
    virtual void Inverse() { SetValue(Wrap(-static_cast<long long>(Value()))); }

    // A cell: a constant reference gives the constant's object (or a derived value over it), any
    // other cell a new value.
    static MyIntPtr __Create(const JsonStruct& info);
    static MyIntPtr From(int value) { return std::make_shared<MyInt>(value); }
    // The value of a present object (an error for a missing one).
    static int ToInt(const MyIntPtr& v);
    // An unset cell counts 0.
    static int ToIntOrZero(const MyIntPtr& v) { return v ? v->Value() : 0; }
    static float ToFloat(const MyIntPtr& v) { return static_cast<float>(ToInt(v)); }

    // Comparisons with the zero rules of the arithmetic operators (a missing operand counts as 0).
    static bool OpGreater(const MyIntPtr& a, const MyIntPtr& b);
    static bool OpLess(const MyIntPtr& a, const MyIntPtr& b);
    static bool OpGreaterEqual(const MyIntPtr& a, const MyIntPtr& b);
    static bool OpLessEqual(const MyIntPtr& a, const MyIntPtr& b);
    // Two missing values are equal; a missing one equals a value holding 0.
    static bool OpEqual(const MyIntPtr& a, const MyIntPtr& b);
    static bool OpNotEqual(const MyIntPtr& a, const MyIntPtr& b) { return !OpEqual(a, b); }

    // Integer arithmetic wraps around as 32-bit arithmetic does.
    static int Wrap(long long v) { return static_cast<int>(static_cast<unsigned int>(v)); }
};

// a + b: 0 + 0 gives a new 0; with one side zero the other operand object itself is returned.
MyIntPtr operator+(const MyIntPtr& a, const MyIntPtr& b);
// a - b: 0 - b gives a new -b; a - 0 gives a itself.
MyIntPtr operator-(const MyIntPtr& a, const MyIntPtr& b);
MyIntPtr operator-(const MyIntPtr& a);
// With either side zero these give a new 0 (so x / 0 and x % 0 are 0).
MyIntPtr operator*(const MyIntPtr& a, const MyIntPtr& b);
MyIntPtr operator/(const MyIntPtr& a, const MyIntPtr& b);
MyIntPtr operator%(const MyIntPtr& a, const MyIntPtr& b);
