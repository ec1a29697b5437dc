#pragma once
// A mutable truth config value, shared by reference like MyInt.
#include <memory>
#include <string>

#include "core/Reflected.h"
#include "data/MyValue.h"

struct JsonStruct;
class MyBool;
using MyBoolPtr = std::shared_ptr<MyBool>;

class MyBool : public MyValue<bool> {
public:
    REFLECTED(MyBool);
    MyBool() = default;
    explicit MyBool(bool value) : MyValue<bool>(value) {}

    void SetValue(bool value) override { m_value = value; }
    // "True" or "False".
    std::string ToString() const override { return Value() ? "True" : "False"; }
    virtual void Inverse() { SetValue(!Value()); }

    static MyBoolPtr __Create(const JsonStruct& info);
    static MyBoolPtr From(bool value) { return std::make_shared<MyBool>(value); }
    static bool ToBool(const MyBoolPtr& v);
    // Present and true: how a row's optional flag reads.
    static bool IsTrue(const MyBoolPtr& v) { return v && ToBool(v); }
    // !a (the operand must be present).
    static bool Not(const MyBoolPtr& a) { return !ToBool(a); }
    // A missing value equals one holding false.
    static bool OpEqual(const MyBoolPtr& a, const MyBoolPtr& b);
    static bool OpNotEqual(const MyBoolPtr& a, const MyBoolPtr& b) { return !OpEqual(a, b); }
};
