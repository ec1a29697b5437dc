#pragma once
// The small tables: achievements, alert levels, emblems, emoji, item effects, key bindings, maps,
// currencies, overlords, speaker photographs, commander portraits, the looks of star links and
// nodes, structure types, the sample table, tips and white holes. Columns in SmallTableColumns.def.
#include <functional>

#include "data/ColumnTypes.h"
#include "data/ConfigBase.h"
#include "data/ItemConfigBase.h"

namespace platform {
struct Sprite;
}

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
class ConfigKeyCode : public ConfigBase<ItemConfigKeyCode> {
public:
    // The key expression of a binding; empty while the interface refuses control or a text field
    // has the focus, for a stage-only binding outside a stage, and for an unknown id without a
    // default row (warned once per id).
    static std::string GetKeyCode(const std::string& id);
};

class ItemConfigMap : public ItemConfigMapColumns {};
class ConfigMap : public ConfigBase<ItemConfigMap> {};

class ItemConfigMoney : public ItemConfigMoneyColumns {};
class ConfigMoney : public ConfigBase<ItemConfigMoney> {};

class ItemConfigOverlord : public ItemConfigOverlordColumns {
public:
    // The real name and portrait only once the run has met the overlord.
    std::string GetName() const;
    std::shared_ptr<ImagePath> GetPortrait() const;
};
class ConfigOverlord : public ConfigBase<ItemConfigOverlord> {};

class ItemConfigPhotograph : public ItemConfigPhotographColumns {
public:
    // The picture for a mood, following the mood entries from row to row; a visited row ends the
    // walk so that a looping chain in the data cannot hang the game.
    const platform::Sprite* GetMood(const std::string& moodKey);
    const platform::Sprite* GetPhotograph() const;
};
class ConfigPhotograph : public ConfigBase<ItemConfigPhotograph> {
public:
    // id is "row" or "row|mood"; configLine receives the row of the first part.
    const platform::Sprite* GetPhotographSprite(const std::string& id,
                                                std::shared_ptr<ItemConfigPhotograph>& configLine);
};

class ItemConfigRolePortrait : public ItemConfigRolePortraitColumns {};
class ConfigRolePortrait : public ConfigBase<ItemConfigRolePortrait> {
public:
    static const platform::Sprite* GetPortraitSprite(const std::string& id);
};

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

class ItemConfigWhiteHole : public ItemConfigWhiteHoleColumns {
public:
    // Runs the row's effect as the neutral side, then its sub white holes one after another; the
    // callback runs once at the end.
    void CreateEffect(std::function<void()> callback) const;
    // Runs the sub white holes after position `index`, then the callback.
    void CreateSubEffect(int index, std::function<void()> callback) const;
};
class ConfigWhiteHole : public ConfigBase<ItemConfigWhiteHole> {
public:
    // A uniformly random row; none for an empty table.
    static std::shared_ptr<ItemConfigWhiteHole> GetRandomItem();
};
