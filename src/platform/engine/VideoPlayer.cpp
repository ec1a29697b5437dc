/*
 * Plays a Theora video into a texture that others show by its path. Play opens the source and
 * shows the first frame at once; after that Update adds up real time and decodes frames as they
 * fall due. Stopping or reaching the end leaves the last picture in the texture.
 */
#include "platform/engine/VideoPlayer.h"

#include "platform/engine/Log.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Time.h"

namespace platform {

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetURL(std::string url) {
    // Setting the same source again does not interrupt playback.
    if (url == m_url) return;
    Stop();
    m_video.reset();
    m_url = std::move(url);
}

bool VideoPlayer::Play() {
    m_failure = Failure::None;
    if (!HasSource()) {
        Log::Warning("video player: no source to play");
        return false;
    }
    // The file is opened anew on each call, so Play starts from the beginning even while the video
    // is running or paused.
    m_video = video::TheoraVideo::Open(m_url, m_failure);
    if (!m_video) {
        Log::Warning("video player: " + m_url +
                     (m_failure == Failure::Missing ? " is missing" : " is no Theora video that can be decoded"));
        m_playing = false;
        return false;
    }
    // A texture of the right size is kept, so its path stays valid for whoever shows it.
    if (!m_texture || m_texture->width() != m_video->width() || m_texture->height() != m_video->height())
        m_texture = std::make_unique<Texture2D>(m_video->width(), m_video->height());
    m_time = 0;
    m_frames = 0;
    m_paused = false;
    m_playing = ShowNextFrame();
    if (!m_playing) {
        m_failure = Failure::Corrupt;
        Log::Warning("video player: " + m_url + " holds no frame that can be decoded");
    }
    return m_playing;
}

void VideoPlayer::Pause() {
    if (m_playing) m_paused = true;
}

void VideoPlayer::Resume() {
    m_paused = false;
}

bool VideoPlayer::Stop() {
    // The result tells whether there was anything to stop.
    if (!m_playing) return false;
    m_playing = false;
    m_paused = false;
    m_time = 0;
    return true;
}

std::string VideoPlayer::texturePath() const {
    return m_texture ? m_texture->imagePath() : std::string();
}

bool VideoPlayer::ShowNextFrame() {
    if (!m_video || !m_video->NextFrame(m_rgba)) return false;
    const int w = m_video->width(), h = m_video->height();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint8_t* p = m_rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
            m_texture->SetPixel(x, y, Color32{p[0], p[1], p[2], p[3]});
        }
    m_texture->Apply();
    ++m_frames;
    return true;
}

void VideoPlayer::Update() {
    if (!m_playing || m_paused || !m_video) return;
    // Unscaled time keeps the video running when the game's time scale is 0.
    m_time += Time::unscaledDeltaTime();
    // At 25 frames per second a frame lasts 0.04 s. With one frame shown and m_time at 0.09, the
    // loop decodes the frames due at 0.04 and 0.08 and stops before 0.12. Skipped frames are still
    // decoded, one after the other.
    const double frameLength = 1.0 / m_video->framesPerSecond();
    // The frame shown is the one whose time has come; a slow frame of the game skips video frames.
    while (m_time >= static_cast<float>(m_frames * frameLength)) {
        if (ShowNextFrame()) continue;
        if (!m_loop || !m_video->Rewind()) {
            m_playing = false;  // the last frame stays in the texture
            return;
        }
        // The loop starts again from zero and drops any time left over.
        m_time = 0;
        m_frames = 0;
        // Without this stop, a video that yields no frame after rewinding would keep the loop
        // going forever.
        if (!ShowNextFrame()) {
            m_playing = false;
            return;
        }
    }
}

}  // namespace platform
