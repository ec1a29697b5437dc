#pragma once
// The round countdown of the battle interface ("PanelBattleInfo/Count/Countdown"): how many rounds
// a survival objective still needs. It pops in on its first show, then only its number changes;
// reaching 0 fades it out.
#include "ui/BaseUI.h"

namespace platform {
class Image;
class Label;
}  // namespace platform

class UIRoundCountdown : public BaseUI {
public:
    // None while the battle interface is not built.
    static UIRoundCountdown* Instance();

    platform::Image* Frame = nullptr;
    platform::Label* Count = nullptr;
    int RestOfCount = 0;
    bool IsShow = false;

    void ShowCountdown(int count);
    // True when this call ended the countdown; a hidden badge counts nothing.
    bool CountOne();
    void SetCountText(int count);
    // Hides at once and forgets the count.
    void Hide();

protected:
    void Awake() override;
};
