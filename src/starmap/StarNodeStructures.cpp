// Structures on a node and its electric power.
#include "starmap/StarNode.h"

void StarNode::BuildStructure(const std::string& id, bool isTriggerCompleteEffect, bool isPlayBuildSFX,
                              bool isFreeToBuild, bool isPlacedByLoading) {
    (void)isTriggerCompleteEffect;
    (void)isPlayBuildSFX;
    (void)isFreeToBuild;
    (void)isPlacedByLoading;
    StructureID = id;
}

void StarNode::RemoveStructure(bool isNoRefund, bool isSilent) {
    (void)isNoRefund;
    (void)isSilent;
    StructureID.clear();
}

void StarNode::InitElectricPower() {}
void StarNode::RefreshElectricPower() {}
void StarNode::ExhaustElectricPower() {}
void StarNode::OnBattleStart() {}
void StarNode::OnBattleOver(bool) {}
void StarNode::OnGeneratorsUpdate() {}
void StarNode::OnRebuildStructure(const std::string&) {}
