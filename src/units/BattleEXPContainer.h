#pragma once
// A unit's battle experience: a value and the rank rows it climbs, in order. Ranks once reached stay
// reached until Init, however the value moves.
#include <memory>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "data/IntContainer.h"

class ItemConfigBattleEXP;

class BattleEXPContainer : public IntContainer {
public:
    using RankList = std::vector<std::shared_ptr<ItemConfigBattleEXP>>;

    explicit BattleEXPContainer(std::vector<std::string> ids);

    std::vector<std::string> IDArray;
    int NextIndex = 0;
    // (container, ranks reached by the change, next rank); raised by every change. Both are none
    // when the change reached no rank.
    GameEvent<BattleEXPContainer*, RankList, std::shared_ptr<ItemConfigBattleEXP>> EventOnLevelsUp;

    int MinValue() const override { return 0; }
    void SetValue(int value) override;
    // New rank ids; the value is left for Clear. An id the rank table lacks is reported once here
    // and reads as the table's default row.
    void Init(std::vector<std::string> ids);
    void Clear();

    // The row of a rank id; the default row for a missing id.
    static std::shared_ptr<ItemConfigBattleEXP> Rank(const std::string& id);
};
