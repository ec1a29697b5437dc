/*
 * Registers the fields that all table rows share for reflection.
 */
#include "data/ItemConfigBase.h"

#include "core/FieldRegistry.h"

void ItemConfigBase::Reflect(ClassBuilder<ItemConfigBase>& r) {
    REFLECT_FIELDS(r, ID, __UnknownFields, Name, Desc, Quote);
}
REGISTER_REFLECTED(ItemConfigBase);
