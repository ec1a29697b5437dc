#pragma once
// A truth value derived from another MyBool: negated when the operator is exactly "!".
#include <memory>
#include <string>

#include "data/MyBool.h"
#include "data/MyOpe.h"

class MyOpeBool : public MyOpe<MyBool> {
public:
    MY_OPE_KIND(MyOpeBool, MyBool);
    std::string ToString() const override { return Value() ? "True" : "False"; }
    void Inverse() override { SetValue(!m_value); }
};
