#pragma once
// Plays a Theora video (in an Ogg file) named by its path into a texture that images show, on
// unscaled time, frame by frame as the video's own rate says; at its end it starts again, or stops
// on its last frame when it does not loop. Headless it decodes the same frames and draws nothing.
// A file that is missing or does not decode plays nothing: Play fails and failure() says why.
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/video/TheoraVideo.h"

namespace platform {

class Texture2D;

class VideoPlayer : public Component {
public:
    using Failure = video::OpenFailure;

    VideoPlayer();
    ~VideoPlayer() override;

    const std::string& url() const { return m_url; }
    // Setting another source stops what plays.
    void SetURL(std::string url);
    bool HasSource() const { return !m_url.empty(); }
    void SetLooping(bool loop) { m_loop = loop; }
    bool isLooping() const { return m_loop; }

    // From the first frame. False, with a warning, when there is nothing to play or the file cannot
    // be played; callers may go on as if it played.
    bool Play();
    // Holds the frame shown; Play or Resume go on.
    void Pause();
    void Resume();
    // False when nothing was playing.
    bool Stop();
    bool isPlaying() const { return m_playing; }
    bool isPaused() const { return m_paused; }
    // Why the last Play failed; None after one that played.
    Failure failure() const { return m_failure; }
    // Seconds of the video shown, on unscaled time; back to 0 when it starts again.
    float time() const { return m_time; }
    // Frames shown since Play, counting the first.
    int frameCount() const { return m_frames; }
    // The image path of the frame texture; empty until a Play that plays.
    std::string texturePath() const;
    const Texture2D* texture() const { return m_texture.get(); }

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    bool ShowNextFrame();
    std::string m_url;
    bool m_playing = false;
    bool m_paused = false;
    bool m_loop = true;
    float m_time = 0;
    int m_frames = 0;
    Failure m_failure = Failure::None;
    std::unique_ptr<video::TheoraVideo> m_video;
    std::vector<std::uint8_t> m_rgba;
    std::unique_ptr<Texture2D> m_texture;
};

}  // namespace platform
