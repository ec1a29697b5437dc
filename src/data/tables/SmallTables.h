#pragma once
// The small tables: achievements, alert levels, emblems, emoji, item effects, key bindings, maps,
// currencies, overlords, speaker photographs, commander portraits, the looks of star links and
// nodes, structure types, the sample table, tips and white holes. Columns in SmallTableColumns.def.
#include "data/ColumnTypes.h"
#include "data/ConfigBase.h"
#include "data/ItemConfigBase.h"

#define COLUMN_LIST "data/columns/SmallTableColumns.def"
#include "data/columns/DeclareColumns.inc"

class ItemConfigAchievement : public ItemConfigAchievementColumns {};
class ConfigAchievement : public ConfigBase<ItemConfigAchievement> {};

class ItemConfigAlertLevel : public ItemConfigAlertLevelColumns {};
class ConfigAlertLevel : public ConfigBase<ItemConfigAlertLevel> {};

class ItemConfigEmblem : public ItemConfigEmblemColumns {};
class ConfigEmblem : public ConfigBase<ItemConfigEmblem> {};

class ItemConfigEmoji : public ItemConfigEmojiColumns {};
class ConfigEmoji : public ConfigBase<ItemConfigEmoji> {};

class ItemConfigItemEffect : public ItemConfigItemEffectColumns {};
class ConfigItemEffect : public ConfigBase<ItemConfigItemEffect> {};

class ItemConfigKeyCode : public ItemConfigKeyCodeColumns {};
class ConfigKeyCode : public ConfigBase<ItemConfigKeyCode> {};

class ItemConfigMap : public ItemConfigMapColumns {};
class ConfigMap : public ConfigBase<ItemConfigMap> {};

class ItemConfigMoney : public ItemConfigMoneyColumns {};
class ConfigMoney : public ConfigBase<ItemConfigMoney> {};

class ItemConfigOverlord : public ItemConfigOverlordColumns {};
class ConfigOverlord : public ConfigBase<ItemConfigOverlord> {};

class ItemConfigPhotograph : public ItemConfigPhotographColumns {};
class ConfigPhotograph : public ConfigBase<ItemConfigPhotograph> {};

class ItemConfigRolePortrait : public ItemConfigRolePortraitColumns {};
class ConfigRolePortrait : public ConfigBase<ItemConfigRolePortrait> {};

class ItemConfigStarLink : public ItemConfigStarLinkColumns {};
class ConfigStarLink : public ConfigBase<ItemConfigStarLink> {};

class ItemConfigStarNode : public ItemConfigStarNodeColumns {};
class ConfigStarNode : public ConfigBase<ItemConfigStarNode> {};

class ItemConfigStructureType : public ItemConfigStructureTypeColumns {};
class ConfigStructureType : public ConfigBase<ItemConfigStructureType> {};

// A sample of the file format with plain column types; nothing asks for it.
class ItemConfigTemplate : public ItemConfigTemplateColumns {};
class ConfigTemplate : public ConfigBase<ItemConfigTemplate> {};

// A tip is only its id and its three texts.
class ItemConfigTip : public ItemConfigTipColumns {};
class ConfigTip : public ConfigBase<ItemConfigTip> {};

class ItemConfigWhiteHole : public ItemConfigWhiteHoleColumns {};
class ConfigWhiteHole : public ConfigBase<ItemConfigWhiteHole> {};
