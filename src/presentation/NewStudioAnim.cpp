/*
 * Runs the studio show as a chain of timers: StartAnim resets the overlay and waits, ShowTip
 * brings the tip in, StartFadeOut takes the overlay away and reports. The finish callback is moved
 * from step to step, and each step holds the component weakly, so if the component dies on the way
 * the chain ends without a report. With the default fields, and LogoSFX::Delay left out, the
 * report comes after 0.5 + 1 + 1.5 + 0.5 = 3.5 seconds.
 */
#include "presentation/NewStudioAnim.h"

#include "core/TimerManager.h"
#include "core/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"
#include "presentation/LogoSFX.h"

void NewStudioAnim::StartAnim(std::function<void()> finishCall) {
    gameObject()->SetActive(true);
    // An earlier run leaves the canvas at alpha 0, so it is made opaque again here.
    if (auto* canvas = CanvasGroup.Get()) canvas->SetAlpha(1);
    if (auto* logo = Logo.Get()) logo->SetActive(false);
    if (auto* name = Name.Get()) name->SetActive(false);
    if (auto* tip = HealthyGameTip.Get()) tip->gameObject()->SetActive(false);
    platform::Weak<NewStudioAnim> self(this);
    TimerManager::Instance().SetTimerAndForget(LogoSFX::Delay, [self, finishCall = std::move(finishCall)]() mutable {
        if (!self) return;
        TimerManager::Instance().SetTimerAndForget(self->DelayTime, [self, finishCall = std::move(finishCall)]() mutable {
            if (self) self->ShowTip(std::move(finishCall));
        });
    });
}

void NewStudioAnim::ShowTip(std::function<void()> finishCall) {
    if (auto* tip = HealthyGameTip.Get()) {
        tip->gameObject()->SetActive(true);
        tip->SetColor(platform::Color(1, 1, 1, 0));
        platform::Tween::GraphicColor(tip, Util::HexToColor("DDECFB"), LogoFadeInTime);
    }
    platform::Weak<NewStudioAnim> self(this);
    // Set even without a tip, so the timing stays the same: 1 + 1.5 = 2.5 seconds by default.
    TimerManager::Instance().SetTimerAndForget(LogoFadeInTime + WaitTime,
                                               [self, finishCall = std::move(finishCall)]() mutable {
                                                   if (self) self->StartFadeOut(std::move(finishCall));
                                               });
}

void NewStudioAnim::StartFadeOut(std::function<void()> finishCall) {
    platform::Weak<NewStudioAnim> self(this);
    // The report comes last, when the overlay is already off and the sound has been told to stop.
    auto done = [self, finishCall = std::move(finishCall)] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        if (LogoSFX* sfx = LogoSFX::Instance()) sfx->StopSFX();
        if (finishCall) finishCall();
    };
    // Without a canvas there is nothing to fade, but the end still waits for FadeOutTime.
    platform::CanvasGroup* canvas = CanvasGroup.Get();
    if (!canvas) {
        TimerManager::Instance().SetTimerAndForget(FadeOutTime, done);
        return;
    }
    platform::Tween::Fade(canvas, 0.0f, FadeOutTime).SetEase(platform::Ease::Linear).SetTarget(canvas).OnComplete(done);
}
