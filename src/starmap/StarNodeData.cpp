/*
 * Copies a live node into a plain record and rebuilds a node from one. Get and From read the node;
 * ToInit and ToLinked write it back in two passes. Links are kept as Index values rather than
 * pointers, so the nodes in rows must already carry their Index when ToLinked looks them up.
 */
#include "data/records/StarNodeData.h"

#include "data/ConfigManager.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "starmap/StarNode.h"

StarNodeData StarNodeData::Get(const StarNode& node) {
    StarNodeData data;
    data.From(node);
    return data;
}

void StarNodeData::From(const StarNode& node) {
    Index = node.Index;
    Row = node.Coordinate.Row;
    Col = node.Coordinate.Col;
    ConfigID = node.ConfigLine ? node.ConfigLine->ID : std::string();
    // Without this, a second From on the same record would keep the old links and append the new
    // ones.
    LinkedNodeIDs.clear();
    for (const StarNode* linked : node.GetLinkedStarNodes()) LinkedNodeIDs.push_back(linked->Index);
    Position = node.gameObject() ? node.transform()->position() : platform::Vector3{};
    Miracle = node.Miracle;
    StageIDs = node.StageIDs;
    Status = node.Status;
    Depth = node.Depth;
    StructureID = node.StructureID;
    AwakeEventTechID = node.AwakeEventTechID;
    EventID = node.EventID;
    IsLocked = node.IsLocked;
    OpportunityTechID = node.OpportunityTechID;
}

void StarNodeData::ToInit(StarNode& node, bool isOK) const {
    node.SetCoordinate(Row, Col);
    auto* looks = ConfigManager::Instance().GetConfig<ConfigStarNode>();
    node.Init(looks ? looks->GetItem(ConfigID) : nullptr, StageIDs, Status, EventID, Index, isOK, true);
    node.transform()->SetPosition(Position);
    node.SetMiracle(Miracle);
    node.Depth = Depth;
    node.TriggerAwakeEvent(AwakeEventTechID);
    node.IsLocked = IsLocked;
    node.UpdateParticles();
    node.TriggerOpportunity(OpportunityTechID);
}

void StarNodeData::ToLinked(StarNode& node, const std::vector<std::vector<StarNode*>>& rows,
                            const std::string& linkRowID) const {
    for (int index : LinkedNodeIDs) {
        // An Index that no node in rows carries is skipped; if two nodes share one, the first in
        // row order wins.
        StarNode* other = nullptr;
        for (const auto& row : rows)
            for (StarNode* n : row)
                if (!other && n && n->Index == index) other = n;
        if (other) node.AddLinkedNode(other, linkRowID);
    }
}
