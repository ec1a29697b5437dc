#pragma once
// An integer derived from another MyInt through an operator string, evaluated on every read: n + the
// integer delta of Ope on n, n being MyIntValue's value now. Writes go to a value that nothing reads.
#include <memory>
#include <string>

#include "data/MyInt.h"
#include "data/MyOpe.h"

class MyOpeInt : public MyOpe<MyInt> {
public:
    MY_OPE_KIND(MyOpeInt, MyInt);
    std::string ToString() const override;
    void Inverse() override { SetValue(-m_value); }
};
