#pragma once
// The credits "PanelThanks" after a completed galaxy: the galaxy's thanks text rolls slowly up to
// its own music; a key jumps to its end, a further key leaves for the main menu.
#include <cstdint>
#include <string>

#include "platform/tween/TweenHandle.h"
#include "ui/UIPanelBase.h"

namespace platform {
class Label;
class RectTransform;
}  // namespace platform

class UIPanelThanks : public UIPanelBase<UIPanelThanks> {
public:
    platform::Label* Text = nullptr;
    platform::RectTransform* Content = nullptr;
    bool IsCanToBottom = false;
    bool IsCanAnyKey = false;
    platform::TweenHandle ScrollTweener;
    float FinalPosY = 0;

    // Seconds the roll waits once shown, and how long it takes.
    static constexpr float StartDelay = 3;
    static constexpr float ScrollDuration = 76;
    // The reference height of the screen the roll ends on.
    static constexpr float ScreenHeight = 1080;

    void ShowWithGalaxy(const std::string& galaxyID);
    void StartScroll();

    void OnShowViewStart() override;
    void OnShowViewFinished() override;
    void OnHideViewStart() override {}
    void OnHideViewFinished() override;
    void Update() override;

protected:
    void BuildUI() override;

private:
    void Leave();
    uint32_t m_startTimer = 0;
};
