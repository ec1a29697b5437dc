#pragma once
// The boot ambience with two accents, played on a fixed schedule once its object starts.
#include "platform/engine/AudioSource.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

class PlaySoundOnDriver : public platform::Component {
public:
    platform::Weak<platform::AudioSource> Ambience;
    platform::Weak<platform::AudioSource> Sun;
    platform::Weak<platform::AudioSource> Ring;
    // Seconds after the ambience starts.
    float DelaySun = 1;
    float DelayRing = 2.5f;
    float DelayAmbience = 6;

protected:
    void Start() override { StartCoroutine(Co_Play()); }
    bool WantsFrameCalls() const override { return false; }

private:
    platform::Routine Co_Play();
};
