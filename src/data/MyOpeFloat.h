#pragma once
// A float derived from another MyFloat through an operator string, evaluated on every read.
#include <memory>
#include <string>

#include "data/MyFloat.h"
#include "data/MyOpe.h"

class MyOpeFloat : public MyOpe<MyFloat> {
public:
    REFLECTED(MyOpeFloat);
    MyOpeFloat() : MyOpeFloat(nullptr) {}
    explicit MyOpeFloat(MyFloatPtr value, std::string ope = {})
        : MyOpe(std::move(ope)), MyFloatValue(OperandOrNew(std::move(value))) {}

    MyFloatPtr MyFloatValue;

    float Value() const override;
    std::string ToString() const override;
    void Inverse() override { SetValue(-m_value); }
};
