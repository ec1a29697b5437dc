#pragma once
// A text derived from another MyString through an operator: a numeric text is computed on, any other
// text gets the operator's text after its first character appended ("+def" appends "def").
#include <memory>
#include <string>

#include "data/MyString.h"
#include "data/MyOpe.h"

class MyOpeString : public MyOpe<MyString> {
public:
    REFLECTED(MyOpeString);
    MyOpeString() : MyOpeString(nullptr) {}
    explicit MyOpeString(MyStringPtr value, std::string ope = {})
        : MyOpe(std::move(ope)), MyStringValue(OperandOrNew(std::move(value))) {}

    MyStringPtr MyStringValue;

    // Raises DataError for an empty operator over a text that is not a number.
    std::string Value() const override;
    std::string ToString() const override { return Value(); }
};
