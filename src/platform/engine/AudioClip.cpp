/*
 * Reads a sound file's length, sample rate and channel count from its bytes without decoding any
 * sound. Load reads the file into memory, tries it as RIFF wave, then as Ogg Vorbis, and builds a
 * clip from the first reader that gives a Header. A reader answers with an empty optional when the
 * bytes don't fit its format.
 */
#include "platform/engine/AudioClip.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "platform/engine/Log.h"

namespace platform {

namespace {

struct Header {
    float length;
    int frequency;
    int channels;
};

// Little-endian whatever the host's byte order. The top byte is widened to unsigned first, as a
// value of 128 or more shifted by 24 doesn't fit a signed int.
std::uint32_t U32(const unsigned char* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t U16(const unsigned char* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

std::optional<Header> ReadWave(const std::vector<unsigned char>& b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return std::nullopt;
    int channels = 0, frequency = 0;
    std::uint32_t byteRate = 0;
    // Walks the chunks: a four-byte tag, a four-byte size, then the body. Unknown chunks are
    // stepped over.
    for (std::size_t at = 12; at + 8 <= b.size();) {
        std::uint32_t size = U32(&b[at + 4]);
        const unsigned char* body = &b[at + 8];
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && size >= 16 && at + 8 + 16 <= b.size()) {
            channels = U16(body + 2);
            frequency = static_cast<int>(U32(body + 4));
            byteRate = U32(body + 8);
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            // The format chunk has to come before the data, since the length is worked out from
            // its byte rate.
            if (byteRate == 0 || channels == 0) return std::nullopt;
            // 352800 data bytes at 176400 bytes per second give 2 seconds.
            return Header{static_cast<float>(size) / static_cast<float>(byteRate), frequency, channels};
        }
        // Chunk bodies are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<Header> ReadVorbis(const std::vector<unsigned char>& b) {
    // The identification header sits in the first page; the last page's granule position is the
    // number of samples.
    if (b.size() < 58 || std::memcmp(b.data(), "OggS", 4) != 0) return std::nullopt;
    const unsigned char* id = nullptr;
    for (std::size_t i = 0; i + 16 < b.size() && i < 512; ++i)
        if (b[i] == 1 && std::memcmp(&b[i + 1], "vorbis", 6) == 0) {
            id = &b[i];
            break;
        }
    if (!id) return std::nullopt;
    int channels = id[11];
    int frequency = static_cast<int>(U32(id + 12));
    if (frequency <= 0) return std::nullopt;
    // Searches backwards so that the last page is found first. It starts 14 bytes before the end
    // because the granule position fills bytes 6 to 13 of a page.
    for (std::size_t i = b.size() - 14; i > 0; --i)
        if (std::memcmp(&b[i], "OggS", 4) == 0) {
            std::uint64_t granule = U32(&b[i + 6]) | (static_cast<std::uint64_t>(U32(&b[i + 10])) << 32);
            // A granule position of 96000 at 48000 Hz gives 2 seconds.
            return Header{static_cast<float>(static_cast<double>(granule) / frequency), frequency, channels};
        }
    return std::nullopt;
}

}  // namespace

AudioClip::AudioClip(std::string path, float length, int frequency, int channels)
    : m_path(std::move(path)), m_length(length), m_frequency(frequency), m_channels(channels) {
    m_name = std::filesystem::path(m_path).stem().string();
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        Log::Warning("AudioClip: " + path + " cannot be opened");
        return nullptr;
    }
    // One read of the whole file: a character at a time cost more than the rest of the load.
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::vector<unsigned char> bytes(size > 0 ? static_cast<std::size_t>(size) : 0);
    // A failed read leaves no bytes, which both readers turn down, so it ends in the warning
    // below.
    if (!bytes.empty() && !in.read(reinterpret_cast<char*>(bytes.data()), size)) bytes.clear();
    std::optional<Header> header = ReadWave(bytes);
    if (!header) header = ReadVorbis(bytes);
    if (!header) {
        Log::Warning("AudioClip: " + path + " is not a wave or Ogg Vorbis sound file");
        return nullptr;
    }
    return std::make_shared<AudioClip>(path, header->length, header->frequency, header->channels);
}

}  // namespace platform
