#pragma once
// The star map's camera rig: flies to an orbital view of a node and back to the overview.
#include "platform/engine/Component.h"

class StarNode;

class StrategyCamera : public platform::Component {
public:
    void FocusStarNode(StarNode* node, float time) { (void)node, (void)time; }
    // With isInstantly the overview pose is taken at once.
    void Restore(float time, bool isInstantly) { (void)time, (void)isInstantly; }

protected:
    bool WantsFrameCalls() const override { return false; }
};
