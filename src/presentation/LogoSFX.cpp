#include "presentation/LogoSFX.h"

#include "core/TimerManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Object.h"

void LogoSFX::StopSFX() {
    if (IsLogoSFXPlayFinish) return;
    IsLogoSFXPlayFinish = true;
}

void LogoSFX::PlaySFX() {
    IsLogoSFXPlayFinish = false;
    platform::Weak<LogoSFX> self(this);
    // There is no sound device to play on; the clip's length still decides when it has finished.
    TimerManager::Instance().SetTimerAndForget(Delay, [self] {
        if (!self.Get()) return;
        TimerManager::Instance().SetTimerAndForget(self.Get()->ClipLength, [self] {
            if (auto* sfx = self.Get()) sfx->StopSFX();
        });
    });
}
