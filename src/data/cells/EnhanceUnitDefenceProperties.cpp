/*
 * Reads a change to a unit's defence values as a pair, leaving the nested record to its own reader
 * and keeping the operator as text.
 */
#include "data/cells/EnhanceUnitDefenceProperties.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"
#include "data/CellReadContext.h"

void EnhanceUnitDefenceProperties::Reflect(ClassBuilder<EnhanceUnitDefenceProperties>& r) {
    REFLECT_FIELDS(r, Property, Operator);
    r.Create(&EnhanceUnitDefenceProperties::__Create);
}
REGISTER_REFLECTED(EnhanceUnitDefenceProperties);

std::shared_ptr<EnhanceUnitDefenceProperties> EnhanceUnitDefenceProperties::__Create(const JsonStruct& info) {
    if (!CellReadContext::IsArrayOrReport(info)) return nullptr;
    auto enhance = std::make_shared<EnhanceUnitDefenceProperties>();
    enhance->Property = UnitDefenceProperties::__Create(info[0]);
    // The operator is not checked against the known ones here, so a misspelt one is stored like
    // any other text.
    enhance->Operator = MyString::__Create(info[1]);
    return enhance;
}
