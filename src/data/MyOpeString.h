#pragma once
// A text derived from another MyString through an operator: a numeric text is computed on, any other
// text gets the operator's text after its first character appended ("+def" appends "def"). Reading
// raises DataError for an empty operator over a text that is not a number.
#include <memory>
#include <string>

#include "data/MyString.h"
#include "data/MyOpe.h"

class MyOpeString : public MyOpe<MyString> {
public:
    MY_OPE_KIND(MyOpeString, MyString);
    std::string ToString() const override { return Value(); }
};
