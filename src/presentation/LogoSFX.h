#pragma once
// The logo jingle of the first scene, played through an engine audio source once the sound banks
// are in; the start-up waits until it has ended or the studio show has cut it.
#include <memory>

#include "core/SingletonMono.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"

class LogoSFX : public SingletonMono<LogoSFX> {
public:
    // Wait before the jingle and the studio show; nothing sets it.
    static inline float& Delay = platform::WorldState::Static(0.0f);
    static inline bool& IsLogoSFXPlayFinish = platform::WorldState::Static(false);

    // The listener of the first scene; it goes when the jingle ends.
    platform::Weak<platform::AudioListener> AL;
    // The jingle (scene data).
    std::shared_ptr<platform::AudioClip> AC;

    void PlaySFX();
    // Ends the jingle unless it already ended. The show may end before the jingle has started:
    // then there is no source to stop yet, and the listener goes only once.
    void StopSFX();

private:
    platform::Weak<platform::AudioSource> m_source;
    bool m_isListenerDestroyed = false;
};
