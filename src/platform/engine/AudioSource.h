#pragma once
// Plays one clip on its object through the sound output: play, stop, volume and looping. Without an
// output it is silent but keeps time, so it reports playing for the clip's length.
#include <memory>

#include "platform/engine/AudioClip.h"
#include "platform/engine/Component.h"

namespace platform {

class AudioSource : public Component {
public:
    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    void SetClip(std::shared_ptr<AudioClip> clip) { m_clip = std::move(clip); }
    float volume() const { return m_volume; }
    void SetVolume(float volume);
    bool loop() const { return m_loop; }
    void SetLoop(bool loop) { m_loop = loop; }

    // Starts the clip from its beginning; nothing without a clip.
    void Play();
    void Stop();
    bool isPlaying() const;
    // Seconds played of the current clip (real time).
    float time() const;

    // The listener's volume changed: every source takes it.
    static void ApplyListenerVolume();

protected:
    void OnDisable() override { Stop(); }
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void ApplyVolume();
    std::shared_ptr<AudioClip> m_clip;
    float m_volume = 1;
    bool m_loop = false;
    bool m_playing = false;
    double m_startedAt = 0;
    int m_handle = 0;
    bool m_registered = false;
};

// Where the engine's sounds are heard from; its volume scales every audio source.
class AudioListener : public Component {
public:
    static float volume();
    static void SetVolume(float volume);

protected:
    bool WantsFrameCalls() const override { return false; }
};

}  // namespace platform
