#pragma once
// A text derived from another MyString through an operator: a numeric text is computed on, any other
// text gets the operator's text after its first character appended ("+def" appends "def").
#include <memory>
#include <string>

#include "data/MyString.h"

class MyOpeString : public MyString {
public:
    REFLECTED(MyOpeString);
    MyOpeString() : MyStringValue(std::make_shared<MyString>()) {}
    explicit MyOpeString(MyStringPtr value, std::string ope = {})
        : MyStringValue(value ? std::move(value) : std::make_shared<MyString>()), Ope(std::move(ope)) {}

    MyStringPtr MyStringValue;
    std::string Ope;

    bool IsOpe() const override { return true; }
    // Raises DataError for an empty operator over a text that is not a number.
    std::string Value() const override;
    void SetValue(std::string value) override { m_value = std::move(value); }
    std::string ToString() const override { return Value(); }
};
