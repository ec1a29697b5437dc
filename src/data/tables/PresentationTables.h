#pragma once
// The presentation, front-end and reward tables: items, rewards, supplies, professions,
// roles, cutscene pages, conversation lines, dialogs, side messages, sounds, visual effects and links.
// Columns in data/columns/PresentationColumns.def.
#include "data/ColumnTypes.h"
#include "data/ConfigBase.h"
#include "data/ItemConfigBase.h"

#define COLUMN_LIST "data/columns/PresentationColumns.def"
#include "data/columns/DeclareColumns.inc"

// An item or relic kept in the profile.
class ItemConfigItem : public ItemConfigItemColumns {};
class ConfigItem : public ConfigBase<ItemConfigItem> {};

// A reward of a battle.
class ItemConfigReward : public ItemConfigRewardColumns {};
class ConfigReward : public ConfigBase<ItemConfigReward> {};

// A supply the player can pick.
class ItemConfigSupply : public ItemConfigSupplyColumns {};
class ConfigSupply : public ConfigBase<ItemConfigSupply> {};

// A profession: its cards, starting state and computer profile.
class ItemConfigProfession : public ItemConfigProfessionColumns {};
class ConfigProfession : public ConfigBase<ItemConfigProfession> {};

// A commander offered at role creation.
class ItemConfigRole : public ItemConfigRoleColumns {};
class ConfigRole : public ConfigBase<ItemConfigRole> {};

// A page of a cutscene.
class ItemConfigCG : public ItemConfigCGColumns {};
class ConfigCG : public ConfigBase<ItemConfigCG> {};

// A line of a conversation scene.
class ItemConfigCommunication : public ItemConfigCommunicationColumns {};
class ConfigCommunication : public ConfigBase<ItemConfigCommunication> {};

// A dialog line (the rows of ConfigDialog).
class ItemConfigConfigDialog : public ItemConfigConfigDialogColumns {};
class ConfigDialog : public ConfigBase<ItemConfigConfigDialog> {};

// A side message.
class ItemConfigSideMessage : public ItemConfigSideMessageColumns {};
class ConfigSideMessage : public ConfigBase<ItemConfigSideMessage> {};

// A sound.
class ItemConfigSFX : public ItemConfigSFXColumns {};
class ConfigSFX : public ConfigBase<ItemConfigSFX> {};

// A visual effect.
class ItemConfigVFX : public ItemConfigVFXColumns {};
class ConfigVFX : public ConfigBase<ItemConfigVFX> {};

// A link drawn between units.
class ItemConfigLink : public ItemConfigLinkColumns {};
class ConfigLink : public ConfigBase<ItemConfigLink> {};
