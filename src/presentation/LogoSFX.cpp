/*
 * Plays a clip after a delay on an audio source added to its own object and ends it through a
 * second timer; both timers hold a weak handle and do nothing once the component is gone.
 */
#include "presentation/LogoSFX.h"

#include "core/TimerManager.h"
#include "platform/engine/GameObject.h"

void LogoSFX::StopSFX() {
    if (IsLogoSFXPlayFinish) return;
    if (platform::AudioSource* source = m_source.Get()) source->Stop();
    if (!m_isListenerDestroyed) {
        if (platform::AudioListener* listener = AL.Get()) platform::Destroy(listener);
        m_isListenerDestroyed = true;
    }
    IsLogoSFXPlayFinish = true;
}

void LogoSFX::PlaySFX() {
    IsLogoSFXPlayFinish = false;
    platform::Weak<LogoSFX> self(this);
    TimerManager::Instance().SetTimerAndForget(Delay, [self] {
        LogoSFX* logo = self.Get();
        if (!logo) return;
        auto* source = logo->gameObject()->AddComponent<platform::AudioSource>();
        source->SetClip(logo->AC);
        source->Play();
        logo->m_source = source;
        // Without a clip the length counts as 0, and the second timer still leads to StopSFX and
        // the finish flag.
        float length = logo->AC ? logo->AC->length() : 0.0f;
        TimerManager::Instance().SetTimerAndForget(length, [self] {
            if (LogoSFX* l = self.Get()) l->StopSFX();
        });
    });
}
