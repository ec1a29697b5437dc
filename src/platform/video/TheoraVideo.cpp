/*
 * Decodes Theora video by pulling pages from the file into libogg, packets out of the pages, and
 * frames out of the packets through libtheora. Open builds the State and runs ReadHeaders, which
 * picks the Theora stream, feeds the header packets and allocates the decoder; a video that fails
 * there is not handed out. NextFrame then takes packets from NextPacket, starting with the one
 * ReadHeaders had to read ahead, and converts the picture area to RGBA. Reading runs forward, so
 * Rewind opens the file anew and swaps in the fresh State.
 */
#include "platform/video/TheoraVideo.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace platform::video {

// Owns the library objects of one pass through the file. The path is kept so that Rewind can open
// the same file again.
struct TheoraVideo::State {
    std::string path;
    std::ifstream file;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool hasStream = false;
    th_info info{};
    th_comment comment{};
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    // The first frame's packet, read while looking for the end of the headers. Its bytes belong to
    // the stream's buffer, so it has to be used before more is read from the stream.
    ogg_packet pending{};
    bool hasPending = false;

    State() {
        ogg_sync_init(&sync);
        th_info_init(&info);
        th_comment_init(&comment);
    }
    // Runs after a failed open too, so the parts made along the way (decoder, setup, stream) are
    // freed only if they exist.
    ~State() {
        if (decoder) th_decode_free(decoder);
        if (setup) th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
        if (hasStream) ogg_stream_clear(&stream);
        ogg_sync_clear(&sync);
    }

    // The next page of the file; false at its end.
    bool ReadPage(ogg_page& page) {
        // Reads 4096 bytes at a time until libogg has a whole page. The last read of a file is
        // usually short; its bytes still count, and only a read of nothing ends the loop.
        while (ogg_sync_pageout(&sync, &page) != 1) {
            char* buffer = ogg_sync_buffer(&sync, 4096);
            file.read(buffer, 4096);
            const std::streamsize got = file.gcount();
            if (got <= 0) return false;
            ogg_sync_wrote(&sync, static_cast<long>(got));
        }
        return true;
    }
};

TheoraVideo::TheoraVideo(std::unique_ptr<State> state) : m_state(std::move(state)) {}
TheoraVideo::~TheoraVideo() = default;

std::unique_ptr<TheoraVideo> TheoraVideo::Open(const std::string& path, OpenFailure& failure) {
    std::error_code ec;
    failure = OpenFailure::None;
    // The overload with an error code reports a failed lookup as false instead of throwing, so it
    // ends as Missing.
    if (!std::filesystem::is_regular_file(path, ec)) {
        failure = OpenFailure::Missing;
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->path = path;
    state->file.open(path, std::ios::binary);
    if (!state->file) {
        failure = OpenFailure::Missing;
        return nullptr;
    }
    // From here the video owns the State, so returning null below also closes the file and frees
    // the library objects.
    std::unique_ptr<TheoraVideo> video(new TheoraVideo(std::move(state)));
    if (!video->ReadHeaders()) {
        failure = OpenFailure::Corrupt;
        return nullptr;
    }
    return video;
}

bool TheoraVideo::ReadHeaders() {
    State& s = *m_state;
    ogg_page page;
    ogg_packet packet;
    // The first pages start the streams; the Theora one is the stream whose first packet is its header.
    while (!s.hasStream) {
        if (!s.ReadPage(page)) return false;
        // Ogg puts the opening pages of all streams before any other page, so a page that is not
        // an opening one means no Theora stream was found.
        if (!ogg_page_bos(&page)) return false;
        ogg_stream_state probe;
        ogg_stream_init(&probe, ogg_page_serialno(&page));
        ogg_stream_pagein(&probe, &page);
        // The packet is tried on a probe stream; a result above 0 means libtheora took it as a
        // header and has begun to fill info and comment.
        if (ogg_stream_packetout(&probe, &packet) == 1 && th_decode_headerin(&s.info, &s.comment, &s.setup, &packet) > 0) {
            // A plain struct copy hands the probe's buffers to the State, which clears them in its
            // destructor; that is why the probe is cleared only in the other branch.
            s.stream = probe;
            s.hasStream = true;
        } else {
            ogg_stream_clear(&probe);
        }
    }
    // The other two headers, then the first frame's packet, kept for NextFrame.
    for (;;) {
        int got = ogg_stream_packetout(&s.stream, &packet);
        if (got < 0) return false;
        if (got == 0) {
            if (!s.ReadPage(page)) return false;
            // Pages of other streams, such as sound, are dropped by their serial number.
            if (ogg_page_serialno(&page) == s.stream.serialno) ogg_stream_pagein(&s.stream, &page);
            continue;
        }
        const int header = th_decode_headerin(&s.info, &s.comment, &s.setup, &packet);
        if (header < 0) return false;
        // Zero means that the headers are complete and this packet is already video data. It must
        // not be lost, since later frames build on the first one.
        if (header == 0) {
            s.pending = packet;
            s.hasPending = true;
            break;
        }
    }
    // The decoder needs the info and setup gathered from all the headers, so it can't be made
    // earlier.
    s.decoder = th_decode_alloc(&s.info, s.setup);
    // Limiting each side to 1 to 4096 bounds the frame buffer at 4096 * 4096 * 4 bytes, 64 MiB.
    if (!s.decoder || s.info.pic_width == 0 || s.info.pic_height == 0 || s.info.pic_width > 4096 ||
        s.info.pic_height > 4096)
        return false;
    m_width = static_cast<int>(s.info.pic_width);
    m_height = static_cast<int>(s.info.pic_height);
    // The rate is a fraction: 30000 / 1001 gives about 29.97. A zero denominator gives 0, and
    // rates outside 0 to 240 fall back to 25.
    m_fps = s.info.fps_denominator ? static_cast<double>(s.info.fps_numerator) / s.info.fps_denominator : 0;
    if (m_fps <= 0 || m_fps > 240) m_fps = 25;
    return true;
}

// Hands over the read-ahead packet first, then packets from the stream, reading pages as it runs
// dry. The parameter is an ogg_packet passed as void*, which keeps the Ogg headers out of the
// class's header.
bool TheoraVideo::NextPacket(void* out) {
    State& s = *m_state;
    auto* packet = static_cast<ogg_packet*>(out);
    if (s.hasPending) {
        *packet = s.pending;
        s.hasPending = false;
        return true;
    }
    ogg_page page;
    for (;;) {
        const int got = ogg_stream_packetout(&s.stream, packet);
        if (got == 1) return true;
        if (got < 0) continue;  // a gap in the stream: take what follows
        if (!s.ReadPage(page)) return false;
        if (ogg_page_serialno(&page) == s.stream.serialno) ogg_stream_pagein(&s.stream, &page);
    }
}

namespace {
std::uint8_t Clamp(int v) {
    return static_cast<std::uint8_t>(std::clamp(v, 0, 255));
}
}  // namespace

bool TheoraVideo::NextFrame(std::vector<std::uint8_t>& rgba) {
    State& s = *m_state;
    ogg_packet packet;
    for (;;) {
        if (!NextPacket(&packet)) return false;
        ogg_int64_t granule = 0;
        const int result = th_decode_packetin(s.decoder, &packet, &granule);
        // A duplicate frame repeats the last picture. If the caller's buffer has the right size,
        // it is taken to still hold that picture and is left alone, so pass the same buffer each
        // time; with another size the planes are converted again.
        if (result == TH_DUPFRAME) {
            if (rgba.size() == static_cast<std::size_t>(m_width) * m_height * 4) return true;
        } else if (result != 0) {
            return false;
        }
        th_ycbcr_buffer planes;
        if (th_decode_ycbcr_out(s.decoder, planes) != 0) return false;
        // Chroma planes are halved across in 4:2:0 and 4:2:2, and halved down in 4:2:0 alone. In
        // 4:2:0, pixel (5, 3) reads chroma sample (2, 1).
        const int xShift = s.info.pixel_fmt == TH_PF_444 ? 0 : 1;
        const int yShift = s.info.pixel_fmt == TH_PF_420 ? 1 : 0;
        // The coded frame can be larger than the picture. The offset is added before the chroma
        // shift, so that luma and chroma stay aligned.
        const int x0 = static_cast<int>(s.info.pic_x), y0 = static_cast<int>(s.info.pic_y);
        rgba.resize(static_cast<std::size_t>(m_width) * m_height * 4);
        for (int y = 0; y < m_height; ++y) {
            const int py = y + y0;
            const unsigned char* lum = planes[0].data + static_cast<std::ptrdiff_t>(py) * planes[0].stride;
            const unsigned char* cb = planes[1].data + static_cast<std::ptrdiff_t>(py >> yShift) * planes[1].stride;
            const unsigned char* cr = planes[2].data + static_cast<std::ptrdiff_t>(py >> yShift) * planes[2].stride;
            std::uint8_t* row = rgba.data() + static_cast<std::size_t>(y) * m_width * 4;
            for (int x = 0; x < m_width; ++x) {
                const int px = x + x0;
                // Video-range YCbCr to RGB in fixed point, scaled by 256, with 128 added to round.
                // For Y 81, Cb 90, Cr 240: c = 19370, d = -38, e = 112, so red is 65306 >> 8 =
                // 255, green 2 >> 8 = 0, and blue -110 >> 8 = -1, which Clamp lifts to 0.
                const int c = 298 * (lum[px] - 16);
                const int d = cb[px >> xShift] - 128;
                const int e = cr[px >> xShift] - 128;
                row[x * 4 + 0] = Clamp((c + 409 * e + 128) >> 8);
                row[x * 4 + 1] = Clamp((c - 100 * d - 208 * e + 128) >> 8);
                row[x * 4 + 2] = Clamp((c + 516 * d + 128) >> 8);
                row[x * 4 + 3] = 255;
            }
        }
        return true;
    }
}

// On failure the old State stays in place and the position is unchanged. Size and frame rate are
// kept from the first opening.
bool TheoraVideo::Rewind() {
    OpenFailure failure;
    std::unique_ptr<TheoraVideo> again = Open(m_state->path, failure);
    if (!again) return false;
    m_state = std::move(again->m_state);
    return true;
}

}  // namespace platform::video
