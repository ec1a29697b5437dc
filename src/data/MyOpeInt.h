#pragma once
// An integer derived from another MyInt through an operator string, evaluated on every read; writes
// go to a value that nothing reads.
#include <memory>
#include <string>

#include "data/MyInt.h"

class MyOpeInt : public MyInt {
public:
    REFLECTED(MyOpeInt);
    MyOpeInt() : MyIntValue(std::make_shared<MyInt>()) {}
    explicit MyOpeInt(MyIntPtr value, std::string ope = {})
        : MyIntValue(value ? std::move(value) : std::make_shared<MyInt>()), Ope(std::move(ope)) {}

    MyIntPtr MyIntValue;
    std::string Ope;

    bool IsOpe() const override { return true; }
    // n + the integer delta of Ope on n, n being MyIntValue's value now.
    int Value() const override;
    void SetValue(int value) override { m_value = value; }
    std::string ToString() const override;
    void Inverse() override { SetValue(-m_value); }
};
