#pragma once
// An explanation box pinned onto a unit by the tutorial, with an OK button. While any box is out the
// pause panel stays closed; confirming it tells the human side's world enhancements and returns it.
#include <string>

#include "platform/engine/Object.h"
#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class UIViewButton;
}  // namespace platform

class UIGuideInfo : public BaseUI {
public:
    platform::Weak<platform::UIViewButton> BtnOK;
    // The world-enhancement event raised on confirmation, as its name ("OnPlayerReadGuideAttackInfo").
    std::string EventName;

    void OnClickBtnOK();
    void OnSpawned() override;
    void OnDespawned() override;

    // "GuideAttackInfo", "GuideRankInfo", "GuideCommandPointInfo" and "GuideBuffInfo".
    static void BuildTemplate(platform::GameObject& go, const std::string& eventName);

protected:
    void Awake() override;

private:
    bool m_holdsBlock = false;
};
