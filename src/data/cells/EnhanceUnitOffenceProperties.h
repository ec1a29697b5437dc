#pragma once
// A change to a unit's attack statistics: a record of values and the operator ("+", "-", "*" or "/") that
// combines it field by field with the target. Applying it is units code.
#include <memory>

#include "core/Reflected.h"
#include "data/MyString.h"
#include "data/cells/UnitOffenceProperties.h"

struct JsonStruct;

class EnhanceUnitOffenceProperties {
public:
    REFLECTED(EnhanceUnitOffenceProperties);

    std::shared_ptr<UnitOffenceProperties> Property;
    MyStringPtr Operator;

    // [record in its own cell form, operator]; not an array: none.
    static std::shared_ptr<EnhanceUnitOffenceProperties> __Create(const JsonStruct& info);
    // Combines Property into the target by the operator; any other operator does nothing.
    void Calculate(UnitOffenceProperties& target) const;
};
