#pragma once
// The banner's galaxy button: it answers no click yet, so the banner keeps it hidden.
#include "starmap/UIBannerSideButton.h"

class UIBtnCheckGalaxy : public UIBannerSideButton<UIBtnCheckGalaxy> {
public:
    void OnClick() override {}
    std::string GetDescBoxDesc() override;
};
