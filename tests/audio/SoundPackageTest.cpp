// The sound-group package as the router uses it: groups made by a creator from its templates, sounds
// that wait out their silence, fade, loop a number of times and follow an object, the stops, and the
// playlist controllers with their songs, fades and pauses heard through an output.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "platform/audio/Playlists.h"
#include "platform/audio/SoundGroups.h"
#include "platform/audio/SoundOutput.h"
#include "platform/audio/SoundPackage.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"
#include "support/WorldFixture.h"

namespace audio_test {
namespace {

using namespace platform::audio;

// Plays sound groups and playlists through an output that notes paths, volumes, pauses and stops,
// with no real device. Tests describe groups or playlists to the shared package, start sounds and
// step frames of 0.1 s, so a frame count reads as tenths of a second. They then compare the
// package's list of playing sounds with what the output was told. The fixture sets its output
// before each test and unsets it before the world is torn down.
class NotingOutput : public SoundOutput {
public:
    struct Sound {
        std::string path;
        bool playing = true;
        bool paused = false;
        bool stream = false;
        float volume = 0;
    };
    std::map<int, Sound> sounds;
    int Play(const std::string& path, float volume, SoundGroup, bool) override {
        // The values follow Sound's field order; the group and the loop flag are not kept.
        sounds[next] = {path, true, false, false, volume};
        return next++;
    }
    int PlayStream(const std::string& path, float volume, SoundGroup group, bool loop) override {
        // Goes through Play, so streams and plain sounds share one run of handles, and then marks
        // the entry as a stream.
        int h = Play(path, volume, group, loop);
        sounds[h].stream = true;
        return h;
    }
    void Stop(int handle) override { sounds[handle].playing = false; }
    bool IsPlaying(int handle) const override { return sounds.count(handle) && sounds.at(handle).playing; }
    void SetVolume(int handle, float volume) override { sounds[handle].volume = volume; }
    void SetGroupVolume(SoundGroup, float) override {}
    void Pause(int handle) override { sounds[handle].paused = true; }
    void Resume(int handle) override { sounds[handle].paused = false; }
    int next = 1;
};

class Package : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        SetDelta(0.1f);
        SetOutput(&out);
    }
    void TearDown() override {
        SetOutput(nullptr);
        WorldFixture::TearDown();
    }
    static std::shared_ptr<platform::AudioClip> Clip(const std::string& name, float length) {
        // The clip is given its length directly, so no sound file is needed.
        return std::make_shared<platform::AudioClip>(name + ".wav", length, 22050, 1);
    }
    static SoundPackage& P() { return SoundPackage::Get(); }
    static GroupSetting Group(const std::string& name, VariationFields fields) {
        GroupSetting g;
        g.name = name;
        VariationSetting v;
        // Assigns only the base part of the variation, which carries over all the shared fields at
        // once; the name is set after it.
        static_cast<VariationFields&>(v) = fields;
        v.name = name;
        g.variations.push_back(v);
        return g;
    }
    NotingOutput out;
};

TEST_F(Package, ASoundWaitsItsSilenceFadesInLoopsItsCountAndEnds) {
    VariationFields f;
    f.clip = Clip("hum", 1.0f);
    f.loop = true;
    f.useCustomLooping = true;
    // Equal least and greatest values leave nothing to chance: exactly two loops here, and exactly
    // 0.5 s of silence below.
    f.minCustomLoops = f.maxCustomLoops = 2;
    f.useIntroSilence = true;
    f.introSilenceMin = f.introSilenceMax = 0.5f;
    f.useFades = true;
    f.fadeInTime = 0.4f;
    f.fadeOutTime = 0.4f;
    P().CreateGroup(Group("hum", f));
    P().PlaySound("hum", 0.5f);
    Frames(4);  // 0.4 s: still silent
    EXPECT_TRUE(out.sounds.empty());
    Frames(2);  // 0.6 s: started 0.1 s ago, fading in
    ASSERT_EQ(out.sounds.size(), 1u);
    EXPECT_EQ(out.sounds[1].path, "hum.wav");
    // 0.1 s into a fade of 0.4 s is a quarter of the asked volume, 0.125. The margin is under half
    // of one frame's step, so starting a frame early or late would fail.
    EXPECT_NEAR(out.sounds[1].volume, 0.5f * 0.25f, 0.06f);
    Frames(10);  // 1.6 s: full
    EXPECT_NEAR(out.sounds[1].volume, 0.5f, 0.01f);
    Frames(9);  // 2.5 s: two loops of 1 s end at 2.5 s
    EXPECT_FALSE(out.sounds[1].playing);
    EXPECT_TRUE(P().Playing().empty());
}

TEST_F(Package, SoundsOnAnObjectStopWithItOrByName) {
    VariationFields f;
    // Much longer than the few frames run here, so no sound ends by itself and each drop in the
    // count comes from a stop.
    f.clip = Clip("tick", 5.0f);
    P().CreateGroup(Group("a", f));
    P().CreateGroup(Group("b", f));
    auto* one = platform::GameObject::Create("One");
    auto* two = platform::GameObject::Create("Two");
    P().PlaySoundFollowTransform("a", one->transform());
    P().PlaySoundFollowTransform("b", one->transform());
    P().PlaySoundFollowTransform("a", two->transform());
    P().PlaySoundAtPosition("a", {1, 2, 3});
    ASSERT_EQ(P().Playing().size(), 4u);
    one->transform()->SetPosition({7, 0, 0});
    // The position is brought up to date by the frame, not by moving the object.
    Frame();
    EXPECT_EQ(P().Playing()[0].position, (platform::Vector3{7, 0, 0})) << "it follows its object";
    // Removes "a" on the first object only: its "b", the "a" on the second object and the one at a
    // fixed position remain.
    P().StopSoundGroupOfTransform(one->transform(), "a");
    EXPECT_EQ(P().Playing().size(), 3u);
    P().StopAllSoundsOfTransform(one->transform());
    EXPECT_EQ(P().Playing().size(), 2u);
    platform::DestroyImmediate(two);
    // The package notices the lost object on the next frame and ends its sound then.
    Frame();
    ASSERT_EQ(P().Playing().size(), 1u) << "the object it followed is gone";
    P().StopAllOfSound("a");
    EXPECT_TRUE(P().Playing().empty());
    // The package's own list being empty is not enough; the output must have been told to stop
    // each one too.
    for (auto& [h, s] : out.sounds) EXPECT_FALSE(s.playing) << h;
}

TEST_F(Package, TheCreatorMakesItsGroupsOnceUntilResetAndRemovesThemWithItself) {
    auto* go = platform::GameObject::Create("Creator");
    auto* creator = go->AddComponent<DynamicSoundGroupCreator>();
    creator->createOnAwake = false;
    creator->busList = {"UI"};
    auto* tmpl = creator->InstantiateGroupTemplate(go->transform(), {})->GetComponent<SoundGroupTemplate>();
    // The group takes its name from the template's object, so renaming the object renames the
    // group made next.
    tmpl->gameObject()->SetName("click");
    // Bus indexes below this stand for the built-in choices, so the first index past them is entry
    // 0 of busList.
    tmpl->busIndex = DynamicSoundGroupCreator::BuiltInBusOptions;
    auto* kept = creator->InstantiateVariationTemplate(tmpl->transform(), {})->GetComponent<SoundVariation>();
    kept->gameObject()->SetName("v1");
    kept->weight = 4;
    auto* off = creator->InstantiateVariationTemplate(tmpl->transform(), {});
    off->SetActive(false);
    Frame();
    EXPECT_FALSE(P().HasGroup("click")) << "not made when loaded";
    creator->CreateItems();
    ASSERT_TRUE(P().HasGroup("click"));
    EXPECT_EQ(P().Group("click")->busName, "UI") << "the first of the creator's own buses";
    ASSERT_EQ(P().Group("click")->variations.size(), 1u) << "an inactive variation is left out";
    EXPECT_EQ(P().Group("click")->variations[0].weight, 4);
    tmpl->gameObject()->SetName("click2");
    // The creator remembers that it has made its items, so the new name is ignored until the
    // reset.
    creator->CreateItems();
    EXPECT_FALSE(P().HasGroup("click2")) << "made already";
    creator->ResetItemsCreated();
    creator->CreateItems();
    EXPECT_TRUE(P().HasGroup("click2"));
    // Both groups go, although the template no longer bears the name "click": the creator removes
    // what it made, not what its templates are called now.
    platform::DestroyImmediate(go);
    EXPECT_FALSE(P().HasGroup("click"));
    EXPECT_FALSE(P().HasGroup("click2"));
}

TEST_F(Package, AControllerStreamsItsSongsInTurnWithFadesAndPauses) {
    ASSERT_TRUE(P().CreatePlaylist("List", SongTransition::NewClipFromStart));
    // A name already taken is refused and the result is false.
    EXPECT_FALSE(P().CreatePlaylist("List", SongTransition::NewClipFromStart));
    P().AddSongToPlaylist("List", {"first", "first", Clip("song1", 1.0f), false, 1, 0.5f});
    P().AddSongToPlaylist("List", {"second", "second", Clip("song2", 1.0f), false, 2, 1});
    EXPECT_EQ(P().FindSong("List", "song2")->alias, "second") << "by file name";
    auto* go = platform::GameObject::Create("List");
    auto* c = go->AddComponent<PlaylistController>();
    c->SetControllerName("List");
    c->StartPlaylist("List");
    // The first song starts inside StartPlaylist, without waiting for a frame.
    ASSERT_EQ(out.sounds.size(), 1u);
    EXPECT_TRUE(out.sounds[1].stream);
    EXPECT_FLOAT_EQ(out.sounds[1].volume, 0.5f);
    P().SetPlaylistMasterVolume(0.5f);
    // The song's 0.5 times the master's 0.5, sent to the song already playing.
    EXPECT_FLOAT_EQ(out.sounds[1].volume, 0.25f);
    c->FadeToVolume(0, 0.5f);
    Frames(2);
    // From 1 to 0 in 0.5 s: after 0.2 s, 0.4 of the way is done and 0.6 is left.
    EXPECT_NEAR(c->volume(), 0.6f, 0.01f);
    Frames(3);
    EXPECT_FLOAT_EQ(c->volume(), 0);
    c->SetVolumeImmediately(1);
    c->PausePlaylist();
    EXPECT_TRUE(out.sounds[1].paused);
    // 2 s is twice the song's length, so its time must stand still during the pause.
    Frames(20);
    EXPECT_EQ(out.sounds.size(), 1u) << "a paused song does not end";
    c->UnpausePlaylist();
    EXPECT_FALSE(out.sounds[1].paused);
    // The song had played 0.5 s before the pause, so 0.6 s more takes it past its end at 1 s.
    Frames(6);  // the first song's second ends: the next starts from its beginning
    ASSERT_EQ(out.sounds.size(), 2u);
    EXPECT_FALSE(out.sounds[1].playing);
    EXPECT_EQ(out.sounds[2].path, "song2.wav");
    EXPECT_EQ(c->currentSong()->alias, "second");
    Frames(5);  // pitch 2: half a second
    // After the last song the list begins again with the first.
    EXPECT_EQ(c->currentSong()->alias, "first");
    c->StopPlaylist();
    // Stopping also takes the clip off the source, so nothing is left to resume.
    EXPECT_FALSE(c->ActiveSourceHasClip());
}

}  // namespace
}  // namespace audio_test
