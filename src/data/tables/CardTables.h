#pragma once
// The card, buff and targeting tables: cards, card effects, ranks, types, keywords,
// attachments, buffs, world enhancements, selectors, filters and checkers.
// Columns in data/columns/CardColumns.def.
#include "data/ColumnTypes.h"
#include "data/ConfigBase.h"
#include "data/ItemConfigBase.h"

#define COLUMN_LIST "data/columns/CardColumns.def"
#include "data/columns/DeclareColumns.inc"

// A card.
class ItemConfigCard : public ItemConfigCardColumns {};
class ConfigCard : public ConfigBase<ItemConfigCard> {};

// One selector, filter and effect that a card plays.
class ItemConfigCardEffect : public ItemConfigCardEffectColumns {};
class ConfigCardEffect : public ConfigBase<ItemConfigCardEffect> {};

// A card rank: frames, costs and how its cards move in the hand.
class ItemConfigCardRank : public ItemConfigCardRankColumns {};
class ConfigCardRank : public ConfigBase<ItemConfigCardRank> {};

// A card type.
class ItemConfigCardType : public ItemConfigCardTypeColumns {};
class ConfigCardType : public ConfigBase<ItemConfigCardType> {};

// A keyword and how it is shown in text.
class ItemConfigKeyword : public ItemConfigKeywordColumns {};
class ConfigKeyword : public ConfigBase<ItemConfigKeyword> {};

// An attachment that can be put on cards.
class ItemConfigAttachment : public ItemConfigAttachmentColumns {};
class ConfigAttachment : public ConfigBase<ItemConfigAttachment> {};

// A buff of a unit; also the columns every world enhancement has.
class ItemConfigBuff : public ItemConfigBuffColumns {};
class ConfigBuff : public ConfigBase<ItemConfigBuff> {};

// A choice of cells.
class ItemConfigSelector : public ItemConfigSelectorColumns {};
class ConfigSelector : public ConfigBase<ItemConfigSelector> {};

// A choice of units.
class ItemConfigFilter : public ItemConfigFilterColumns {};
class ConfigFilter : public ConfigBase<ItemConfigFilter> {};

// A condition.
class ItemConfigChecker : public ItemConfigCheckerColumns {};
class ConfigChecker : public ConfigBase<ItemConfigChecker> {};

// World-enhancement columns derive from the complete buff row.
#define COLUMN_LIST "data/columns/WorldEnhancementColumns.def"
#include "data/columns/DeclareColumns.inc"

// A world enhancement of a side: its own columns, then all buff columns.
class ItemConfigWorldEnhancement : public ItemConfigWorldEnhancementColumns {};
class ConfigWorldEnhancement : public ConfigBase<ItemConfigWorldEnhancement> {};
