#include "presentation/NewStudioAnim.h"

#include "core/TimerManager.h"
#include "core/Util.h"
#include "platform/engine/GameObject.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"
#include "presentation/LogoSFX.h"

void NewStudioAnim::StartAnim(std::function<void()> finishCall) {
    m_finishCall = std::move(finishCall);
    gameObject()->SetActive(true);
    if (auto* canvas = Canvas.Get()) canvas->SetAlpha(1);
    if (auto* logo = Logo.Get()) logo->SetActive(false);
    if (auto* name = StudioName.Get()) name->SetActive(false);
    if (auto* tip = HealthyGameTip.Get()) tip->gameObject()->SetActive(false);
    platform::Weak<NewStudioAnim> self(this);
    TimerManager::Instance().SetTimerAndForget(LogoSFX::Delay, [self] {
        if (!self) return;
        TimerManager::Instance().SetTimerAndForget(self->DelayTime, [self] {
            if (self) self->ShowTip();
        });
    });
}

void NewStudioAnim::ShowTip() {
    if (auto* tip = HealthyGameTip.Get()) {
        tip->gameObject()->SetActive(true);
        tip->SetColor(platform::Color(1, 1, 1, 0));
        platform::Tween::To([tip] { return tip->color(); }, [tip](platform::Color c) { tip->SetColor(c); },
                            Util::HexToColor("DDECFB"), LogoFadeInTime)
            .SetTarget(tip);
    }
    platform::Weak<NewStudioAnim> self(this);
    TimerManager::Instance().SetTimerAndForget(LogoFadeInTime + WaitTime, [self] {
        if (self) self->FadeOut();
    });
}

void NewStudioAnim::FadeOut() {
    platform::Weak<NewStudioAnim> self(this);
    auto done = [self] {
        if (!self) return;
        self->gameObject()->SetActive(false);
        if (auto* sfx = LogoSFX::Instance()) sfx->StopSFX();
        if (auto call = std::move(self->m_finishCall)) call();
    };
    platform::CanvasGroup* canvas = Canvas.Get();
    if (!canvas) {
        TimerManager::Instance().SetTimerAndForget(FadeOutTime, done);
        return;
    }
    platform::Tween::Fade(canvas, 0.0f, FadeOutTime)
        .SetEase(platform::Ease::Linear)
        .SetTarget(canvas)
        .OnComplete(done);
}
