// The event middleware as the game meets it without a device (every call recorded with its frame
// and time, banks reported a frame later) and with one (files played, stopped and scaled).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <thread>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/audio/Middleware.h"
#include "platform/audio/MixerOutput.h"
#include "platform/audio/SoundListener.h"
#include "platform/engine/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Time.h"
#include "support/WorldFixture.h"

namespace audio_test {
namespace {

using platform::audio::BankReport;
using platform::audio::BankResult;
using platform::audio::Middleware;
using platform::audio::SoundGroup;

// A device that notes what it is asked to do.
class FakeOutput : public platform::audio::SoundOutput {
public:
    // An entry stays in the map after its sound stops, with playing turned off, so a test can
    // still look at the path, volume and pause of a sound that has ended.
    struct Sound {
        std::string path;
        SoundGroup group;
        bool playing = true;
        float volume = 1;
        bool loop = false;
        bool paused = false;
    };
    std::map<int, Sound> sounds;
    std::map<SoundGroup, float> groups;
    int Play(const std::string& path, float volume, SoundGroup group, bool loop) override {
        // The values follow the order of Sound's fields, with paused left at its default; a field
        // put in between would shift them.
        sounds[next] = {path, group, true, volume, loop};
        // Handles count up from 1 in the order of the Play calls, which is why tests can name
        // sounds[1], sounds[2] and so on. 0 is never given out; the mixer below returns it for a
        // file it can't play.
        return next++;
    }
    // Indexing adds an entry for a handle not seen before, so a call with a stray handle would
    // change the number of sounds that tests compare.
    void Pause(int handle) override { sounds[handle].paused = true; }
    void Resume(int handle) override { sounds[handle].paused = false; }
    // The files playing now, by their name in the audio folder.
    std::vector<std::string> Playing() const {
        // The map is sorted by handle, so the names come out oldest first; the track tests depend
        // on that order.
        std::vector<std::string> out;
        for (const auto& [h, s] : sounds)
            if (s.playing) out.push_back(std::filesystem::path(s.path).filename().string());
        return out;
    }
    void Stop(int handle) override { sounds[handle].playing = false; }
    // The method is const and can't index the map, and at() throws on an unknown handle, so count
    // is asked first.
    bool IsPlaying(int handle) const override { return sounds.count(handle) && sounds.at(handle).playing; }
    void SetVolume(int handle, float volume) override { sounds[handle].volume = volume; }
    void SetGroupVolume(SoundGroup group, float volume) override { groups[group] = volume; }
    int next = 1;
};

class MiddlewareFixture : public testing_support::WorldFixture {
protected:
    void TearDown() override {
        // In the device tests the output is a member of the test object, so it is unset here,
        // before that object is destroyed.
        platform::audio::SetOutput(nullptr);
        WorldFixture::TearDown();
    }
    Middleware& mw() { return Middleware::Get(); }
};

TEST_F(MiddlewareFixture, BanksReportOnALaterFrameWithTheirIdResultAndCookie) {
    // Marks the bank by name ahead of time; the request itself is made as usual and its failure
    // comes with the report.
    mw().FailBank("voice_map");
    std::vector<std::pair<std::string, BankReport>> reports;
    long long asked = platform::Time::frameCount();
    // The callback runs after this loop is over, so it copies the bank's name and refers only to
    // the list, which outlives the frame below.
    for (const char* bank : {"sfx_main", "voice_map"})
        mw().LoadBank(bank, [&reports, bank](const BankReport& r) { reports.emplace_back(bank, r); }, -1);
    EXPECT_TRUE(reports.empty()) << "a bank is never reported inside the request";
    Frame();
    // One frame delivers both reports, in the order of the requests; a failed bank is reported
    // too.
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_GT(platform::Time::frameCount(), asked);
    EXPECT_EQ(reports[0].second.result, BankResult::Success);
    EXPECT_NE(reports[0].second.memory, nullptr);
    EXPECT_EQ(reports[1].second.result, BankResult::Fail);
    EXPECT_EQ(reports[1].second.memory, nullptr);
    // The cookie passed with the request comes back as it was, on failure as well as on success.
    for (auto& [name, r] : reports) EXPECT_EQ(r.cookie, -1) << name;
    EXPECT_NE(reports[0].second.bankID, reports[1].second.bankID);
    EXPECT_TRUE(mw().IsBankLoaded("sfx_main"));
    EXPECT_FALSE(mw().IsBankLoaded("voice_map"));
    EXPECT_EQ(platform::Log::Count(platform::LogType::Warning), 1) << "one line for the failed bank";
    // Unloading takes effect at once, unlike loading.
    mw().UnloadBank("sfx_main");
    EXPECT_FALSE(mw().IsBankLoaded("sfx_main"));
}

TEST_F(MiddlewareFixture, RecordsEveryCallInOrderWithFrameTimeAndPlayingIdsFromOne) {
    auto* emitter = platform::GameObject::Create("Emitter");
    // Moves the clock on, so that the frame and time checked below are not just their starting
    // values.
    Frames(3);
    EXPECT_EQ(mw().PostEvent("Play_click", emitter), 1u);
    // A post without an emitter still gets the next playing id.
    EXPECT_EQ(mw().PostEvent("Play_click", nullptr), 2u);
    mw().StopPlayingID(1);
    mw().SetState("battle_end", "no");
    mw().SetSwitch("shiplevel", "level_2", emitter);
    mw().SetRTPCValue("battle_speed", 2);
    const auto& calls = mw().Calls();
    ASSERT_EQ(calls.size(), 6u);
    std::vector<std::string> ops;
    // Joins operation, name and value into one string, so an unused part shows as empty: a stop
    // has neither name nor value and carries its number in id. The parameter 2 is written as "2",
    // without decimals.
    for (auto& c : calls) ops.push_back(c.op + ":" + c.name + ":" + c.value);
    EXPECT_EQ(ops, (std::vector<std::string>{"PostEvent:Play_click:", "PostEvent:Play_click:", "StopPlayingID::",
                                             "SetState:battle_end:no", "SetSwitch:shiplevel:level_2",
                                             "SetRTPCValue:battle_speed:2"}));
    EXPECT_EQ(calls[0].target, emitter);
    EXPECT_EQ(calls[2].id, 1u);
    EXPECT_EQ(calls[4].target, emitter);
    for (auto& c : calls) {
        EXPECT_EQ(c.frame, platform::Time::frameCount());
        EXPECT_FLOAT_EQ(c.time, platform::Time::time());
    }
}

TEST_F(MiddlewareFixture, ALongSessionKeepsOnlyTheNewerCallsOnRecord) {
    for (int i = 0; i < 20000; ++i) mw().SetRTPCValue("volume", static_cast<float>(i));
    const auto& calls = mw().Calls();
    ASSERT_FALSE(calls.empty());
    EXPECT_LE(calls.size(), 4096u) << "the record of calls does not grow with the session";
    EXPECT_EQ(calls.back().value, "19999");
    // The values are the loop's own numbers, so the oldest kept plus the count must give 20000.
    // With 4096 kept, the oldest is 15904. Had newer calls been dropped in place of older ones,
    // the sum would not fit.
    EXPECT_EQ(std::stoi(calls.front().value) + static_cast<int>(calls.size()), 20000) << "the newest, in order";
}

TEST_F(MiddlewareFixture, TheListenerFollowsTheObjectItsComponentIsOn) {
    auto* go = platform::GameObject::Create("Ears");
    go->AddComponent<platform::audio::SoundListener>();
    EXPECT_EQ(mw().Listener(), go);
    // The middleware must let go of the object as it is destroyed, with no frame in between, or it
    // would hold a dead pointer.
    platform::DestroyImmediate(go);
    EXPECT_EQ(mw().Listener(), nullptr);
}

class WithDevice : public MiddlewareFixture {
protected:
    void SetUp() override {
        MiddlewareFixture::SetUp();
        // Sound files are looked for under this path, so it is set before an event is posted.
        platform::Application::SetDataPath(data.str());
        std::filesystem::create_directories(data.path() / "Assets/Audio");
        // The content doesn't matter, because the fake device never opens a file; these only have
        // to exist.
        for (const char* f : {"click.wav", "music_title.ogg", "voice_hello.wav"})
            std::ofstream(data.path() / "Assets/Audio" / f) << "x";
        platform::audio::SetOutput(&output);
    }
    testing_support::TempDir data;
    FakeOutput output;
};

TEST_F(WithDevice, PlayEventsPlayTheirFileAndStoppingTheIdStopsIt) {
    // The part after "Play_" is the file's name, found here as .wav or .ogg. Its beginning chooses
    // the group: music_title goes to Music, voice_hello to Voice, and click, with neither, to Sfx.
    auto id = mw().PostEvent("Play_click", nullptr);
    mw().PostEvent("Play_music_title", nullptr);
    mw().PostEvent("Play_voice_hello", nullptr);
    ASSERT_EQ(output.sounds.size(), 3u);
    EXPECT_EQ(output.sounds[1].path, data.str() + "/Assets/Audio/click.wav");
    EXPECT_EQ(output.sounds[1].group, SoundGroup::Sfx);
    EXPECT_EQ(output.sounds[2].path, data.str() + "/Assets/Audio/music_title.ogg");
    EXPECT_EQ(output.sounds[2].group, SoundGroup::Music);
    EXPECT_EQ(output.sounds[3].group, SoundGroup::Voice);
    // Takes the playing id that PostEvent returned, not the device's handle; the middleware finds
    // the sound that belongs to it.
    mw().StopPlayingID(id);
    EXPECT_FALSE(output.sounds[1].playing);
    EXPECT_TRUE(output.sounds[2].playing);
    // Events that are no play start nothing.
    mw().PostEvent("Pause_music_map", nullptr);
    EXPECT_EQ(output.sounds.size(), 3u);
}

TEST_F(WithDevice, EachMissingFileIsOneWarningAndStaysSilent) {
    // Counts from here, so warnings logged earlier don't matter. Three posts name two files, which
    // makes 2.
    int before = platform::Log::Count(platform::LogType::Warning);
    mw().PostEvent("Play_nothing_here", nullptr);
    mw().PostEvent("Play_nor_here", nullptr);
    mw().PostEvent("Play_nothing_here", nullptr);
    EXPECT_TRUE(output.sounds.empty());
    EXPECT_EQ(platform::Log::Count(platform::LogType::Warning) - before, 2) << "one line per file, not per post";
}

// A small sound project: a loop whose state picks its track and whose layer a parameter turns up,
// a one-shot whose emitter's switch picks its track, and a control event that plays nothing.
class WithProject : public WithDevice {
protected:
    void SetUp() override {
        // Has to come first, as it creates the folder the event list is written to.
        WithDevice::SetUp();
        // The wave files named here are not created, yet the tests expect them to reach the
        // device, so unlike a bare file name a listed event is played without its file being on
        // disk.
        std::ofstream(data.path() / "Assets/Audio/Events.json") << R"({
          "Amb": {"File": "amb.wav", "Bus": "music", "Loop": true, "State": "progress",
                  "Tracks": {"far": "amb_far.wav"},
                  "Layers": [{"File": "amb_war.wav", "RTPC": "war", "Max": 4}]},
          "Select": {"File": "sel.wav", "Switch": "shiplevel", "Tracks": {"lv2": "sel_2.wav"}},
          "skip": {"File": ""}
        })";
    }
    std::string Path(const char* file) { return data.str() + "/Assets/Audio/" + file; }
};

TEST_F(WithProject, ALoopPlaysItsFileWithItsLayerAtTheParametersLevel) {
    // Set before the post, so the layer has to start at the level already known: 1 of a Max of 4
    // is 0.25.
    mw().SetRTPCValue("war", 1);
    mw().PostEvent("Play_Amb", nullptr);
    // One post starts two sounds, the event's file and then its layer, each with its own handle.
    ASSERT_EQ(output.sounds.size(), 2u);
    EXPECT_EQ(output.sounds[1].path, Path("amb.wav"));
    EXPECT_TRUE(output.sounds[1].loop);
    EXPECT_EQ(output.sounds[1].group, SoundGroup::Music);
    EXPECT_EQ(output.sounds[2].path, Path("amb_war.wav"));
    EXPECT_FLOAT_EQ(output.sounds[2].volume, 0.25f);
    mw().SetRTPCValue("war", 3);
    EXPECT_FLOAT_EQ(output.sounds[2].volume, 0.75f) << "the parameter turns the playing layer up";
    // 9 is above the Max of 4, so the level stops at 1.
    mw().SetRTPCValue("war", 9);
    EXPECT_FLOAT_EQ(output.sounds[2].volume, 1.0f);
    mw().SetRTPCValue("human", 4);
    EXPECT_FLOAT_EQ(output.sounds[2].volume, 1.0f) << "another parameter leaves it";
}

TEST_F(WithProject, TheStateChoosesTheTrackAndChangesAPlayingLoop) {
    mw().SetState("progress", "far");
    mw().PostEvent("Play_Amb", nullptr);
    EXPECT_EQ(output.Playing(), (std::vector<std::string>{"amb_far.wav", "amb_war.wav"}));
    // "near" has no track, so amb.wav starts as a third sound and amb_far.wav stops. The layer
    // plays on untouched and, having the lower handle, is now listed first.
    mw().SetState("progress", "near");
    EXPECT_EQ(output.Playing(), (std::vector<std::string>{"amb_war.wav", "amb.wav"}))
        << "a state with no track of its own goes back to the event's file";
    // The last entry is the newest sound: the track that took over must loop like the one it
    // replaced.
    EXPECT_TRUE(output.sounds.rbegin()->second.loop);
    // The value matches a track but the state's name is not the event's, so nothing changes.
    mw().SetState("other", "far");
    EXPECT_EQ(output.Playing(), (std::vector<std::string>{"amb_war.wav", "amb.wav"}));
}

TEST_F(WithProject, TheEmittersSwitchChoosesTheTrackOfItsOwnSounds) {
    auto* veteran = platform::GameObject::Create("Veteran");
    auto* rookie = platform::GameObject::Create("Rookie");
    // A switch belongs to one object, so the rookie's post falls back to the event's own file.
    mw().SetSwitch("shiplevel", "lv2", veteran);
    mw().PostEvent("Play_Select", veteran);
    mw().PostEvent("Play_Select", rookie);
    ASSERT_EQ(output.sounds.size(), 2u);
    EXPECT_EQ(output.sounds[1].path, Path("sel_2.wav"));
    EXPECT_EQ(output.sounds[2].path, Path("sel.wav"));
    EXPECT_FALSE(output.sounds[1].loop);
}

TEST_F(WithProject, StopPauseAndResumeEventsActOnEveryInstance) {
    auto a = mw().PostEvent("Play_Amb", nullptr);
    mw().PostEvent("Play_Amb", nullptr);
    mw().PostEvent("Play_Select", nullptr);
    // Each Amb is a file and a layer, so the two posts own sounds 1 to 4 and Select is sound 5.
    ASSERT_EQ(output.sounds.size(), 5u);
    mw().PostEvent("Pause_Amb", nullptr);
    EXPECT_TRUE(output.sounds[1].paused && output.sounds[2].paused && output.sounds[3].paused && output.sounds[4].paused);
    EXPECT_FALSE(output.sounds[5].paused);
    mw().PostEvent("Resume_Amb", nullptr);
    EXPECT_FALSE(output.sounds[1].paused || output.sounds[4].paused);
    mw().PostEvent("Stop_Amb", nullptr);
    EXPECT_EQ(output.Playing(), (std::vector<std::string>{"sel.wav"}));
    mw().StopPlayingID(a);  // already stopped: nothing more
    int warnings = platform::Log::Count(platform::LogType::Warning);
    // Its entry has an empty File, which means there is nothing to play, not that a file is
    // missing.
    mw().PostEvent("Play_skip", nullptr);
    EXPECT_EQ(output.sounds.size(), 5u);
    EXPECT_EQ(platform::Log::Count(platform::LogType::Warning), warnings) << "a control event is no missing file";
}

// Parameters run from 0 to 100, the expected group volumes from 0 to 1.
struct VolumeCase {
    float main, sfx, voice, music;
    float expectSfx, expectVoice, expectMusic;
};
class VolumeParameters : public WithDevice, public ::testing::WithParamInterface<VolumeCase> {};

TEST_P(VolumeParameters, ScaleTheGroupsByTheMainVolume) {
    const VolumeCase& c = GetParam();
    mw().SetRTPCValue("volume_main", c.main);
    mw().SetRTPCValue("volume_sfx", c.sfx);
    mw().SetRTPCValue("volume_voice", c.voice);
    mw().SetRTPCValue("volume_music", c.music);
    EXPECT_FLOAT_EQ(output.groups[SoundGroup::Sfx], c.expectSfx);
    EXPECT_FLOAT_EQ(output.groups[SoundGroup::Voice], c.expectVoice);
    EXPECT_FLOAT_EQ(output.groups[SoundGroup::Music], c.expectMusic);
}

// A group's volume is main times its own, each over 100: 50 and 40 give 0.5 * 0.4 = 0.2. Values
// are held to 0 to 100 before multiplying: 150 and 80 give 1 * 0.8 = 0.8, where limiting the
// product of 1.5 * 0.8 would give 1.
INSTANTIATE_TEST_SUITE_P(Middleware, VolumeParameters,
                         ::testing::Values(VolumeCase{100, 100, 100, 100, 1, 1, 1},
                                           VolumeCase{50, 100, 40, 0, 0.5f, 0.2f, 0},
                                           VolumeCase{0, 100, 100, 100, 0, 0, 0},
                                           VolumeCase{150, -10, 100, 80, 0, 1, 0.8f}));

}  // namespace
}  // namespace audio_test

namespace audio_test {
namespace {

// The mixer with the sound library's file driver: what it would have sent to the speakers lands in
// a file, so the jingle can be checked for sound.
TEST(Mixer, PlaysTheShippedJingleAndStopsIt) {
    testing_support::TempDir dir;
    std::string raw = (dir.path() / "out.raw").string();
    // The library reads these variables when the device is opened, so they must be set before
    // OpenMixer.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
    setenv("SDL_DISKAUDIODELAY", "1", 1);
    auto mixer = platform::audio::OpenMixer();
    // Keeps the file driver from being picked by a later opening in the same process.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_NE(mixer, nullptr);
    std::string jingle = std::string(GAME_SOURCE_DIR) + "/gamedata/Data/Assets/Audio/logo_jingle.wav";
    int handle = mixer->Play(jingle, 1, SoundGroup::Music, false);
    ASSERT_GT(handle, 0);
    EXPECT_TRUE(mixer->IsPlaying(handle));
    EXPECT_EQ(mixer->Play(jingle + ".gone", 1, SoundGroup::Sfx, false), 0);
    // The mixing goes on in the background; this gives it time to write some of the jingle.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    mixer->Stop(handle);
    EXPECT_FALSE(mixer->IsPlaying(handle));
    // The mixer goes before the file is read, so that nothing is still being written.
    mixer.reset();
    std::ifstream in(raw, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_GT(bytes.size(), 1000u);
    long long loud = 0;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Puts two bytes together, low one first, as a signed 16-bit sample. The casts to unsigned
        // char keep a byte above 127 from spreading its sign: E8 03 is 1000, and 18 FC is -1000.
        int v = static_cast<std::int16_t>((static_cast<unsigned char>(bytes[i + 1]) << 8) | static_cast<unsigned char>(bytes[i]));
        // Counts samples well away from silence; the file's size alone would not show that, since
        // silence fills bytes too.
        if (v > 1000 || v < -1000) ++loud;
    }
    EXPECT_GT(loud, 100) << "the jingle is heard";
}

}  // namespace
}  // namespace audio_test
