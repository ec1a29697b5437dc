#pragma once
// A unit's battle experience: a value and the rank rows it climbs. The ranks reached are worked out
// with the experience rules; until then a change reaches none.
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
    // (container, ranks reached by the change, next rank); raised by every change.
    GameEvent<BattleEXPContainer*, RankList, std::shared_ptr<ItemConfigBattleEXP>> EventOnLevelsUp;

    int MinValue() const override { return 0; }
    void SetValue(int value) override;
    // New rank ids; the value is left for Clear.
    void Init(std::vector<std::string> ids);
    void Clear();
};
