/*
 * Adds the constant's value fields to those reflected by its base row.
 */
#include "data/ItemConfigVal.h"

#include "core/FieldRegistry.h"

void ItemConfigVal::Reflect(ClassBuilder<ItemConfigVal>& r) {
    r.Base<ItemConfigBase>();
    REFLECT_FIELDS(r, Int, Float, Bool, String, Value);
}
REGISTER_REFLECTED(ItemConfigVal);
