#pragma once
// The effect table: every card, weapon, buff, world enhancement, structure, tech, item and white
// hole acts by naming its rows. Its rows are converted one at a time on first request, so the
// largest rows (EffectColumns.def) cost nothing until an effect is used.
#include "data/ColumnTypes.h"
#include "data/ConfigBase.h"
#include "data/ItemConfigBase.h"

#define COLUMN_LIST "data/columns/EffectColumns.def"
#include "data/columns/DeclareColumns.inc"

class ItemConfigEffect : public ItemConfigEffectColumns {};
class ConfigEffect : public ConfigBase<ItemConfigEffect> {};
