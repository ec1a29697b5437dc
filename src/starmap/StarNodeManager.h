#pragma once
// The star nodes of the current galaxy. The star-map subsystem generates and loads them.
#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "starmap/StarNode.h"

class StarNode;
class ItemConfigGalaxy;
class ItemConfigOverlord;

class StarNodeManager : public Singleton<StarNodeManager> {
public:
    // Walked outer list first, each inner list in order.
    std::vector<std::vector<StarNode*>> StarNodes;
    // The row of the current galaxy; none without one.
    std::shared_ptr<ItemConfigGalaxy> ConfigLine;
    bool IsInGuideGalaxy = false;
    // The galaxy's overlord row; none when the run has none.
    std::shared_ptr<ItemConfigOverlord> Overlord;
    bool IsHaveOverlord() const { return Overlord != nullptr; }

    // The node whose running index is `index`, or none.
    StarNode* GetNode(int index) const {
        for (const auto& list : StarNodes)
            for (StarNode* node : list)
                if (node && node->Index == index) return node;
        return nullptr;
    }

private:
    friend class Singleton<StarNodeManager>;
    StarNodeManager() = default;
};
