/*
 * Reads a change to a side's bonuses as a pair: a nested record, handed to that record's own
 * reader, and an operator text.
 */
#include "data/cells/EnhancePlayerOffenceProperties.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"
#include "data/CellReadContext.h"

void EnhancePlayerOffenceProperties::Reflect(ClassBuilder<EnhancePlayerOffenceProperties>& r) {
    REFLECT_FIELDS(r, Property, Operator);
    r.Create(&EnhancePlayerOffenceProperties::__Create);
}
REGISTER_REFLECTED(EnhancePlayerOffenceProperties);

std::shared_ptr<EnhancePlayerOffenceProperties> EnhancePlayerOffenceProperties::__Create(
    const JsonStruct& info) {
    if (!CellReadContext::IsArrayOrReport(info)) return nullptr;
    auto enhance = std::make_shared<EnhancePlayerOffenceProperties>();
    // That reader returns null for a non-array element, so a setting can exist with no Property,
    // and users of it must check.
    enhance->Property = PlayerOffenceProperties::__Create(info[0]);
    enhance->Operator = MyString::__Create(info[1]);
    return enhance;
}
