#pragma once
// The star map's world-enhancement bar: enhancements won on the map that go into the next battle.
// Until the bar is shown it is only its list of entries.
#include <vector>

#include "campaign/StrategyManager.h"
#include "core/Singleton.h"

class WorldEnhancementBarStrategy : public Singleton<WorldEnhancementBarStrategy> {
public:
    std::vector<WorldEnhancementInStrategy> Entries;

    // A copy: giving the entries may change the bar.
    std::vector<WorldEnhancementInStrategy> GetAllWorldEnhancement() const { return Entries; }
    void Clear() { Entries.clear(); }

private:
    friend class Singleton<WorldEnhancementBarStrategy>;
    WorldEnhancementBarStrategy() = default;
};
