#pragma once
// Plays a video file named by its path into a texture that images show. No video format can be
// decoded here, so while it plays the texture holds a placeholder frame (a dark screen with a play
// mark and a bar that follows the play time); headless it keeps the same state and draws nothing.
#include <memory>
#include <string>

#include "platform/engine/Component.h"

namespace platform {

class Texture2D;

class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    const std::string& url() const { return m_url; }
    // Setting another source stops what plays.
    void SetURL(std::string url);
    bool HasSource() const { return !m_url.empty(); }

    // False, with a warning, when there is nothing to play; callers may go on as if it played.
    bool Play();
    // False when nothing was playing.
    bool Stop();
    bool isPlaying() const { return m_playing; }
    // Seconds played since Play, on unscaled time.
    float time() const { return m_time; }
    // The image path of the frame texture; empty until the first Play.
    std::string texturePath() const;

    static constexpr int FrameWidth = 320;
    static constexpr int FrameHeight = 180;

protected:
    void Update() override;
    void OnDisable() override { Stop(); }

private:
    void DrawFrame();
    std::string m_url;
    bool m_playing = false;
    float m_time = 0;
    int m_drawnBar = -1;
    std::unique_ptr<Texture2D> m_texture;
};

}  // namespace platform
