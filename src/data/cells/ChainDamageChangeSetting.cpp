/*
 * Reads a filter id and four change texts for chain damage from one positional cell. The amounts
 * stay as text because they carry operators, so nothing is calculated here.
 */
#include "data/cells/ChainDamageChangeSetting.h"

#include "core/FieldRegistry.h"
#include "data/JsonStruct.h"
#include "data/CellReadContext.h"

void ChainDamageChangeSetting::Reflect(ClassBuilder<ChainDamageChangeSetting>& r) {
    REFLECT_FIELDS(r, FilterID, ExtraDamage, ExtraFactor, OnceExtraDamage, OnceExtraFactor);
    r.Create(&ChainDamageChangeSetting::__Create);
}
REGISTER_REFLECTED(ChainDamageChangeSetting);

std::shared_ptr<ChainDamageChangeSetting> ChainDamageChangeSetting::__Create(const JsonStruct& info) {
    // Callers must accept null: a cell that fails the array check produces no setting at all, not
    // one with empty texts.
    if (!CellReadContext::IsArrayOrReport(info)) return nullptr;
    auto setting = std::make_shared<ChainDamageChangeSetting>();
    setting->FilterID = MyString::__Create(info[0]);
    setting->ExtraDamage = MyString::__Create(info[1]);
    setting->ExtraFactor = MyString::__Create(info[2]);
    setting->OnceExtraDamage = MyString::__Create(info[3]);
    setting->OnceExtraFactor = MyString::__Create(info[4]);
    return setting;
}
