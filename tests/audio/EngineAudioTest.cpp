// The engine's own sound pieces: clips whose length comes from the file header, sources that keep
// time without a device, the listener's volume, and the camera copies the render helpers make.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/SoundOutput.h"
#include "platform/engine/AudioClip.h"
#include "platform/engine/AudioSource.h"
#include "platform/engine/Camera.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/tween/Tween.h"
#include "support/WorldFixture.h"

namespace audio_test {
namespace {

// Builds small sound files byte by byte, loads them as clips and checks the length, rate and
// channels read from their headers. Other tests step frames of a fixed length to see a source keep
// time with no output set, or set a noting output to see what volume reaches it. A last one copies
// a camera's settings and counts renders. The output is shared by the whole process, so the
// fixture unsets it after each test.
void Put32(std::vector<unsigned char>& b, std::uint32_t v) {
    // Low byte first, as both file formats store numbers: 0x01020304 becomes 04 03 02 01.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<unsigned char>(v >> (8 * i)));
}
void Put16(std::vector<unsigned char>& b, std::uint16_t v) {
    b.push_back(static_cast<unsigned char>(v));
    b.push_back(static_cast<unsigned char>(v >> 8));
}
// Leaves out the terminating zero, because the tags are exactly as long as their letters.
void Text(std::vector<unsigned char>& b, const char* s) {
    for (; *s; ++s) b.push_back(static_cast<unsigned char>(*s));
}

// A wave file with an extra chunk before "data", as some tools write them.
std::vector<unsigned char> Wave(int rate, int channels, int bits, int frames) {
    // Bytes of sound: 22050 frames of 16-bit stereo give 22050 * 2 * 16 / 8 = 88200.
    std::uint32_t data = static_cast<std::uint32_t>(frames * channels * bits / 8);
    std::vector<unsigned char> b;
    Text(b, "RIFF");
    // The size counts what follows this field: 4 for "WAVE", 24 for the format chunk, 8 for the
    // data chunk's head, 12 for the extra chunk, then the sound. A new chunk has to be added here
    // too.
    Put32(b, 36 + 12 + data);
    Text(b, "WAVE");
    Text(b, "fmt ");
    // 16 is the size of the plain format block, and the 1 after it marks uncompressed samples.
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, static_cast<std::uint16_t>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    // Bytes per second, followed by bytes per frame: 176400 and 4 for 16-bit stereo at 44100.
    Put32(b, static_cast<std::uint32_t>(rate * channels * bits / 8));
    Put16(b, static_cast<std::uint16_t>(channels * bits / 8));
    Put16(b, static_cast<std::uint16_t>(bits));
    // This moves "data" 12 bytes on from its usual place, so a reader has to step over chunks by
    // their size and not rely on a fixed offset.
    Text(b, "LIST");
    Put32(b, 4);
    Text(b, "INFO");
    Text(b, "data");
    Put32(b, data);
    b.resize(b.size() + data, 0);
    return b;
}

// The pages that matter for the length: the identification header and the last granule.
std::vector<unsigned char> Vorbis(int rate, int channels, std::uint64_t samples) {
    std::vector<unsigned char> b;
    Text(b, "OggS");
    // A page header is 27 bytes plus one per segment, so the first packet starts at 28. The
    // header's other fields stay zero, which is enough for reading the length but not for
    // decoding.
    b.resize(28, 0);
    // Packet type 1 is the identification header; its name, a version of 0, the channels and the
    // rate must follow in this order.
    b.push_back(1);
    Text(b, "vorbis");
    Put32(b, 0);
    b.push_back(static_cast<unsigned char>(channels));
    Put32(b, static_cast<std::uint32_t>(rate));
    b.resize(200, 0);
    Text(b, "OggS");
    b.push_back(0);
    // The flag 4 marks the last page of the stream; the zero before it is the page version.
    b.push_back(4);
    // The 64-bit sample position goes in as two halves, low one first. 144000 samples at 48000 a
    // second are 3 s.
    Put32(b, static_cast<std::uint32_t>(samples));
    Put32(b, static_cast<std::uint32_t>(samples >> 32));
    // Fills the rest of the page header with zeros and some bytes beyond it.
    b.resize(b.size() + 30, 0);
    return b;
}

class EngineAudio : public testing_support::WorldFixture {
protected:
    std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) {
        std::string path = (dir.path() / name).string();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a caller can load it.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                    static_cast<std::streamsize>(bytes.size()));
        return path;
    }
    void TearDown() override {
        platform::audio::SetOutput(nullptr);
        WorldFixture::TearDown();
    }
    testing_support::TempDir dir;
};

struct ClipCase {
    const char* name;
    std::vector<unsigned char> bytes;
    float length;
    int frequency, channels;
};

TEST_F(EngineAudio, ClipsReadTheirLengthFromTheHeader) {
    // The lengths are frames over rate: 77175 / 22050 = 3.5 and 22050 / 44100 = 0.5. The stereo
    // and 8-bit rows would come out wrong if channels or sample width were left out of the sum.
    std::vector<ClipCase> cases = {
        {"mono.wav", Wave(22050, 1, 16, 77175), 3.5f, 22050, 1},
        {"stereo.wav", Wave(44100, 2, 16, 22050), 0.5f, 44100, 2},
        {"byte.wav", Wave(8000, 1, 8, 16000), 2.0f, 8000, 1},
        {"song.ogg", Vorbis(48000, 2, 48000 * 3), 3.0f, 48000, 2},
    };
    for (const ClipCase& c : cases) {
        auto clip = platform::AudioClip::Load(Write(c.name, c.bytes));
        ASSERT_NE(clip, nullptr) << c.name;
        EXPECT_NEAR(clip->length(), c.length, 1e-4) << c.name;
        EXPECT_EQ(clip->frequency(), c.frequency) << c.name;
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
    }
    // The clip's name drops both the folder and the extension.
    EXPECT_EQ(platform::AudioClip::Load(Write("mono.wav", Wave(22050, 1, 16, 1)))->name(), "mono");
}

TEST_F(EngineAudio, AMissingOrForeignFileGivesNoClipAndOneLine) {
    EXPECT_EQ(platform::AudioClip::Load((dir.path() / "gone.wav").string()), nullptr);
    EXPECT_EQ(platform::AudioClip::Load(Write("text.wav", {'h', 'e', 'l', 'l', 'o'})), nullptr);
    // One warning for the missing file and one for the five bytes that are no wave file.
    EXPECT_EQ(platform::Log::Count(platform::LogType::Warning), 2);
}

TEST_F(EngineAudio, ASourcePlaysForItsClipsLengthUnlessItLoopsOrIsStopped) {
    SetDelta(0.1f);
    auto* source = platform::GameObject::Create("Source")->AddComponent<platform::AudioSource>();
    source->Play();
    EXPECT_FALSE(source->isPlaying()) << "no clip, nothing plays";
    source->SetClip(std::make_shared<platform::AudioClip>("jingle.wav", 1.0f, 22050, 1));
    source->Play();
    // 5 frames of 0.1 s reach 0.5 s; six more pass the clip's end at 1 s.
    Frames(5);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.5f, 1e-4);
    Frames(6);
    EXPECT_FALSE(source->isPlaying());
    source->SetLoop(true);
    source->Play();
    // 3 s is three times the clip's length, so only the loop can keep it playing.
    Frames(30);
    EXPECT_TRUE(source->isPlaying());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(EngineAudio, AVolumeTweenMovesTheSourceVolume) {
    SetDelta(0.25f);
    auto* source = platform::GameObject::Create("Source")->AddComponent<platform::AudioSource>();
    source->SetVolume(0);
    // Linear makes the expected values plain: a quarter of the second per frame adds 0.25 to the
    // volume.
    platform::Tween::Volume(source, 1, 1).SetEase(platform::Ease::Linear);
    std::vector<float> seen;
    for (int i = 0; i < 4; ++i) {
        Frame();
        seen.push_back(source->volume());
    }
    EXPECT_NEAR(seen[0], 0.25f, 1e-4);
    EXPECT_NEAR(seen[1], 0.5f, 1e-4);
    EXPECT_NEAR(seen[3], 1.0f, 1e-4);
}

// Remembers just the last volume it was sent, whether by Play or SetVolume, and ignores handles,
// so it serves one sound at a time. The -1 shows that nothing has been sent yet.
class VolumeOutput : public platform::audio::SoundOutput {
public:
    int Play(const std::string&, float v, platform::audio::SoundGroup, bool) override {
        volume = v;
        return 7;
    }
    void Stop(int) override { stopped = true; }
    bool IsPlaying(int) const override { return !stopped; }
    void SetVolume(int, float v) override { volume = v; }
    void SetGroupVolume(platform::audio::SoundGroup, float) override {}
    float volume = -1;
    bool stopped = false;
};

TEST_F(EngineAudio, TheListenerVolumeScalesWhatSourcesSendToTheDevice) {
    VolumeOutput output;
    platform::audio::SetOutput(&output);
    auto* source = platform::GameObject::Create("Source")->AddComponent<platform::AudioSource>();
    source->SetClip(std::make_shared<platform::AudioClip>("x.wav", 1.0f, 22050, 1));
    source->SetVolume(0.8f);
    platform::AudioListener::SetVolume(0.5f);
    source->Play();
    // The source's 0.8 times the listener's 0.5.
    EXPECT_FLOAT_EQ(output.volume, 0.4f);
    // The sound is already playing, so the change has to be sent on at once, with no frame
    // between: 0.8 * 0.25 = 0.2.
    platform::AudioListener::SetVolume(0.25f);
    EXPECT_FLOAT_EQ(output.volume, 0.2f);
    platform::DestroyImmediate(source->gameObject());
    EXPECT_TRUE(output.stopped) << "a destroyed source falls silent";
}

TEST_F(EngineAudio, ACameraCopyTakesEverySettingAndCountsItsRenders) {
    auto* main = platform::GameObject::Create("Main")->AddComponent<platform::Camera>();
    main->SetFieldOfView(35);
    main->SetOrthographic(true);
    main->SetOrthographicSize(7);
    main->SetNearClipPlane(0.5f);
    main->SetFarClipPlane(300);
    main->SetDepth(3);
    main->SetClearFlags(platform::CameraClearFlags::SolidColor);
    main->SetBackgroundColor(platform::Color(0.1f, 0.2f, 0.3f, 1));
    main->SetCullingMask(0x55);
    main->SetRect({0.1f, 0.2f, 0.5f, 0.6f});
    auto* copyGo = platform::GameObject::Create("camCopy");
    copyGo->SetDontSave(true);
    auto* copy = copyGo->AddComponent<platform::Camera>();
    // Copies the camera's settings; the don't-save mark belongs to the copy's own object and must
    // survive this.
    copy->CopyFrom(*main);
    EXPECT_FLOAT_EQ(copy->fieldOfView(), 35);
    EXPECT_TRUE(copy->orthographic());
    EXPECT_FLOAT_EQ(copy->orthographicSize(), 7);
    EXPECT_FLOAT_EQ(copy->nearClipPlane(), 0.5f);
    EXPECT_FLOAT_EQ(copy->farClipPlane(), 300);
    EXPECT_FLOAT_EQ(copy->depth(), 3);
    EXPECT_EQ(copy->clearFlags(), platform::CameraClearFlags::SolidColor);
    EXPECT_FLOAT_EQ(copy->backgroundColor().b, 0.3f);
    EXPECT_EQ(copy->cullingMask(), 0x55);
    EXPECT_FLOAT_EQ(copy->rect().width, 0.5f);
    EXPECT_TRUE(copyGo->dontSave());

    platform::RenderTexture target(64, 32, 24, platform::RenderTextureFormat::Default, "grab");
    copy->SetTargetTexture(&target);
    copy->Render();
    copy->Render();
    // Renders are counted per camera, so drawing with the copy leaves the main camera's count at
    // 0.
    EXPECT_EQ(copy->renderCount(), 2);
    EXPECT_EQ(main->renderCount(), 0);
    EXPECT_EQ(target.depth(), 24);
    EXPECT_EQ(target.pixels().size(), 64u * 32u);
}

}  // namespace
}  // namespace audio_test
