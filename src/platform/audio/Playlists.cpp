/*
 * Runs one playlist at a time, keeping its own song, volume, fade and pause state, and passes the
 * audible part to the sound output if there is one. Step drives it: it moves the fade, then a song
 * clock, and goes to the next song when the clock reaches the clip's length. A handle of 0 means
 * the output plays nothing for this controller, though a song may still be current. Requests are
 * recorded with the package before they are checked or carried out.
 */
#include "platform/audio/Playlists.h"

#include <algorithm>

#include "platform/audio/SoundOutput.h"
#include "platform/engine/Random.h"
#include "platform/text/Format.h"

namespace platform::audio {

void PlaylistController::Awake() {
    SoundPackage::Get().AddController(this);
}

// The package was given this object's address in Awake, so it must be taken back before the object
// goes.
void PlaylistController::OnDestroy() {
    StopOutput();
    SoundPackage::Get().RemoveController(this);
}

void PlaylistController::StartPlaylist(const std::string& playlist) {
    SoundPackage& package = SoundPackage::Get();
    package.Record("StartPlaylist", m_controllerName, playlist);
    const Playlist* list = package.FindPlaylist(playlist);
    // An unknown or empty playlist leaves the current song and its pause state as they were.
    if (!list || list->songs.empty()) return;
    m_playlist = playlist;
    m_paused = false;
    m_songIndex = isShuffle ? static_cast<std::size_t>(Random::Range(0, static_cast<int>(list->songs.size()))) : 0;
    PlaySong(list->songs[m_songIndex]);
}

void PlaylistController::PlaySong(const SongSetting& song) {
    StopOutput();
    // This points into the package's song list, so the setting must stay in place for as long as
    // it is the current song.
    m_song = &song;
    m_songElapsed = 0;
    SoundPackage::Get().Record("SongStarted", m_controllerName, song.alias);
    if (SoundOutput* out = Output(); out && song.clip)
        m_handle = out->PlayStream(song.clip->path(), 0, SoundGroup::Engine, song.loop);
    if (m_paused && m_handle)
        if (SoundOutput* out = Output()) out->Pause(m_handle);
    ApplyVolume();
}

void PlaylistController::NextSong() {
    const Playlist* list = SoundPackage::Get().FindPlaylist(m_playlist);
    if (!list || list->songs.empty()) return;
    std::size_t n = list->songs.size();
    if (isShuffle && n > 1) {
        // Another song than the one that ended.
        std::size_t pick = static_cast<std::size_t>(Random::Range(0, static_cast<int>(n) - 1));
        // The draw covers one song fewer and skips over the current one: with 4 songs and index 1,
        // draws 0, 1 and 2 give songs 0, 2 and 3.
        m_songIndex = pick >= m_songIndex ? pick + 1 : pick;
    } else {
        // The index wraps to the first song after the last; a shuffled list of one song also comes
        // here and repeats it.
        m_songIndex = (m_songIndex + 1) % n;
    }
    PlaySong(list->songs[m_songIndex]);
}

void PlaylistController::FadeToVolume(float volume, float time) {
    SoundPackage::Get().Record("FadeToVolume", m_controllerName, fmt::format("{} {}", volume, time));
    volume = std::clamp(volume, 0.0f, 1.0f);
    // Setting the volume at once also keeps a zero time out of the division in Step.
    if (time <= 0) {
        m_fading = false;
        m_volume = volume;
        ApplyVolume();
        return;
    }
    m_fading = true;
    // Starting from the present volume lets a new fade replace a running one without a jump.
    m_fadeFrom = m_volume;
    m_fadeTo = volume;
    m_fadeTime = time;
    m_fadeElapsed = 0;
}

void PlaylistController::SetVolumeImmediately(float volume) {
    SoundPackage::Get().Record("SetPlaylistVolume", m_controllerName, fmt::format("{}", volume));
    m_fading = false;
    m_volume = std::clamp(volume, 0.0f, 1.0f);
    ApplyVolume();
}

void PlaylistController::PausePlaylist() {
    SoundPackage::Get().Record("PausePlaylist", m_controllerName, m_playlist);
    m_paused = true;
    if (SoundOutput* out = Output(); out && m_handle) out->Pause(m_handle);
}

void PlaylistController::UnpausePlaylist() {
    SoundPackage::Get().Record("UnpausePlaylist", m_controllerName, m_playlist);
    m_paused = false;
    if (SoundOutput* out = Output(); out && m_handle) out->Resume(m_handle);
}

// The playlist name, volume and any running fade are kept; clearing the song is what makes Step
// stop counting.
void PlaylistController::StopPlaylist() {
    SoundPackage::Get().Record("StopPlaylist", m_controllerName, m_playlist);
    StopOutput();
    m_song = nullptr;
    m_paused = false;
}

void PlaylistController::StopOutput() {
    if (SoundOutput* out = Output(); out && m_handle) out->Stop(m_handle);
    m_handle = 0;
}

void PlaylistController::ApplyVolume() {
    if (!m_song || !m_handle) return;
    if (SoundOutput* out = Output())
        out->SetVolume(m_handle,
                       SoundPackage::OutputVolume(m_song->volume * m_volume, SoundPackage::Get().playlistMasterVolume()));
}

void PlaylistController::Step(float unscaledDelta) {
    if (m_fading) {
        m_fadeElapsed += unscaledDelta;
        float t = std::min(1.0f, m_fadeElapsed / m_fadeTime);
        // Fading from 1 to 0.2 over 2 seconds, after 0.5 seconds t is 0.25 and the volume 0.8. The
        // cap on t makes a long frame end exactly on the target.
        m_volume = m_fadeFrom + (m_fadeTo - m_fadeFrom) * t;
        if (t >= 1) m_fading = false;
        ApplyVolume();
    }
    // The fade above runs even while paused, but the song clock holds. A looping song or one
    // without a clip stays current until something else replaces it.
    if (!m_song || m_paused || !m_song->clip || m_song->loop) return;
    m_songElapsed += unscaledDelta * m_song->pitch;
    // The end is judged by this clock and not by the output, so the playlist also advances without
    // a device.
    if (m_songElapsed >= m_song->clip->length()) NextSong();
}

}  // namespace platform::audio
