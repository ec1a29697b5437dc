/*
 * Keeps each source's playing state by the unscaled clock and passes sound to the output when
 * there is one. The loudness sent is the source's volume times the listener's, so 0.5 and 0.4 play
 * at 0.2. Sources that have played stay in a shared list, through which a change of the listener's
 * volume reaches them.
 */
#include "platform/engine/AudioSource.h"

#include <algorithm>
#include <vector>

#include "platform/audio/SoundOutput.h"
#include "platform/engine/Time.h"
#include "platform/engine/WorldState.h"

namespace platform {

namespace {
std::vector<AudioSource*>& Sources() {
    static auto& list = WorldState::Static<std::vector<AudioSource*>>();
    return list;
}
float& ListenerVolume() {
    static float& v = WorldState::Static(1.0f);
    return v;
}
}  // namespace

float AudioListener::volume() {
    return ListenerVolume();
}

void AudioListener::SetVolume(float volume) {
    ListenerVolume() = std::clamp(volume, 0.0f, 1.0f);
    AudioSource::ApplyListenerVolume();
}

void AudioSource::ApplyListenerVolume() {
    for (AudioSource* s : Sources()) s->ApplyVolume();
}

void AudioSource::SetVolume(float volume) {
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void AudioSource::ApplyVolume() {
    // A handle of 0 means that no sound was started, so there is nothing to adjust.
    if (audio::SoundOutput* out = audio::Output(); out && m_handle) out->SetVolume(m_handle, m_volume * ListenerVolume());
}

void AudioSource::Play() {
    if (!m_clip) return;
    // Ends the sound still held in m_handle, which would otherwise be overwritten and could no
    // longer be stopped.
    Stop();
    m_playing = true;
    m_startedAt = Time::unscaledTimeAsDouble();
    if (!m_registered) {
        Sources().push_back(this);
        m_registered = true;
    }
    if (audio::SoundOutput* out = audio::Output())
        m_handle = out->Play(m_clip->path(), m_volume * ListenerVolume(), audio::SoundGroup::Engine, m_loop);
}

void AudioSource::Stop() {
    if (audio::SoundOutput* out = audio::Output(); out && m_handle) out->Stop(m_handle);
    m_handle = 0;
    m_playing = false;
}

bool AudioSource::isPlaying() const {
    if (!m_playing || !m_clip) return false;
    // m_playing stays set when a clip runs out; the end is found by comparing times.
    return m_loop || time() < m_clip->length();
}

float AudioSource::time() const {
    return m_playing ? static_cast<float>(Time::unscaledTimeAsDouble() - m_startedAt) : 0.0f;
}

void AudioSource::OnDestroy() {
    Stop();
    // The list holds plain pointers, so a destroyed source has to leave it.
    if (m_registered) std::erase(Sources(), this);
    m_registered = false;
}

}  // namespace platform
