#pragma once
// The star-node panel: relays the click on a node to its detail widget, which does the work.
#include "ui/UIPanelBase.h"

class StarNode;
class UIStarNodeDetailedInfo;

class UIPanelStarNodeDetail : public UIPanelBase<UIPanelStarNodeDetail> {
public:
    UIStarNodeDetailedInfo* Info = nullptr;

    void OnClickStarNode(StarNode* node);
    void OnHideStarNodeDetail() {}

protected:
    void Awake() override;
    void BuildUI() override;
};
