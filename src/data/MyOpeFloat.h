#pragma once
// A float derived from another MyFloat through an operator string, evaluated on every read.
#include <memory>
#include <string>

#include "data/MyFloat.h"
#include "data/MyOpe.h"

class MyOpeFloat : public MyOpe<MyFloat> {
public:
    MY_OPE_KIND(MyOpeFloat, MyFloat);
    std::string ToString() const override;
    void Inverse() override { SetValue(-m_value); }
};
