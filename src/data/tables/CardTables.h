#pragma once
// The card, buff and targeting tables: cards, card effects, ranks, types, keywords,
// attachments, buffs, world enhancements, selectors, filters and checkers.
// Columns in data/columns/CardColumns.def.
#include <functional>

#include "data/ColumnTypes.h"
#include "data/ConfigBase.h"
#include "data/ItemConfigBase.h"

#define COLUMN_LIST "data/columns/CardColumns.def"
#include "data/columns/DeclareColumns.inc"

class Player;
class Unit;

// A card.
class ItemConfigCard : public ItemConfigCardColumns {
public:
    // The card must not be offered now: never obtainable, or (in a stage or on the star map) it needs
    // more explored nodes than the run has.
    bool IsCannotGet() const;
    static bool IsWarheadKeyword(const std::string& id);
    // Takes the warhead keywords out of `ids`, keeping their order; none when there are none.
    static std::shared_ptr<std::vector<std::string>> GetAndRemoveWarheadKeywords(std::vector<std::string>& ids);
    std::vector<std::string> GetUnitInfoKeywordsIDs() const;
    std::vector<std::string> GetKeywordsIDs() const;
    // Currency and amount, drawn anew on every call; the rank's costs are added unless the card's are unique.
    std::vector<std::shared_ptr<StringIntPair>> GetCost() const;
};
class ConfigCard : public ConfigBase<ItemConfigCard> {
public:
    static std::vector<std::string> GetCardsIDsWith(const std::function<bool(const ItemConfigCard&)>& checkFunc,
                                                    bool isIncludeCannotObtain);
    static std::vector<std::string> GetCardsWithinRanks(const std::vector<std::string>& ranks,
                                                        bool isIncludeCannotObtain);
    static std::vector<std::string> GetCardsWithinTypes(const std::vector<std::string>& types,
                                                        bool isIncludeCannotObtain);
};

// One selector, filter and effect that a card plays.
class ItemConfigCardEffect : public ItemConfigCardEffectColumns {
public:
    // The AI filter for a computer side that has one, else the filter.
    std::string GetFilterWithPlayer(const Player* player) const;
};
class ConfigCardEffect : public ConfigBase<ItemConfigCardEffect> {};

// A card rank: frames, costs and how its cards move in the hand.
class ItemConfigCardRank : public ItemConfigCardRankColumns {};
class ConfigCardRank : public ConfigBase<ItemConfigCardRank> {};

// A card type.
class ItemConfigCardType : public ItemConfigCardTypeColumns {
public:
    const std::vector<MyStringPtr>& GetKeywords(bool isCanMulti) const;
};
class ConfigCardType : public ConfigBase<ItemConfigCardType> {};

// A keyword and how it is shown in text.
class ItemConfigKeyword : public ItemConfigKeywordColumns {};
class ConfigKeyword : public ConfigBase<ItemConfigKeyword> {};

// An attachment that can be put on cards.
class ItemConfigAttachment : public ItemConfigAttachmentColumns {
public:
    std::vector<std::string> GetOriginalCardTypes() const;
    // The listed types plus the types that count as the same as one already in the list.
    std::vector<std::string> GetValidCardTypes() const;
    std::string GetDesc() const;
    std::string GetTarget() const;
    std::string GetNameAndDesc() const;
};
class ConfigAttachment : public ConfigBase<ItemConfigAttachment> {
public:
    // Obtainable attachments of that rank belonging to the side's professions, once per match; none
    // when nothing matches.
    static std::shared_ptr<std::vector<std::shared_ptr<ItemConfigAttachment>>> GetValidItems(int tier,
                                                                                           const Player* player);
    // The same for every rank up to maxTier.
    static std::shared_ptr<std::vector<std::shared_ptr<ItemConfigAttachment>>> GetValidItems(const Player* player,
                                                                                           int maxTier);
};

// A buff of a unit; also the columns every world enhancement has.
class ItemConfigBuff : public ItemConfigBuffColumns {
public:
    // The tags that hold for the unit (and a target): "tag|filter" needs the unit to pass the
    // filter, "tag|filterA|filterB" the unit to pass A (when given) and the target B. None for a
    // dead or missing unit. Defined with the effects, which own the filters.
    std::vector<std::string> GetTags(Unit* unit, Unit* target) const;
};
class ConfigBuff : public ConfigBase<ItemConfigBuff> {};

// A choice of cells.
class ItemConfigSelector : public ItemConfigSelectorColumns {
public:
    // A selector of one cell that belongs to no table.
    static std::shared_ptr<ItemConfigSelector> GetSingleCellConfig(std::shared_ptr<TernaryBool> IsEmpty);
};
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
