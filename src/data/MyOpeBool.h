#pragma once
// A truth value derived from another MyBool: negated when the operator is exactly "!".
#include <memory>
#include <string>

#include "data/MyBool.h"
#include "data/MyOpe.h"

class MyOpeBool : public MyOpe<MyBool> {
public:
    REFLECTED(MyOpeBool);
    MyOpeBool() : MyOpeBool(nullptr) {}
    explicit MyOpeBool(MyBoolPtr value, std::string ope = {})
        : MyOpe(std::move(ope)), MyBoolValue(OperandOrNew(std::move(value))) {}

    MyBoolPtr MyBoolValue;

    bool Value() const override;
    std::string ToString() const override { return Value() ? "True" : "False"; }
    void Inverse() override { SetValue(!m_value); }
};
