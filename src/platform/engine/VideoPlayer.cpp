#include "platform/engine/VideoPlayer.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "platform/engine/Log.h"
#include "platform/engine/Texture2D.h"
#include "platform/engine/Time.h"

namespace platform {

namespace {
// The bar runs over this many seconds, then starts again.
constexpr float kLoopSeconds = 8.0f;
constexpr Color32 kBack{18, 22, 32, 255};
constexpr Color32 kMark{120, 150, 200, 255};
constexpr Color32 kBarBack{40, 48, 64, 255};
constexpr Color32 kBar{90, 170, 255, 255};
}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::SetURL(std::string url) {
    if (url == m_url) return;
    Stop();
    m_url = std::move(url);
}

bool VideoPlayer::Play() {
    if (!HasSource()) {
        Log::Warning("video player: no source to play");
        return false;
    }
    if (!m_texture) m_texture = std::make_unique<Texture2D>(FrameWidth, FrameHeight);
    m_playing = true;
    m_time = 0;
    m_drawnBar = -1;
    DrawFrame();
    return true;
}

bool VideoPlayer::Stop() {
    if (!m_playing) return false;
    m_playing = false;
    m_time = 0;
    return true;
}

std::string VideoPlayer::texturePath() const {
    return m_texture ? m_texture->imagePath() : std::string();
}

void VideoPlayer::Update() {
    if (!m_playing) return;
    m_time += Time::unscaledDeltaTime();
    DrawFrame();
}

void VideoPlayer::DrawFrame() {
    if (!m_texture) return;
    const int barLeft = 16, barRight = FrameWidth - 16, barTop = FrameHeight - 20, barBottom = FrameHeight - 12;
    const float share = std::fmod(m_time, kLoopSeconds) / kLoopSeconds;
    const int filled = barLeft + static_cast<int>(share * static_cast<float>(barRight - barLeft));
    if (filled == m_drawnBar) return;
    const bool whole = m_drawnBar < 0;
    m_drawnBar = filled;
    if (whole) {
        const int cx = FrameWidth / 2, cy = FrameHeight / 2 - 8;
        for (int y = 0; y < FrameHeight; ++y)
            for (int x = 0; x < FrameWidth; ++x) {
                // A play triangle pointing right, 40 pixels high.
                const int dx = x - (cx - 14), dy = std::abs(y - cy);
                const bool inMark = dx >= 0 && dx <= 34 && dy * 34 <= (34 - dx) * 20;
                m_texture->SetPixel(x, y, inMark ? kMark : kBack);
            }
    }
    for (int y = barTop; y < barBottom; ++y)
        for (int x = barLeft; x < barRight; ++x) m_texture->SetPixel(x, y, x < filled ? kBar : kBarBack);
    m_texture->Apply();
}

}  // namespace platform
