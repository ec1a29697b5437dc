#include "presentation/AudioManager.h"

#include <algorithm>

#include "core/CommonValue.h"
#include "data/MyValue.h"
#include "data/cells/SFXPlayer.h"

void AudioManager::LateUpdate() {
    SoundsPlayedInFrame.clear();
}

void AudioManager::PlaySFX(const SFXPlayer& sfx) {
    std::string id = ValueOr(sfx.SFXID);
    if (id.empty() || std::ranges::find(SoundsPlayedInFrame, id) != SoundsPlayedInFrame.end()) return;
    SoundsPlayedInFrame.push_back(std::move(id));
}

void AudioManager::PlaySFX(const SFXPlayer& sfx, platform::GameObject*) {
    PlaySFX(sfx);
}

void AudioManager::StopSFX(const SFXPlayer& sfx, platform::GameObject*) {
    std::string id = ValueOr(sfx.SFXID);
    if (!id.empty()) StoppedSFX.push_back(std::move(id));
}

void AudioManager::SetSwitch(const std::string& group, const std::string& value, platform::GameObject* target) {
    Switches[target][group] = value;
}

void AudioManager::SetState(const std::string& group, const std::string& state) {
    States[group] = state;
}

void AudioManager::SetRTPC(const std::string& name, float value) {
    RTPCs[name] = value;
}

void AudioManager::SetMainVolume(float volume) {
    ListenerVolume = volume;
    SetRTPC(CommonValue::RTPC::volume_main, volume * 100);
}

void AudioManager::SetSoundVolume(float volume) {
    SoundGroupMasterVolume = volume;
    SetRTPC(CommonValue::RTPC::volume_sfx, volume * 100);
    SetRTPC(CommonValue::RTPC::volume_voice, volume * 100);
}

void AudioManager::SetMusicVolume(float volume) {
    PlaylistMasterVolume = volume;
    SetRTPC(CommonValue::RTPC::volume_music, volume * 100);
}
