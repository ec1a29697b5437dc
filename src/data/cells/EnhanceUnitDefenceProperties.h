#pragma once
// A change to a unit's defence statistics: a record of values and the operator ("+", "-", "*" or "/") that
// combines it field by field with the target. Applying it is units code.
#include <memory>

#include "core/Reflected.h"
#include "data/MyString.h"
#include "data/cells/UnitDefenceProperties.h"

struct JsonStruct;

class EnhanceUnitDefenceProperties {
public:
    REFLECTED(EnhanceUnitDefenceProperties);

    std::shared_ptr<UnitDefenceProperties> Property;
    MyStringPtr Operator;

    // [record in its own cell form, operator]; not an array: none.
    static std::shared_ptr<EnhanceUnitDefenceProperties> __Create(const JsonStruct& info);
    // Combines Property into the target by the operator; any other operator does nothing.
    void Calculate(UnitDefenceProperties& target) const;
};
