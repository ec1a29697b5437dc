#pragma once
// The health and shield bar above a unit: HP and shield side by side over the bar's width, trailing
// approach bars that drain after a change, division lines every 10, 100 or 1000 points and the
// number.
#include <string>

#include "units/BaseUnitBar.h"

namespace platform {
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace platform

class HealthBar : public BaseUnitBar {
public:
    // Its width is the full bar.
    platform::RectTransform* Area = nullptr;
    platform::Image* HPBar = nullptr;
    platform::Image* HPApproachBar = nullptr;
    platform::Image* SPBar = nullptr;
    platform::Image* SPApproachBar = nullptr;
    platform::Image* Frame = nullptr;
    platform::Label* Number = nullptr;
    platform::CanvasGroup* NumberCG = nullptr;
    // Holds the division lines.
    platform::RectTransform* FraglineContent = nullptr;
    // Whether the number shows the health text; the unit switches it as the pointer meets its cell.
    bool IsShowHPText = false;

    void Init(Unit* unit);
    // Redraw after a change; the approach bars snap when isSetApproachBar, else they drain.
    void RefreshHealth(bool isSetApproachBar);
    void RefreshShield(bool isSetApproachBar);
    void ShowHPText(bool isShow);
    // Health plus offset within its bounds, then the shield in brackets when there is any; empty
    // without an owner.
    std::string GetHPText(int offset) const;
    void SetBarColor() override;
    void SetSelectedColor(bool isSelected) override;
    void UpdateHPSPBar(bool isSetApproachBar);
    void UpdateFragline();
    void ClearFragline();

    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);
    // The division line's template, "UIItemHPBarFragline".
    static void BuildFraglineTemplate(platform::GameObject& go);

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Approach2Bars(platform::Image* bar, platform::Image* approach, bool isInstantly) const;
    void SetColors(const std::vector<platform::Color>& colors, const std::shared_ptr<ImagePath>& frame);
};
