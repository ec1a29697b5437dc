#pragma once
// An integer derived from another MyInt through an operator string, evaluated on every read; writes
// go to a value that nothing reads.
#include <memory>
#include <string>

#include "data/MyInt.h"
#include "data/MyOpe.h"

class MyOpeInt : public MyOpe<MyInt> {
public:
    REFLECTED(MyOpeInt);
    MyOpeInt() : MyOpeInt(nullptr) {}
    explicit MyOpeInt(MyIntPtr value, std::string ope = {})
        : MyOpe(std::move(ope)), MyIntValue(OperandOrNew(std::move(value))) {}

    MyIntPtr MyIntValue;

    // n + the integer delta of Ope on n, n being MyIntValue's value now.
    int Value() const override;
    std::string ToString() const override;
    void Inverse() override { SetValue(-m_value); }
};
