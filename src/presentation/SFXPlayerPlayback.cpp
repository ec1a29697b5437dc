// Playing a sound cell: positional sounds start once, sounds on an object last until stopped there.
#include "data/cells/SFXPlayer.h"

#include "presentation/AudioManager.h"

void SFXPlayer::Play(platform::Vector3) const {
    AudioManager::Instance().PlaySFX(*this);
}

void SFXPlayer::Play(platform::GameObject* target) const {
    AudioManager::Instance().PlaySFXOn(*this, target);
}

void SFXPlayer::Stop(platform::GameObject* target) const {
    AudioManager::Instance().StopSFXOn(*this, target);
}
