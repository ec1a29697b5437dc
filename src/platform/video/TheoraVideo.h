#pragma once
// Reads a Theora video in an Ogg file frame by frame into RGBA pixels (top row first). Opening
// fails with a reason when the file is missing or holds no Theora stream that decodes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform::video {

enum class OpenFailure { None, Missing, Corrupt };

class TheoraVideo {
public:
    ~TheoraVideo();
    TheoraVideo(const TheoraVideo&) = delete;
    TheoraVideo& operator=(const TheoraVideo&) = delete;

    // None, with `failure` set, when the file cannot be played.
    static std::unique_ptr<TheoraVideo> Open(const std::string& path, OpenFailure& failure);

    int width() const { return m_width; }
    int height() const { return m_height; }
    double framesPerSecond() const { return m_fps; }
    // Decodes the next frame into `rgba` (width * height * 4 bytes); false at the end of the video or
    // when the rest of the file does not decode.
    bool NextFrame(std::vector<std::uint8_t>& rgba);
    // Back to the first frame.
    bool Rewind();

private:
    struct State;
    explicit TheoraVideo(std::unique_ptr<State> state);
    bool ReadHeaders();
    bool NextPacket(void* packet);
    std::unique_ptr<State> m_state;
    int m_width = 0, m_height = 0;
    double m_fps = 0;
};

}  // namespace platform::video
