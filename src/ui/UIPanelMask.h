#pragma once
// The timed black mask "PanelMask": fades to black with a title, holds, runs the caller's call while
// the screen is fully black, and fades out. Not cancellable.
#include <functional>
#include <string>

#include "platform/engine/Object.h"
#include "ui/UIPanelBase.h"

namespace platform {
class CanvasGroup;
class Image;
class Label;
}  // namespace platform

class UIPanelMask : public UIPanelBase<UIPanelMask> {
public:
    platform::Weak<platform::CanvasGroup> CG;
    platform::Weak<platform::Image> FakeMask;
    platform::Weak<platform::Label> Title;

    void ShowMaskForAWhile(float fadeInTime, float textFadeInTime, float persistenceTime, float fadeOutTime,
                           const std::string& title, std::function<void()> finishCall);

    void OnShowViewStart() override {}
    void OnHideViewStart() override {}

protected:
    void BuildUI() override;
};
