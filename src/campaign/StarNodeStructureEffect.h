#pragma once
// The effects of structures: a row of effects run on a named trigger with a strength, feeding power,
// money, health, world enhancements, market switches, constants, rebuilds and further effects.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/RecentList.h"
#include "platform/engine/WorldState.h"

class ItemConfigStructure;
class ItemConfigStructureEffect;
class StarNodeStructure;

class StarNodeStructureEffect {
public:
    std::shared_ptr<ItemConfigStructureEffect> ConfigLine;
    // The structure that triggered it; its node is Owner->Owner.
    StarNodeStructure* Owner = nullptr;

    struct TriggerCall {
        std::string ID;
        std::string StructureID;  // the structure's row: the structure itself may be gone
        float Efficiency = 0;
        std::string TriggerType;
    };
    // The latest triggers asked for, in order, chained ones included (emptied by a world reset).
    static inline RecentList<TriggerCall>& Triggered = platform::WorldState::Static<RecentList<TriggerCall>>();

    // Creates the effect of row `id` for the structure and runs it; the effect is not kept.
    static std::unique_ptr<StarNodeStructureEffect> Trigger(const std::string& id, StarNodeStructure* structure,
                                                            float efficiency, const std::string& when);
    void Init(const std::string& id, StarNodeStructure* structure);
    void Trigger(float efficiency, const std::string& when);
    void Destroy() { Owner = nullptr; }

    // Removes, in map order, every structure whose row passes `which` (no refund), runs `between`
    // while none of them stands, then builds each node's own structure again free of charge with its
    // completion effects and without the build sound.
    static void RebuildStructures(const std::function<bool(const ItemConfigStructure&)>& which,
                                  const std::function<void()>& between);

private:
    void RunActions(float efficiency, const std::string& when);
    void TriggerAnother(const std::string& id, float efficiency, const std::string& when) const;
};
