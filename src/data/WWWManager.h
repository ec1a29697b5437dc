#pragma once
// Reading files of the data folder: the blocking whole-file read used for tables, texts and atlas
// pictures, and loaders that run as resumable steps on the root and hand their result to a callback.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/engine/Routine.h"

// A picture as read from a file: its size in pixels and its encoded bytes.
struct Texture2D {
    std::string path;
    int width = 0;
    int height = 0;
    bool wrapClamp = false;
    std::vector<std::uint8_t> bytes;
};

// A sound file as read: its encoded bytes.
struct AudioClip {
    std::string path;
    std::vector<std::uint8_t> bytes;
};

class WWWManager : public Singleton<WWWManager> {
public:
    using OnTexture2DLoaded = std::function<void(std::shared_ptr<Texture2D>)>;
    using OnAudioLoaded = std::function<void(std::shared_ptr<AudioClip>)>;
    using OnTextLoaded = std::function<void(const std::string&)>;
    using OnBytesLoaded = std::function<void(const std::vector<std::uint8_t>&)>;

    // Each starts a resumable step on the root. On failure an error line ending in
    // "    Path: " and the path is written and the callback is never called.
    void LoadTexture2D(const std::string& path, OnTexture2DLoaded callback);
    void LoadAudio(const std::string& path, OnAudioLoaded callback);
    void LoadText(const std::string& path, OnTextLoaded callback);
    static platform::Routine Co_LoadBytes(std::string path, OnBytesLoaded callback);

    // Blocking reads; none when the file cannot be read.
    static std::optional<std::string> ReadAllText(const std::string& path);
    static std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);
    // A texture of the picture file's bytes (PNG), or none when they are not a picture.
    static std::shared_ptr<Texture2D> DecodeTexture(const std::string& path, std::vector<std::uint8_t> bytes);

private:
    friend class Singleton<WWWManager>;
    WWWManager() = default;
    static platform::Routine Co_LoadTexture2D(std::string path, OnTexture2DLoaded callback);
    static platform::Routine Co_LoadAudio(std::string path, OnAudioLoaded callback);
    static platform::Routine Co_LoadText(std::string path, OnTextLoaded callback);
};
