#pragma once
// The base of every bar that follows a unit on screen: fades in, shows for a time or for good, fades
// out.
#include "ui/BaseUI.h"

class Unit;

class BaseUnitBar : public BaseUI {
public:
    // 0 hidden, 1 fading in, 2 shown with a countdown, 3 fading out, 4 shown for good.
    int Status = 0;
    float ShowTimer = 0;
    Unit* Owner = nullptr;
    float MaxAlpha = 1;

    virtual void OnCanvasGroupFadeOut() {}
    virtual void RefreshPos() {}
};
