#pragma once
// The round countdown of the battle interface ("PanelBattleInfo/Count/Countdown"): how many rounds
// a survival objective still needs. It shows and hides at once until its fades come.
#include "platform/engine/Component.h"

class UIRoundCountdown : public platform::Component {
public:
    // None while the battle interface is not built.
    static UIRoundCountdown* Instance();

    int RestOfCount = 0;
    bool IsShow = false;

    void ShowCountdown(int count);
    // True when this call ended the countdown; a hidden badge counts nothing.
    bool CountOne();
    void Hide();
};
