#include "data/cells/EnhanceCardOffenceProperties.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"

void EnhanceCardOffenceProperties::Reflect(ClassBuilder<EnhanceCardOffenceProperties>& r) {
    REFLECT_FIELDS(r, Property, Operator);
    r.Create(&EnhanceCardOffenceProperties::__Create);
}
REGISTER_REFLECTED(EnhanceCardOffenceProperties);

std::shared_ptr<EnhanceCardOffenceProperties> EnhanceCardOffenceProperties::__Create(const JsonStruct& info) {
    if (!info.IsArray()) return nullptr;
    auto enhance = std::make_shared<EnhanceCardOffenceProperties>();
    enhance->Property = CardOffenceProperties::__Create(info[0]);
    enhance->Operator = MyString::__Create(info[1]);
    return enhance;
}
