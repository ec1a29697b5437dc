#pragma once
// The run save's record of one star node.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "data/records/EStarNodeStatus.h"

class StarNode;
class StringIntPair;

class StarNodeData {
public:
    int Index = 0;
    int Row = 0;
    int Col = 0;
    std::string ConfigID;
    std::vector<int> LinkedNodeIDs;
    platform::Vector3 Position{};
    std::shared_ptr<StringIntPair> Miracle;
    std::vector<std::string> StageIDs;
    EStarNodeStatus Status = EStarNodeStatus::Hidden;
    int Depth = 0;
    std::string StructureID;
    std::string AwakeEventTechID;
    std::string EventID;
    bool IsLocked = false;
    std::string OpportunityTechID;

    static StarNodeData Get(const StarNode& node);
    void From(const StarNode& node);
    // A freshly spawned node from the record, without its links.
    void ToInit(StarNode& node, bool isOK) const;
    // The record's links; a pair listed by both records is linked once.
    void ToLinked(StarNode& node, const std::vector<std::vector<StarNode*>>& rows, const std::string& linkRowID) const;
};
