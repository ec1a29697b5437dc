/*
 * Reads whole files in binary, either directly for the caller or in routines that pass the result
 * to a callback a frame later. Each routine reads its file in one blocking go before it waits, so
 * a large file still holds up the frame that reads it. Three loaders start their routine on the
 * host, while Co_LoadBytes hands its routine to the caller to run.
 */
#include "data/WWWManager.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "core/Logger.h"
#include "data/RoutineHost.h"
#include "platform/engine/Component.h"

namespace {
void ReportFailure(const std::string& error, const std::string& path) {
    Logger::LogError(error + "    Path: " + path);
}
}  // namespace

namespace {
// With the error_code overload a missing path or a failed query gives false instead of an
// exception. Folders are refused here because some platforms let a stream open one.
bool IsReadableFile(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}
}  // namespace

std::optional<std::string> WWWManager::ReadAllText(const std::string& path) {
    if (!IsReadableFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream buffer;
    // For an empty file this sets the fail bit of buffer, not of in, so the result is an empty
    // string and stays distinct from none.
    buffer << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return buffer.str();
}

std::optional<std::vector<std::uint8_t>> WWWManager::ReadAllBytes(const std::string& path) {
    if (!IsReadableFile(path)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    // The extra parentheses around the first iterator keep the line from being parsed as a
    // function declaration.
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return bytes;
}

// Checks the signature and reads the size from the header without decoding pixels, so damaged
// image data further on passes unnoticed.
std::shared_ptr<Texture2D> WWWManager::DecodeTexture(const std::string& path,
                                                     std::vector<std::uint8_t> bytes) {
    static const std::uint8_t kPng[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Signature 8, chunk length 4, chunk type 4, width 4, height 4: with 24 bytes present,
    // be32(20) can read up to index 23.
    if (bytes.size() < 24) return nullptr;
    for (int i = 0; i < 8; ++i)
        if (bytes[i] != kPng[i]) return nullptr;
    // Big-endian: bytes 0, 0, 1, 44 give 256 + 44 = 300. A first byte of 0x80 or more turns
    // negative in the cast to int and is refused below.
    auto be32 = [&](std::size_t at) {
        return static_cast<int>((static_cast<std::uint32_t>(bytes[at]) << 24) |
                                (static_cast<std::uint32_t>(bytes[at + 1]) << 16) |
                                (static_cast<std::uint32_t>(bytes[at + 2]) << 8) | bytes[at + 3]);
    };
    auto texture = std::make_shared<Texture2D>();
    texture->path = path;
    texture->width = be32(16);
    texture->height = be32(20);
    if (texture->width <= 0 || texture->height <= 0) return nullptr;
    // Moved last, since be32 reads through a reference to bytes.
    texture->bytes = std::move(bytes);
    return texture;
}

void WWWManager::LoadTexture2D(const std::string& path, OnTexture2DLoaded callback) {
    RoutineHost()->StartCoroutine(Co_LoadTexture2D(path, std::move(callback)));
}
void WWWManager::LoadAudio(const std::string& path, OnAudioLoaded callback) {
    RoutineHost()->StartCoroutine(Co_LoadAudio(path, std::move(callback)));
}
void WWWManager::LoadText(const std::string& path, OnTextLoaded callback) {
    RoutineHost()->StartCoroutine(Co_LoadText(path, std::move(callback)));
}

// A local request completes in the frame after it was sent.
platform::Routine WWWManager::Co_LoadTexture2D(std::string path, OnTexture2DLoaded callback) {
    // path and callback are by-value parameters, so the coroutine frame owns them across the wait;
    // references could dangle by then.
    auto bytes = ReadAllBytes(path);
    co_await platform::NextFrame{};
    if (!bytes) {
        ReportFailure("Cannot read the file", path);
        co_return;
    }
    auto texture = DecodeTexture(path, std::move(*bytes));
    if (!texture) {
        ReportFailure("The file is not a picture", path);
        co_return;
    }
    if (callback) callback(texture);
}

platform::Routine WWWManager::Co_LoadAudio(std::string path, OnAudioLoaded callback) {
    auto bytes = ReadAllBytes(path);
    co_await platform::NextFrame{};
    if (!bytes) {
        ReportFailure("Cannot read the file", path);
        co_return;
    }
    // No format check here: any readable file becomes a clip, even an empty one.
    auto clip = std::make_shared<AudioClip>();
    clip->path = path;
    clip->bytes = std::move(*bytes);
    if (callback) callback(clip);
}

platform::Routine WWWManager::Co_LoadText(std::string path, OnTextLoaded callback) {
    auto text = ReadAllText(path);
    co_await platform::NextFrame{};
    if (!text) {
        ReportFailure("Cannot read the file", path);
        co_return;
    }
    if (callback) callback(*text);
}

platform::Routine WWWManager::Co_LoadBytes(std::string path, OnBytesLoaded callback) {
    auto bytes = ReadAllBytes(path);
    co_await platform::NextFrame{};
    if (!bytes) {
        ReportFailure("Cannot read the file", path);
        co_return;
    }
    // The callback gets a reference into this routine's frame and must copy the bytes to keep
    // them.
    if (callback) callback(*bytes);
}
