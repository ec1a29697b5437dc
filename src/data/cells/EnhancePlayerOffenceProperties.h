#pragma once
// A change to a side's damage bonuses: a record of values and the operator ("+", "-", "*" or "/") that
// combines it field by field with the target. Applying it is units code.
#include <memory>

#include "core/Reflected.h"
#include "data/MyString.h"
#include "data/cells/PlayerOffenceProperties.h"

struct JsonStruct;

class EnhancePlayerOffenceProperties {
public:
    REFLECTED(EnhancePlayerOffenceProperties);

    std::shared_ptr<PlayerOffenceProperties> Property;
    MyStringPtr Operator;

    // [record in its own cell form, operator]; not an array: none.
    static std::shared_ptr<EnhancePlayerOffenceProperties> __Create(const JsonStruct& info);
    // Combines Property into the target by the operator; any other operator does nothing.
    void Calculate(PlayerOffenceProperties& target) const;
};
