#pragma once
// The on-screen pause button: closes every panel that can be backed out of, newest first, then
// opens the pause menu; nothing while the pause is blocked.
#include <string>

#include "ui/UIBtnWithPopDescBox.h"

namespace platform {
class Transform;
}

class UIBtnESC : public UIBtnWithPopDescBox<UIBtnESC> {
public:
    // The button "BtnESC" under `parent`, pinned to the top right corner.
    static UIBtnESC* Build(platform::Transform* parent);

    void OnClick() override;
    std::string GetBtnSprite() override;
    platform::Vector3 GetDescBoxOffset() override { return {}; }
    std::string GetDescBoxSprite() override { return {}; }
    std::string GetDescBoxName() override { return {}; }
    std::string GetDescBoxDesc() override { return {}; }
    void OnEnterStrategy() override {}
    void OnExitStrategy() override {}
    bool IsPopDescBox() const override { return false; }
};
