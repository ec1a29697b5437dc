#pragma once
// A truth value derived from another MyBool: negated when the operator is exactly "!".
#include <memory>
#include <string>

#include "data/MyBool.h"

class MyOpeBool : public MyBool {
public:
    REFLECTED(MyOpeBool);
    MyOpeBool() : MyBoolValue(std::make_shared<MyBool>()) {}
    explicit MyOpeBool(MyBoolPtr value, std::string ope = {})
        : MyBoolValue(value ? std::move(value) : std::make_shared<MyBool>()), Ope(std::move(ope)) {}

    MyBoolPtr MyBoolValue;
    std::string Ope;

    bool IsOpe() const override { return true; }
    bool Value() const override;
    void SetValue(bool value) override { m_value = value; }
    std::string ToString() const override { return Value() ? "True" : "False"; }
    void Inverse() override { SetValue(!m_value); }
};
