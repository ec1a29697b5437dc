#pragma once
// The bar of a unit's property icons. Its look comes with the bars; here it is bound to its unit.
#include <memory>

#include "units/BaseUnitBar.h"

class ItemConfigBattleEXP;

class PropertyBar : public BaseUnitBar {
public:
    void Init(Unit* unit) { Owner = unit; }
    // The rank icon and experience bar; drawn once the bar's look exists.
    void RefreshEXP(int now, const std::shared_ptr<ItemConfigBattleEXP>& nowConfig,
                    const std::shared_ptr<ItemConfigBattleEXP>& nextConfig) {
        (void)now;
        (void)nowConfig;
        (void)nextConfig;
    }
};
