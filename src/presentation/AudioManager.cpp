#include "presentation/AudioManager.h"

#include <algorithm>

#include "core/CommonValue.h"
#include "data/MyValue.h"
#include "data/cells/SFXPlayer.h"
#include "platform/engine/AudioSource.h"
#include "presentation/EventAudioManager.h"

void AudioManager::LateUpdate() {
    SoundsPlayedInFrame.clear();
}

void AudioManager::PlaySFX(const SFXPlayer& sfx) {
    std::string id = ValueOr(sfx.SFXID);
    if (id.empty() || std::ranges::find(SoundsPlayedInFrame, id) != SoundsPlayedInFrame.end()) return;
    SoundsPlayedInFrame.push_back(std::move(id));
}

void AudioManager::PlaySFXOn(const SFXPlayer& sfx, const platform::GameObject* target) {
    std::string id = ValueOr(sfx.SFXID);
    if (id.empty() || !target) return;
    PlaySFX(sfx);
    SoundsOnObjects.push_back({std::move(id), target});
}

void AudioManager::StopSFXOn(const SFXPlayer& sfx, const platform::GameObject* target) {
    std::string id = ValueOr(sfx.SFXID);
    if (id.empty()) return;
    std::erase_if(SoundsOnObjects, [&](const SoundOnObject& s) { return s.ID == id && s.Target == target; });
    StoppedSFX.push_back(std::move(id));
}

void AudioManager::SetSwitch(const std::string& group, const std::string& value, platform::GameObject* target) {
    Switches[target][group] = value;
}

void AudioManager::SetState(const std::string& group, const std::string& state) {
    States[group] = state;
}

void AudioManager::SetRTPC(const std::string& name, float value) {
    RTPCs[name] = value;
    EventAudioManager::Instance().SetRTPC(name, value);
}

void AudioManager::SetMainVolume(float volume) {
    ListenerVolume = volume;
    platform::AudioListener::SetVolume(volume);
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
