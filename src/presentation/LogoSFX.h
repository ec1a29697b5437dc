#pragma once
// The logo sound of the first scene; the start-up sequence waits for it to finish.
#include "core/SingletonMono.h"
#include "platform/engine/WorldState.h"

class LogoSFX : public SingletonMono<LogoSFX> {
public:
    // Wait before the logo sound and the studio animation begin; nothing sets it.
    static inline float& Delay = platform::WorldState::Static(0.0f);
    static inline bool& IsLogoSFXPlayFinish = platform::WorldState::Static(false);

    // Length of the logo clip in seconds (scene data).
    float ClipLength = 2.0f;

    // Starts the logo sound after Delay; it ends by itself after the clip's length.
    void PlaySFX();
    // Ends the logo sound unless it already ended.
    void StopSFX();
};
