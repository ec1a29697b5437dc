#pragma once
// The transition panel "PanelTransition": a black screen that fades in, optionally shows a title,
// a message, an hourglass and a guide page, lets the caller work while it is black, optionally
// waits for any key, and fades out. It blocks the pause panel and the cancel key while it is up and
// never takes part in the cancel hand-off.
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"
#include "ui/UIPanelBase.h"

namespace platform {
class Image;
class Label;
class RectTransform;
}  // namespace platform

class UITransition : public UIPanelBase<UITransition> {
public:
    using Action = std::function<void()>;
    using WorkCall = std::function<void(Action)>;

    platform::Weak<platform::Label> Title;
    platform::Weak<platform::Label> Message;
    platform::Weak<platform::Label> AnyKeyText;
    platform::Weak<platform::Image> Hourglass;
    std::vector<platform::Weak<platform::RectTransform>> Guides;
    // The minefield's guide page (index 2): how a sweep is played, in the language of its showing.
    platform::Weak<platform::Label> MineGuideText;
    WorkCall OnTransitionStart;
    WorkCall OnTransitionEnd;
    bool IsInstantly = false;
    bool IsWaitAnyKey = false;
    bool IsWaitingAnyKey = false;
    bool IsFadeOutBlackMaskFirst = false;

    // True from the start of the panel's show to the end of its hide.
    static inline bool& IsTransition = platform::WorldState::Static(false);

    void StartTransition(const std::string& msg, const std::string& title, WorkCall startCall,
                         WorkCall endCall, bool isShowHourglass, bool isInstantly, int showGuideIndex,
                         bool isWaitAnyKey, bool isFadeOutBlackMaskFirst);
    void FadeOut();
    void ExecuteOnTransitionEnd();
    static constexpr int MineGuideIndex = 2;

    void OnShowViewStart() override;
    void OnShowViewFinished() override;
    void OnHideViewStart() override {}
    void OnHideViewFinished() override;

protected:
    void BuildUI() override;
    void Update() override;

private:
    void BuildMineGuide(platform::RectTransform* page);
    void HideLater(float delay);
    static float FadeInDuration();
    static float HoldDuration();
};
