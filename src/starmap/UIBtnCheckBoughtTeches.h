#pragma once
// The banner button that lists the techs the run has bought; outside the guide galaxy only.
#include "starmap/UIBannerSideButton.h"

class UIBtnCheckBoughtTeches : public UIBannerSideButton<UIBtnCheckBoughtTeches> {
public:
    void OnClick() override;
    std::string GetDescBoxDesc() override;
    void OnEnterStrategy() override;
    void OnExitStrategy() override;
};
