#pragma once
// A playlist controller: plays the songs of one playlist of the package on its active source, one
// after the other (shuffled or in order), with its own volume, fades, pause and stop. Music is
// played as a stream of the output.
#include <memory>
#include <string>

#include "platform/audio/SoundPackage.h"
#include "platform/engine/Component.h"

namespace platform::audio {

class PlaylistController : public Component {
public:
    const std::string& controllerName() const { return m_controllerName; }
    void SetControllerName(std::string name) { m_controllerName = std::move(name); }
    bool isShuffle = false;

    // Starts the named playlist from a first song (random with shuffle); unknown or empty: nothing.
    void StartPlaylist(const std::string& playlist);
    const std::string& playlistName() const { return m_playlist; }
    // Moves the volume to `volume` over `time` seconds of real time; 0 or less sets it at once.
    void FadeToVolume(float volume, float time);
    void SetVolumeImmediately(float volume);
    float volume() const { return m_volume; }
    void PausePlaylist();
    void UnpausePlaylist();
    void StopPlaylist();
    bool isPaused() const { return m_paused; }
    // A song is loaded on the active source (paused or not).
    bool ActiveSourceHasClip() const { return m_song != nullptr; }
    const SongSetting* currentSong() const { return m_song; }

    // Called by the package once a frame.
    void Step(float unscaledDelta);
    // The master volume changed.
    void ApplyVolume();

protected:
    void Awake() override;
    void OnDestroy() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void PlaySong(const SongSetting& song);
    void NextSong();
    void StopOutput();

    std::string m_controllerName;
    std::string m_playlist;
    const SongSetting* m_song = nullptr;
    std::size_t m_songIndex = 0;
    float m_volume = 1;
    float m_fadeFrom = 1;
    float m_fadeTo = 1;
    float m_fadeTime = 0;
    float m_fadeElapsed = 0;
    bool m_fading = false;
    bool m_paused = false;
    double m_songElapsed = 0;
    int m_handle = 0;
};

}  // namespace platform::audio
