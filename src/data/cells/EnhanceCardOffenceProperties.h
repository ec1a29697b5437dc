#pragma once
// A change to a card object's damage bonuses: a record of values and the operator ("+", "-", "*" or "/") that
// combines it field by field with the target. Applying it belongs with the units code.
#include <memory>

#include "core/Reflected.h"
#include "data/MyString.h"
#include "data/cells/CardOffenceProperties.h"

struct JsonStruct;

class EnhanceCardOffenceProperties {
public:
    REFLECTED(EnhanceCardOffenceProperties);

    std::shared_ptr<CardOffenceProperties> Property;
    MyStringPtr Operator;

    // [record in its own cell form, operator]; not an array: none.
    static std::shared_ptr<EnhanceCardOffenceProperties> __Create(const JsonStruct& info);
    // Combines each field of Property into `target` by the operator; another operator does nothing.
    void Calculate(CardOffenceProperties& target) const;
};
