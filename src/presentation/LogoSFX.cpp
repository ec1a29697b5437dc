#include "presentation/LogoSFX.h"

#include "platform/engine/Engine.h"

namespace {
[[maybe_unused]] const bool g_resetHooked = (platform::Engine::Get().AddResetHook([] {
    LogoSFX::Delay = 0;
    LogoSFX::IsLogoSFXPlayFinish = false;
}),
                                             true);
}

void LogoSFX::StopSFX() {
    if (IsLogoSFXPlayFinish) return;
    IsLogoSFXPlayFinish = true;
}
