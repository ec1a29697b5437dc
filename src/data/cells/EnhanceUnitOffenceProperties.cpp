/*
 * Reads a change to a unit's attack values as a pair, with element 0 parsed by the nested record's
 * reader and element 1 kept as the operator text.
 */
#include "data/cells/EnhanceUnitOffenceProperties.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"
#include "data/CellReadContext.h"

void EnhanceUnitOffenceProperties::Reflect(ClassBuilder<EnhanceUnitOffenceProperties>& r) {
    REFLECT_FIELDS(r, Property, Operator);
    r.Create(&EnhanceUnitOffenceProperties::__Create);
}
REGISTER_REFLECTED(EnhanceUnitOffenceProperties);

std::shared_ptr<EnhanceUnitOffenceProperties> EnhanceUnitOffenceProperties::__Create(const JsonStruct& info) {
    // The outer cell must be an array itself; a bare record without the enclosing pair is not
    // recognised by its shape.
    if (!CellReadContext::IsArrayOrReport(info)) return nullptr;
    auto enhance = std::make_shared<EnhanceUnitOffenceProperties>();
    enhance->Property = UnitOffenceProperties::__Create(info[0]);
    enhance->Operator = MyString::__Create(info[1]);
    return enhance;
}
