#pragma once
// A node of the star map. The star-map subsystem builds the nodes and their links; the saves read
// the fields below.
#include <memory>
#include <string>
#include <vector>

#include "core/BaseGO.h"
#include "data/records/EStarNodeStatus.h"
#include "platform/engine/Math.h"

class StringIntPair;

class StarNode : public BaseGO<StarNode> {
public:
    int Index = 0;
    int Row = 0;
    int Col = 0;
    std::string ConfigID;
    std::vector<StarNode*> Links;
    std::shared_ptr<StringIntPair> Miracle;
    std::vector<std::string> StageIDs;
    EStarNodeStatus Status = EStarNodeStatus::Hidden;
    int Depth = 0;
    std::string StructureID;
    std::string AwakeEventTechID;
    std::string EventID;
    bool IsLocked = false;
    std::string OpportunityTechID;

    // Set by the star map when it lays out the galaxy; a battle won there ends the galaxy.
    bool IsCenterArea = false;
    bool IsInCenterArea() const { return IsCenterArea; }

    // Builds or replaces the node's structure (the star map adds costs, sounds and completion
    // effects); choices build with all three flags on.
    void BuildStructure(const std::string& id, bool isTriggerCompleteEffect, bool isPlayBuildSFX,
                        bool isFreeToBuild) {
        (void)isTriggerCompleteEffect;
        (void)isPlayBuildSFX;
        (void)isFreeToBuild;
        StructureID = id;
    }
    void RemoveStructure(bool isNoRefund, bool isSilent) {
        (void)isNoRefund;
        (void)isSilent;
        StructureID.clear();
    }
};
