/*
 * Starts the ambience after two seconds, then the two accents, and finally fades the ambience out,
 * all in one coroutine that skips a source that is gone.
 */
#include "presentation/PlaySoundOnDriver.h"

#include "platform/tween/Tween.h"

platform::Routine PlaySoundOnDriver::Co_Play() {
    co_await platform::WaitForSeconds{2};
    if (platform::AudioSource* ambience = Ambience.Get()) {
        ambience->SetVolume(0);
        ambience->Play();
        platform::Tween::Volume(ambience, 1, 1);
    }
    co_await platform::WaitForSeconds{DelaySun};
    if (platform::AudioSource* sun = Sun.Get()) sun->Play();
    // The fields count from the ambience's start but each wait from the one before, hence the
    // difference: 2.5 - 1 = 1.5 seconds.
    co_await platform::WaitForSeconds{DelayRing - DelaySun};
    if (platform::AudioSource* ring = Ring.Get()) ring->Play();
    co_await platform::WaitForSeconds{DelayAmbience - DelayRing};
    if (platform::AudioSource* ambience = Ambience.Get()) {
        platform::Weak<platform::AudioSource> weak(ambience);
        // The source is stopped only once it is silent, and may be gone by then.
        platform::Tween::Volume(ambience, 0, 1).OnComplete([weak] {
            if (platform::AudioSource* a = weak.Get()) a->Stop();
        });
    }
}
