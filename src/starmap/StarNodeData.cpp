#include "data/records/StarNodeData.h"

#include "starmap/StarNode.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

StarNodeData StarNodeData::Get(const StarNode& node) {
    StarNodeData data;
    data.From(node);
    return data;
}

void StarNodeData::From(const StarNode& node) {
    Index = node.Index;
    Row = node.Row;
    Col = node.Col;
    ConfigID = node.ConfigID;
    LinkedNodeIDs.clear();
    for (const StarNode* link : node.Links)
        if (link) LinkedNodeIDs.push_back(link->Index);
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
