#pragma once
// The star map and campaign tables: galaxies, stages, structures and their effects, techs
// and their effects, events and their choices, black-market levels, difficulties and chapters.
// Columns in data/columns/StarMapColumns.def.
#include "data/ColumnTypes.h"
#include "data/ConfigBase.h"
#include "data/ItemConfigBase.h"

#define COLUMN_LIST "data/columns/StarMapColumns.def"
#include "data/columns/DeclareColumns.inc"

// Generation rules of a galaxy.
class ItemConfigGalaxy : public ItemConfigGalaxyColumns {};
class ConfigGalaxy : public ConfigBase<ItemConfigGalaxy> {};

// A stage on a star node.
class ItemConfigStage : public ItemConfigStageColumns {};
class ConfigStage : public ConfigBase<ItemConfigStage> {};

// A structure built on star nodes.
class ItemConfigStructure : public ItemConfigStructureColumns {};
class ConfigStructure : public ConfigBase<ItemConfigStructure> {};

// An effect of a structure.
class ItemConfigStructureEffect : public ItemConfigStructureEffectColumns {};
class ConfigStructureEffect : public ConfigBase<ItemConfigStructureEffect> {};

// A tech, opportunity or awake event.
class ItemConfigTech : public ItemConfigTechColumns {};
class ConfigTech : public ConfigBase<ItemConfigTech> {};

// An effect of a tech.
class ItemConfigTechEffect : public ItemConfigTechEffectColumns {};
class ConfigTechEffect : public ConfigBase<ItemConfigTechEffect> {};

// A star-map event.
class ItemConfigEvent : public ItemConfigEventColumns {};
class ConfigEvent : public ConfigBase<ItemConfigEvent> {};

// A choice of an event.
class ItemConfigEventSelection : public ItemConfigEventSelectionColumns {};
class ConfigEventSelection : public ConfigBase<ItemConfigEventSelection> {};

// A level of the black market.
class ItemConfigBlackMarket : public ItemConfigBlackMarketColumns {};
class ConfigBlackMarket : public ConfigBase<ItemConfigBlackMarket> {};

// A difficulty rung or option.
class ItemConfigDifficulty : public ItemConfigDifficultyColumns {};
class ConfigDifficulty : public ConfigBase<ItemConfigDifficulty> {};

// A chapter of the campaign.
class ItemConfigChapter : public ItemConfigChapterColumns {};
class ConfigChapter : public ConfigBase<ItemConfigChapter> {};
