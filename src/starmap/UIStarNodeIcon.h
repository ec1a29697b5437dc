#pragma once
// The screen icon of a star node (template "StarNodeIcon", under "PanelStarNode"); the star map
// fills it from its node.
#include "ui/BaseUI.h"

namespace platform {
class GameObject;
}
class StarNode;

class UIStarNodeIcon : public BaseUI {
public:
    StarNode* Node = nullptr;

    void Init(StarNode* node) { Node = node; }
    void OnDespawned() override {
        Node = nullptr;
        BaseUI::OnDespawned();
    }

    static void BuildTemplate(platform::GameObject& go);

protected:
    bool WantsFrameCalls() const override { return false; }
};
