#pragma once
// The banner button that opens the items codex; it carries a red dot while the profile has items
// the player has not looked at yet.
#include "starmap/UIBannerSideButton.h"

class UIBtnCheckItems : public UIBannerSideButton<UIBtnCheckItems> {
public:
    void OnClick() override;
    std::string GetDescBoxDesc() override;

protected:
    void Awake() override;
};
