// Events on objects, at positions and in 2D; the loops kept so they can be stopped by name and
// object; the temporary emitters' lives; and the music changes between the screens.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "core/TimeUtil.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "presentation/AudioManager.h"
#include "presentation/EventAudioManager.h"
#include "save/SaveData.h"

namespace presentation_test {
namespace {

class EventAudio : public PresentationFixture {
protected:
    static EventAudioManager& Events() { return EventAudioManager::Instance(); }
    static bool Pooled(platform::GameObject* go) { return platform::PoolManager::Get().IsSpawned(go); }
    // Takes the target of the latest recorded middleware call, so it must be asked right after the
    // sound is played, before another call is recorded. Gives null when nothing was recorded. The
    // cast drops the const of the record, because the pool and transform checks need a mutable
    // object.
    platform::GameObject* LastEmitter() const {
        const auto& calls = Audio().Calls();
        return calls.empty() ? nullptr : const_cast<platform::GameObject*>(calls.back().target);
    }
};

// Playing ids follow the order of posting: the unit gets 1, the other object 2, the unit again 3.
// Stopping by event and unit walks the list from its end, so 3 goes before 1, and record 2 is left
// as the sole entry.
TEST_F(EventAudio, TwoLoopsOfOneEventOnAUnitStopTogetherAndOthersStay) {
    auto* unit = platform::GameObject::Create("Unit");
    auto* other = platform::GameObject::Create("Other");
    Events().PlaySoundLoop("engine_hum", unit);
    Events().PlaySoundLoop("engine_hum", other);
    Events().PlaySoundLoop("engine_hum", unit);
    ASSERT_EQ(Events().TempLoopSounds["engine_hum"].size(), 3u);
    // Drops the three play posts, so that the comparison below sees the stops alone.
    Audio().ClearCalls();
    Events().StopSound("engine_hum", unit);
    EXPECT_EQ(CallTexts(), (std::vector<std::string>{"Stop#3", "Stop#1"})) << "last record first";
    ASSERT_EQ(Events().TempLoopSounds["engine_hum"].size(), 1u);
    EXPECT_EQ(Events().TempLoopSounds["engine_hum"][0].Target.Get(), other);
    EXPECT_TRUE(unit->activeSelf()) << "a unit is no temporary emitter: it stays where it is";
    // Stopping what never looped, or an object without loops, does nothing.
    Audio().ClearCalls();
    Events().StopSound("never_looped", unit);
    Events().StopSound("engine_hum", unit);
    EXPECT_TRUE(CallTexts().empty());
}

TEST_F(EventAudio, APositionLoopStoppedWithoutATargetReturnsItsEmitterAtOnce) {
    Events().PlaySoundLoop("alarm", platform::Vector3{3, 0, 4});
    platform::GameObject* emitter = LastEmitter();
    ASSERT_NE(emitter, nullptr);
    EXPECT_TRUE(Events().IsTempEmitterObj(emitter));
    EXPECT_EQ(emitter->transform()->parent(), scene->VFXLayer->transform());
    EXPECT_EQ(emitter->transform()->position(), (platform::Vector3{3, 0, 4}));
    // A one-shot's emitter would be back in the pool after about 5 s; a loop's stays until it is
    // stopped.
    Frames(600);
    EXPECT_TRUE(Pooled(emitter)) << "a looping emitter has no timer";
    // No object is named, since the caller of a position loop never gets its emitter. The checks
    // follow without a frame between, so the return to the pool has to happen inside this call.
    Events().StopSound("alarm", nullptr);
    EXPECT_FALSE(Pooled(emitter));
    // The key is looked up with count first, because indexing would itself create an empty list
    // and hide that the entry was gone.
    ASSERT_EQ(Events().TempLoopSounds.count("alarm"), 1u) << "the list stays, empty";
    EXPECT_TRUE(Events().TempLoopSounds["alarm"].empty());
}

// One play speed for the one-shot emitter test; the expected life is the same 5 scaled seconds in
// each case.
struct OneShotCase {
    const char* name;
    float timeScale;
};
class OneShotEmitter : public EventAudio, public ::testing::WithParamInterface<OneShotCase> {};

TEST_P(OneShotEmitter, A2DSoundsEmitterHangsUnderTheListenerForTheAutoDestroyTimeInScaledSeconds) {
    platform::Time::SetTimeScale(GetParam().timeScale);
    // The clock starts before the sound is played, so the measured time covers the emitter's whole
    // life.
    MarkStart();
    Events().PlaySound2D("ui_click");
    platform::GameObject* emitter = LastEmitter();
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(Audio().Calls().back().name, "Play_ui_click");
    EXPECT_EQ(emitter->transform()->parent(), scene->SoundListener->transform());
    EXPECT_EQ(emitter->transform()->localPosition(), platform::Vector3{});
    // The life is 5 s of scaled time: 2.5 s unscaled at scale 2, and 10 s at 0.5. One frame moves
    // scaled time by Delta times the scale, so the tolerance of two frames grows with it: 4 Delta
    // at scale 2, 1 Delta at 0.5.
    EXPECT_NEAR(TimeWhen([&] { return !Pooled(emitter); }, 5000), 5.0f, 2 * Delta * GetParam().timeScale + 1e-3f);
    EXPECT_TRUE(Events().TempLoopSounds.empty()) << "one-shots are not recorded";
}

INSTANTIATE_TEST_SUITE_P(EventAudio, OneShotEmitter,
                         ::testing::Values(OneShotCase{"Normal", 1}, OneShotCase{"Fast", 2}, OneShotCase{"Slow", 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

// Two parts: the emitter of a positioned one-shot goes back after the same 5 s as a 2D one, and a
// stop by object alone reaches loops recorded under different event names.
TEST_F(EventAudio, APositionOneShotLivesTheSameTimeAndAllSoundsOfATargetStopUnderEveryName) {
    MarkStart();
    Events().PlaySound("boom", platform::Vector3{1, 2, 3});
    platform::GameObject* emitter = LastEmitter();
    EXPECT_EQ(emitter->transform()->parent(), scene->VFXLayer->transform());
    EXPECT_NEAR(TimeWhen([&] { return !Pooled(emitter); }), 5.0f, 2 * Delta);

    auto* ship = platform::GameObject::Create("Ship");
    Events().PlaySoundLoop("shield", ship);
    Events().PlaySoundLoop("engine", ship);
    Audio().ClearCalls();
    Events().StopAllSoundsOfTarget(ship);
    // Only the number of stops is compared, so the order in which the event names are visited is
    // left open.
    EXPECT_EQ(CallTexts().size(), 2u);
    EXPECT_TRUE(Events().TempLoopSounds["shield"].empty());
    EXPECT_TRUE(Events().TempLoopSounds["engine"].empty());
}

// An event on an object uses the object itself as its emitter, so no temporary one is taken from
// the pool and no loop record is made.
TEST_F(EventAudio, OnAnObjectTheEventIsPostedThereAndNothingIsKept) {
    auto* unit = platform::GameObject::Create("Unit");
    Events().PlaySound("laser", unit);
    EXPECT_EQ(Audio().Calls().back().name, "Play_laser");
    EXPECT_EQ(Audio().Calls().back().target, unit);
    EXPECT_TRUE(Events().TempLoopSounds.empty());
    EXPECT_FALSE(Events().IsTempEmitterObj(unit));
    Events().SetSwitch("shiplevel", "level_3", unit);
    Events().SetState("battle_end", "yes");
    Events().SetRTPC("war", 40);
    // Only the last of the three calls is checked, and its value is recorded as text. The switch
    // and the state merely have to run.
    EXPECT_EQ(Audio().Calls().back().op, "SetRTPCValue");
    EXPECT_EQ(Audio().Calls().back().value, "40");
}

// One change of screen. In the expected texts, "Name#n" is an event posted under playing id n and
// "Stop#n" is a stop of that id. The old music holds id 1, so the first event posted by the change
// gets 2 and the next gets 3.
struct MusicCase {
    const char* name;
    bool toBattle, toStrategy, fromMainMenu, progressChanged;
    std::vector<std::string> posts;  // after an earlier "Play_old" with id 1
    // The playing id that must be kept after the change, which is the one a later stop has to use.
    unsigned musicID;
};
class MusicChange : public EventAudio, public ::testing::WithParamInterface<MusicCase> {};

TEST_P(MusicChange, PostsItsFixedEventsAndKeepsTheRightPlayingId) {
    const MusicCase& c = GetParam();
    // The music change reads the progress flag from this global save, so it must exist before the
    // first PlayMusic. It is dropped again at the end of the test.
    SaveData::Data = std::make_unique<SaveDataStruct>();
    SaveData::Data->IsLastMusicProgressStateChanged = c.progressChanged;
    Events().PlayMusic("old", false, false, false);
    ASSERT_EQ(Events().PlayingMusicID, 1u);
    Audio().ClearCalls();
    Events().PlayMusic("new_music", c.toBattle, c.toStrategy, c.fromMainMenu);
    EXPECT_EQ(CallTexts(), c.posts);
    // Asserted before the dereference below, since reading an empty optional is undefined.
    ASSERT_TRUE(Events().PlayingMusicID.has_value());
    EXPECT_EQ(*Events().PlayingMusicID, c.musicID);
    // Music is posted on the scene's own object, not on a temporary emitter that would return to
    // the pool after a few seconds.
    for (const auto& call : Audio().CallsOf("PostEvent")) EXPECT_EQ(call.target, scene->gameObject());
    Events().StopCurrentPlayingMusic();
    EXPECT_FALSE(Events().PlayingMusicID.has_value());
    // The stop must name the id kept by the change. In the first case that is 3, the new music,
    // and not 2, the id of the pause event.
    EXPECT_EQ(CallTexts().back(), "Stop#" + std::to_string(c.musicID));
    SaveData::Data.reset();
}

// Going to battle pauses the map music by an event and never stops id 1, so coming back can resume
// it. Coming back ignores the name passed in: it resumes the map music, or after changed progress
// stops and plays it afresh. Leaving the main menu stops the title music by its event, again
// without a stop of id 1.
INSTANTIATE_TEST_SUITE_P(
    EventAudio, MusicChange,
    ::testing::Values(
        MusicCase{"StrategyToBattle", true, false, false, false, {"Pause_music_map#2", "Play_new_music#3"}, 3},
        MusicCase{"BackWithoutProgressChange", false, true, false, false, {"Stop#1", "Resume_music_map#2"}, 2},
        MusicCase{"BackAfterProgressChange", false, true, false, true,
                  {"Stop_music_map#2", "Stop#1", "Play_music_map#3"}, 3},
        MusicCase{"MainMenuToStrategy", false, false, true, false, {"Stop_music_maintitle#2", "Play_new_music#3"}, 3},
        MusicCase{"PlainChange", false, false, false, false, {"Stop#1", "Play_new_music#2"}, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Volumes of 0 to 1 reach the middleware as percentages: 0.5 becomes 50 and 0.25 becomes 25. The
// engine's listener takes the main volume only, so it still reads 0.5 after the music volume was
// set to 0.25.
TEST_F(EventAudio, TheSavedVolumesReachTheMiddlewareAndTheListener) {
    AudioManager::Instance().SetMainVolume(0.5f);
    AudioManager::Instance().SetMusicVolume(0.25f);
    std::vector<std::string> set;
    for (const auto& c : Audio().CallsOf("SetRTPCValue")) set.push_back(c.name + "=" + c.value);
    EXPECT_EQ(set, (std::vector<std::string>{"volume_main=50", "volume_music=25"}));
    EXPECT_FLOAT_EQ(platform::AudioListener::volume(), 0.5f);
}

// Both callbacks wait for the next frame, and the bank that fails calls back like the one that
// loads. Code that counts finished banks therefore doesn't wait forever on a failure.
TEST_F(EventAudio, BanksLoadThroughTheMiddlewareAndCallBackAlsoOnFailure) {
    Audio().FailBank("voice_battle");
    int done = 0;
    Events().LoadBank("sfx_battle", [&] { ++done; });
    Events().LoadBank("voice_battle", [&] { ++done; });
    EXPECT_EQ(done, 0);
    Frame();
    EXPECT_EQ(done, 2);
    auto asked = Audio().CallsOf("LoadBank");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].value, "-1") << "the cookie of the request";
}

}  // namespace
}  // namespace presentation_test
