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
class ItemConfigItem : public ItemConfigItemColumns {
public:
    // Strangelets to force the upgrade from level nowLV (from 1; below 1 reads the first price), or -1.
    int GetForceUpgradeNeedStrangelet(int nowLV) const;
    std::string GetUnlockDesc() const;
    std::string GetUnlockNeedAndDesc() const;
    std::string GetDesc(bool isHave, int exp, bool isPrimary) const;
    std::string GetEffectsDesc(int exp, int& nextEXP, bool isPrimary) const;
    std::string GetEffectsDescDefinitely() const;
    std::string GetEXPDesc() const;
};
class ConfigItem : public ConfigBase<ItemConfigItem> {};

// A reward of a battle.
class ItemConfigReward : public ItemConfigRewardColumns {};
class ConfigReward : public ConfigBase<ItemConfigReward> {
public:
    // The row a reward id stands for after the run's and then the campaign's substitutions.
    static std::shared_ptr<ItemConfigReward> GetMappingItem(const std::string& id);
};

// A supply the player can pick.
class ItemConfigSupply : public ItemConfigSupplyColumns {};
class ConfigSupply : public ConfigBase<ItemConfigSupply> {};

// A profession: its cards, starting state and computer profile.
class ItemConfigProfession : public ItemConfigProfessionColumns {
public:
    std::vector<std::string> GetInitCardSet() const;
    // Replaces mapped ids in place, each by a random id of its entry; later entries see earlier results.
    void MappingInitDeck(std::vector<std::string>& deck) const;
    // Some profession of `baseProfessions` lists this one among its next professions.
    bool IsNextProfession(const std::vector<std::string>& baseProfessions) const;
};
class ConfigProfession : public ConfigBase<ItemConfigProfession> {
public:
    // The primary card sets of the run's professions, in order; a card in several sets appears once per set.
    static std::vector<std::string> GetAllCardSetsFromPlayerProfessions(bool isIncludeCannotObtainCard);
};

// A commander offered at role creation.
class ItemConfigRole : public ItemConfigRoleColumns {};
class ConfigRole : public ConfigBase<ItemConfigRole> {};

// A page of a cutscene.
class ItemConfigCG : public ItemConfigCGColumns {};
class ConfigCG : public ConfigBase<ItemConfigCG> {};

// A line of a conversation scene.
class ItemConfigCommunication : public ItemConfigCommunicationColumns {
public:
    bool IsHaveSelection() const;
};
class ConfigCommunication : public ConfigBase<ItemConfigCommunication> {};

// A dialog line (the rows of ConfigDialog).
class ItemConfigConfigDialog : public ItemConfigConfigDialogColumns {};
class ConfigDialog : public ConfigBase<ItemConfigConfigDialog> {
public:
    // A uniformly random row of that type, in table order; none when no row has it.
    std::shared_ptr<ItemConfigConfigDialog> GetRandomItemOfType(const std::string& type);
};

// A side message.
class ItemConfigSideMessage : public ItemConfigSideMessageColumns {};
class ConfigSideMessage : public ConfigBase<ItemConfigSideMessage> {};

// A sound.
class ItemConfigSFX : public ItemConfigSFXColumns {
public:
    // Whether the sound goes to the audio middleware rather than the sound-group package.
    bool IsUseEventAudio() const;
};
class ConfigSFX : public ConfigBase<ItemConfigSFX> {};

// A visual effect.
class ItemConfigVFX : public ItemConfigVFXColumns {};
class ConfigVFX : public ConfigBase<ItemConfigVFX> {};

// A link drawn between units.
class ItemConfigLink : public ItemConfigLinkColumns {};
class ConfigLink : public ConfigBase<ItemConfigLink> {};
