#pragma once
// The star map and campaign tables: galaxies, stages, structures and their effects, techs
// and their effects, events and their choices, black-market levels, difficulties and chapters.
// Columns in data/columns/StarMapColumns.def.
#include "data/ColumnTypes.h"
#include "data/ConfigBase.h"
#include "data/ItemConfigBase.h"

#define COLUMN_LIST "data/columns/StarMapColumns.def"
#include "data/columns/DeclareColumns.inc"

class StarNode;

// Generation rules of a galaxy.
class ItemConfigGalaxy : public ItemConfigGalaxyColumns {
public:
    // A random overlord id, or empty text.
    std::string GetOverlord() const;
};
class ConfigGalaxy : public ConfigBase<ItemConfigGalaxy> {};

// A stage on a star node.
class ItemConfigStage : public ItemConfigStageColumns {
public:
    bool IsSuitForGalaxy(bool isGalaxyCanCustom) const;
    bool IsBossStage() const;
    bool IsKingStage() const;
    bool IsStargateStage() const;
    bool IsMineStage() const;
    bool IsGuideStage() const;
    bool IsNormalBattleStage() const { return !IsBossStage() && !IsKingStage(); }
    // A depth number, a JSON array of depths, or an operator string; tagged stages fit no depth.
    bool IsInDepth(int depth) const;
    std::string GetStageTacticsDesc() const;
};
class ConfigStage : public ConfigBase<ItemConfigStage> {
public:
    // The row of a single id, or a new hybrid row led by the hardest stage (the last of equals).
    static std::shared_ptr<ItemConfigStage> GetStage(const std::vector<std::string>& ids, bool& isHybrid);
    // Stage ids to merge into a hybrid stage at that depth; none with fewer than two candidates.
    static std::shared_ptr<std::vector<std::string>> GetHybridStageIDs(int depth);
    static std::string GetStageName(const std::vector<std::string>& ids);
    static std::string GetNodeDifficultyName(const StarNode& node);
    static platform::Color GetNodeDifficultyColor(const StarNode& node);
};

// A structure built on star nodes.
class ItemConfigStructure : public ItemConfigStructureColumns {
public:
    std::shared_ptr<MyBool> IsCorrectMiracle(const std::string& miracleID) const;
    // Price after the global reductions and the discount; none when the discount is 0 (free).
    std::shared_ptr<std::vector<std::shared_ptr<StringIntPair>>> GetCost() const;
    std::shared_ptr<std::vector<std::shared_ptr<StringIntPair>>> GetDemolishRefund() const;
    // The prerequisites not standing on star nodes other than `node`.
    std::string GetPrerequisiteDesc(const StarNode* node) const;
    std::string GetPurePrequisite() const;
    std::string GetDesc() const;
};
class ConfigStructure : public ConfigBase<ItemConfigStructure> {
public:
    // The structures offered on the map, in table order: of the given types (all with none), never
    // guide-only or unobtainable ones, within the profile's finished missions, the run's professions
    // and the active tier.
    static std::vector<std::shared_ptr<ItemConfigStructure>> GetBuildableStructures(
        const std::vector<std::string>& types);
    static bool IsCorrectMiracle(const std::string& structureID, const std::string& miracleID);
};

// An effect of a structure.
class ItemConfigStructureEffect : public ItemConfigStructureEffectColumns {};
class ConfigStructureEffect : public ConfigBase<ItemConfigStructureEffect> {};

// A tech, opportunity or awake event.
class ItemConfigTech : public ItemConfigTechColumns {};
class ConfigTech : public ConfigBase<ItemConfigTech> {
public:
    static std::vector<std::shared_ptr<ItemConfigTech>> GetTechesOfPlayer(bool isExceptProfessionsDontHave);
    static std::vector<std::shared_ptr<ItemConfigTech>> GetTechesOfAwakeEvent();
    static std::vector<std::shared_ptr<ItemConfigTech>> GetOpportunities();
};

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
