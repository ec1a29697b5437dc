#pragma once
// A sound file the engine's audio sources play. Its length comes from the file's header (RIFF
// wave or Ogg Vorbis), so it is known also where nothing is heard.
#include <memory>
#include <string>

namespace platform {

class AudioClip {
public:
    AudioClip(std::string path, float length, int frequency, int channels);

    // None, with one error line naming the file, when it is missing or not a sound file.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    const std::string& path() const { return m_path; }
    // The file name without folder and extension.
    const std::string& name() const { return m_name; }
    float length() const { return m_length; }  // seconds
    int frequency() const { return m_frequency; }
    int channels() const { return m_channels; }

private:
    std::string m_path;
    std::string m_name;
    float m_length;
    int m_frequency;
    int m_channels;
};

}  // namespace platform
