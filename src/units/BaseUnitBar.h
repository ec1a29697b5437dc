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
    // Shows for time seconds; ShowForever keeps it up.
    virtual void Show(float time) {
        Status = 1;
        ShowTimer = time;
    }
    virtual void ShowForever() { Status = 4; }
    virtual void Hide() { Status = Status == 0 ? 0 : 3; }
    virtual void ForceHideInstantly() {
        Status = 0;
        ShowTimer = 0;
    }
    // The colours of the owner's side; the health and property bars have them.
    virtual void SetBarColor() {}
    // The property bar's weapon icon and values.
    virtual void RefreshWeaponIcon() {}
    virtual void Refresh() {}
    // The alpha of the shown bar.
    virtual void SetAlpha(float alpha) { MaxAlpha = alpha; }
    virtual void RefreshPos() {}
};
