/*
 * Lists the sample row's columns for reflection, base class included, and registers the row and
 * two tables using it.
 */
#include "SampleTables.h"

#include "core/FieldRegistry.h"

void ItemConfigSample::Reflect(ClassBuilder<ItemConfigSample>& r) {
    r.Base<ItemConfigBase>();
    REFLECT_FIELDS(r, Cost, Speed, Enabled, Tag, Plain, Ratio, Flag, Text, Costs, Range, __Hidden);
}
REGISTER_REFLECTED(ItemConfigSample);
REGISTER_CONFIG_TABLE(ConfigSample);
REGISTER_CONFIG_TABLE(ConfigDuplicate);
