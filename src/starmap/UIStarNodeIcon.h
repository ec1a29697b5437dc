#pragma once
// The screen icon of a star node (template "StarNodeIcon", under "PanelStarNode"); the node tells
// it what to show whenever its own state changes.
#include <string>

#include "ui/BaseUI.h"

namespace platform {
class GameObject;
}
class StarNode;

class UIStarNodeIcon : public BaseUI {
public:
    StarNode* Owner = nullptr;

    void Init(StarNode* node) { Owner = node; }
    void RefreshPos() {}
    void Hide() {}
    void SetAwakeEvent(const std::string&) {}
    void SetOpportunity(const std::string&) {}
    void SetStructure(const std::string&, bool) {}
    void SetMiracleName(const std::string&) {}
    void InitCircle(bool, float) {}
    void ShowElectricPowerOff(bool, const std::string&, bool, float) {}
    void ShowStageIcon(bool) {}
    void SetStageIcon(const std::string&) {}
    void ShowConvergeAnim(bool) {}
    void OnBtnClick();
    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}

    void OnDespawned() override {
        Owner = nullptr;
        BaseUI::OnDespawned();
    }

    static void BuildTemplate(platform::GameObject& go);

protected:
    bool WantsFrameCalls() const override { return false; }
};
