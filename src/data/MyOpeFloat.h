#pragma once
// A float derived from another MyFloat through an operator string, evaluated on every read.
#include <memory>
#include <string>

#include "data/MyFloat.h"

class MyOpeFloat : public MyFloat {
public:
    REFLECTED(MyOpeFloat);
    MyOpeFloat() : MyFloatValue(std::make_shared<MyFloat>()) {}
    explicit MyOpeFloat(MyFloatPtr value, std::string ope = {})
        : MyFloatValue(value ? std::move(value) : std::make_shared<MyFloat>()), Ope(std::move(ope)) {}

    MyFloatPtr MyFloatValue;
    std::string Ope;

    bool IsOpe() const override { return true; }
    float Value() const override;
    void SetValue(float value) override { m_value = value; }
    std::string ToString() const override;
    void Inverse() override { SetValue(-m_value); }
};
