// The router's choice between the middleware and the sound-group package for every row and
// placement, the per-frame cap, the groups built from rows, the music lists and their cross-fades,
// the volumes, and the cell and text forms of sound references.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "core/TimeUtil.h"
#include "data/ConfigManager.h"
#include "data/JsonStruct.h"
#include "data/MyBool.h"
#include "data/MyInt.h"
#include "data/cells/SFXPlayer.h"
#include "data/cells/SFXPlayerFloatPair.h"
#include "data/cells/SFXPlayerIntPair.h"
#include "data/cells/SFXSet.h"
#include "data/tables/PresentationTables.h"
#include "platform/audio/Playlists.h"
#include "platform/audio/SoundGroups.h"
#include "platform/audio/SoundPackage.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/text/Format.h"
#include "platform/engine/Transform.h"
#include "presentation/AudioCreator.h"
#include "presentation/AudioManager.h"
#include "presentation/EventAudioManager.h"

namespace presentation_test {
namespace {

using platform::audio::SoundPackage;
using Strings = std::vector<std::string>;

class AudioRouter : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        UseDataFolder("router");
        // Errors and warnings are kept; other log types are ignored. The handler captures this
        // fixture, so TearDown must remove it before the fixture goes away.
        m_log = platform::Log::AddHandler([this](const std::string& text, const std::string&, platform::LogType type) {
            if (type == platform::LogType::Error || type == platform::LogType::Warning) lines.push_back(text);
        });
    }
    void TearDown() override {
        platform::Log::RemoveHandler(m_log);
        PresentationFixture::TearDown();
    }
    static AudioManager& Router() { return AudioManager::Instance(); }
    static SoundPackage& Package() { return SoundPackage::Get(); }
    static std::shared_ptr<ItemConfigGlobalSetting> Settings() { return ConfigGlobalSetting::GetConfig(); }
    // This and MaxPerFrame write into the shared settings row, so the value holds from the call on
    // for whatever reads that row.
    static void OpenEventAudio(bool on) { Settings()->IsOpenEventAudio = MyBool::From(on); }
    static void MaxPerFrame(int n) { Settings()->MaxCountOfPlayingTheSameSFXAtOneFrame = std::make_shared<MyInt>(n); }
    // Both sides are emptied together, so Routes covers just what happens afterwards.
    void ClearRecords() {
        Package().ClearCalls();
        Audio().ClearCalls();
    }
    // What reached the package and the middleware, each in its order: "2D:id", "At:id", "On:id" for
    // the package; "mw2D:", "mwAt:", "mwOn:" with the posted event for the middleware.
    std::vector<std::string> Routes() const {
        // All package calls are listed before all middleware calls. The result therefore shows the
        // order within each side, but not how the two sides interleave.
        std::vector<std::string> out;
        for (const auto& c : SoundPackage::Get().Calls()) {
            if (c.op == "PlaySound") out.push_back("2D:" + c.name);
            else if (c.op == "PlaySoundAtPosition") out.push_back("At:" + c.name);
            else if (c.op == "PlaySoundFollowTransform") out.push_back("On:" + c.name);
        }
        for (const auto& c : Audio().CallsOf("PostEvent")) {
            // The middleware record carries no placement, so it is read from the emitter's parent:
            // under the sound listener means 2D, under the VFX layer means at a position. Anything
            // else, including a post without a target, comes out as "mwOn:".
            const platform::Transform* parent = c.target ? c.target->transform()->parent() : nullptr;
            std::string where = "mwOn:";
            if (parent && parent == scene->SoundListener->transform()) where = "mw2D:";
            else if (parent && parent == scene->VFXLayer->transform()) where = "mwAt:";
            out.push_back(where + c.name);
        }
        return out;
    }
    int CountOf(const std::string& op) const { return static_cast<int>(Package().CallsOf(op).size()); }
    // The last value the middleware was given for a parameter.
    static std::string Rtpc(const std::string& name) {
        // Later calls overwrite earlier ones, and a parameter that was never set gives an empty
        // text.
        std::string value;
        for (const auto& c : Audio().CallsOf("SetRTPCValue"))
            if (c.name == name) value = c.value;
        return value;
    }
    static Strings Posted() {
        Strings out;
        for (const auto& c : Audio().CallsOf("PostEvent")) out.push_back(c.name);
        return out;
    }
    bool Logged(const std::string& part) const {
        // A part of the line is enough, so tests can name the piece that matters without the full
        // wording.
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }

    std::vector<std::string> lines;

private:
    // The handle returned by AddHandler, which is needed to remove the handler again.
    int m_log = 0;
};

// ---- routing ----

enum class Target { None, Position, Object };

struct RouteCase {
    const char* what;
    bool openEventAudio;
    const char* id;
    const char* method;
    // Chooses the Play call: with a null pointer, with a fixed position, or with the unit.
    Target target;
    // Written the way Routes writes it: a prefix for side and placement, then the sound id for the
    // package or the posted event for the middleware.
    const char* route;
};

class RouterRoutes : public AudioRouter, public ::testing::WithParamInterface<RouteCase> {};

TEST_P(RouterRoutes, SendEachRowWhereItsFlagsAndThePlacementSay) {
    const RouteCase& c = GetParam();
    OpenEventAudio(c.openEventAudio);
    auto* unit = platform::GameObject::Create("Unit");
    unit->transform()->SetPosition({1, 0, 2});
    SFXPlayer sfx(MyString::From(c.id), MyString::From(c.method));
    // Cleared after the unit and the reference are built, so the record holds the Play call's
    // effects alone.
    ClearRecords();
    if (c.target == Target::None) sfx.Play(nullptr);
    else if (c.target == Target::Position) sfx.Play(platform::Vector3{4, 0, 5});
    else sfx.Play(unit);
    // The comparison is against a list of one, so a sound sent to both sides fails as well as a
    // sound sent nowhere.
    EXPECT_EQ(Routes(), Strings{c.route}) << c.what;
    // The package records where it was asked to play, so the exact position or transform can be
    // checked; for the middleware the prefix alone is compared.
    if (std::string(c.route).starts_with("At:")) {
        EXPECT_EQ(Package().CallsOf("PlaySoundAtPosition")[0].position, (platform::Vector3{4, 0, 5}));
    }
    if (std::string(c.route).starts_with("On:")) {
        EXPECT_EQ(Package().CallsOf("PlaySoundFollowTransform")[0].target, unit->transform());
    }
}

// The two sides treat "2D" differently. On an object, pkg_3d with "2D" gives "2D:pkg_3d", while
// mw_one with "2D" still gives "mwOn:Play_one". With event audio off, mw_one goes to the package
// under its row id, so the route reads "On:mw_one" and not "On:Play_one". Cases are named by
// index, since the descriptions contain spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rows, RouterRoutes,
    ::testing::Values(
        RouteCase{"middleware, no target: 2D whatever the method", true, "mw_one", "", Target::None, "mw2D:Play_one"},
        RouteCase{"middleware 2D, no target", true, "mw_one", "2D", Target::None, "mw2D:Play_one"},
        RouteCase{"middleware 2D on an object follows it", true, "mw_one", "2D", Target::Object, "mwOn:Play_one"},
        RouteCase{"middleware 2D at a position plays there", true, "mw_one", "2D", Target::Position, "mwAt:Play_one"},
        RouteCase{"a looping middleware row, no target", true, "mw_loop", "", Target::None, "mw2D:Play_hum"},
        RouteCase{"package 2D at a position: 2D at no position", true, "pkg_3d", "2D", Target::Position, "2D:pkg_3d"},
        RouteCase{"package 2D on an object: 2D", true, "pkg_3d", "2D", Target::Object, "2D:pkg_3d"},
        RouteCase{"package at a position", true, "pkg_3d", "", Target::Position, "At:pkg_3d"},
        RouteCase{"package on an object", true, "pkg_3d", "", Target::Object, "On:pkg_3d"},
        RouteCase{"package, no target", true, "pkg_3d", "", Target::None, "2D:pkg_3d"},
        RouteCase{"an event row without an event name goes to the package", true, "mw_noname", "", Target::Position,
                  "At:mw_noname"},
        RouteCase{"event audio off: a middleware row goes to the package", false, "mw_one", "", Target::Object,
                  "On:mw_one"},
        RouteCase{"event audio off, 2D is honoured", false, "mw_one", "2D", Target::Position, "2D:mw_one"},
        RouteCase{"an unknown id is decided on the default row and asked of the package", true, "no_such_row", "",
                  Target::Position, "At:no_such_row"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(AudioRouter, SubSoundsFollowTheMainOneEachByItsOwnRoute) {
    auto* unit = platform::GameObject::Create("Unit");
    ClearRecords();
    SFXPlayer(MyString::From("with_subs"), MyString::From("")).Play(unit);
    EXPECT_EQ(Routes(), (Strings{"On:pkg_click", "On:pkg_3d", "mwOn:Play_main", "mwOn:Play_one"}))
        << "four router calls: the package ones in their order, the middleware ones main first";
    // The 2D choice is made on the main row only: a package main row played 2D plays its sub 2D too.
    ClearRecords();
    // The position is dropped for both sounds: the middleware sub row lands under the listener as
    // "mw2D:", not under the VFX layer as "mwAt:".
    SFXPlayer(MyString::From("pkg_with_subs"), MyString::From("2D")).Play(platform::Vector3{1, 2, 3});
    EXPECT_EQ(Routes(), (Strings{"2D:pkg_with_subs", "mw2D:Play_one"}));
}

TEST_F(AudioRouter, StoppingALoopWithoutATargetStopsEveryInstanceAndStopsTheSubsToo) {
    auto* unit = platform::GameObject::Create("Unit");
    SFXPlayer loop(MyString::From("mw_loop"), MyString::From(""));
    // One loop is started for each kind of placement. All three are filed under "hum", although
    // the posted event is Play_hum.
    loop.Play(nullptr);
    loop.Play(platform::Vector3{1, 0, 1});
    loop.Play(unit);
    ASSERT_EQ(EventAudioManager::Instance().TempLoopSounds["hum"].size(), 3u);
    ClearRecords();
    // Stopping without a target has to reach the loops on the unit and at the position too, hence
    // three StopPlayingID calls.
    loop.Stop(nullptr);
    EXPECT_TRUE(EventAudioManager::Instance().TempLoopSounds["hum"].empty());
    EXPECT_EQ(Audio().CallsOf("StopPlayingID").size(), 3u);

    // A package row stops on the object, or everywhere; its sub rows stop the same way.
    ClearRecords();
    SFXPlayer pkg(MyString::From("pkg_with_subs"), MyString::From(""));
    pkg.Stop(unit);
    ASSERT_EQ(CountOf("StopSoundGroupOfTransform"), 1);
    EXPECT_EQ(Package().CallsOf("StopSoundGroupOfTransform")[0].target, unit->transform());
    // The package counts are cumulative here: the first stop added the call for the unit's
    // transform, and this one adds the call for all instances.
    pkg.Stop(nullptr);
    EXPECT_EQ(CountOf("StopAllOfSound"), 1);
    EXPECT_EQ(Audio().CallsOf("StopPlayingID").size(), 0u) << "the sub row's one-shot event is not looped";
}

TEST_F(AudioRouter, StopAllSoundsOfTargetSkipsTemporaryEmittersAndStopsBothSides) {
    auto* unit = platform::GameObject::Create("Unit");
    // The unit carries a loop on the middleware side and a sound on the package side, so a single
    // stop has to deal with both.
    Router().PlaySoundFollowTarget("mw_loop", unit->transform());
    Router().PlaySoundFollowTarget("pkg_3d", unit->transform());
    ClearRecords();
    Router().StopAllSoundsOfTarget(unit);
    EXPECT_EQ(CountOf("StopAllSoundsOfTransform"), 1);
    EXPECT_TRUE(EventAudioManager::Instance().TempLoopSounds["hum"].empty());
    Router().PlaySound2D("mw_loop");
    // The temporary emitter is reachable only through the recorded post, so it must be fetched
    // before ClearRecords. The record holds it as const, and the cast lets it be passed to the
    // stop call.
    auto* emitter = const_cast<platform::GameObject*>(Audio().CallsOf("PostEvent").back().target);
    ClearRecords();
    Router().StopAllSoundsOfTarget(emitter);
    EXPECT_EQ(CountOf("StopAllSoundsOfTransform"), 0);
    // The loop goes on: a stop aimed at the emitter itself is ignored on both sides.
    EXPECT_EQ(EventAudioManager::Instance().TempLoopSounds["hum"].size(), 1u);
}

// ---- the per-frame cap ----

struct CapCase {
    const char* what;
    const char* id;
    // Written to the setting as it stands, so 0 tests how the router reads a maximum below one.
    int max;
    int starts;
    int played;
    // Whether the row must appear in the router's per-frame dictionary after its starts.
    bool counted;
};

class RouterCap : public AudioRouter, public ::testing::WithParamInterface<CapCase> {};

TEST_P(RouterCap, LimitsThePackageStartsOfOneRowInAFrame) {
    const CapCase& c = GetParam();
    MaxPerFrame(c.max);
    // The second pass repeats the first after LateUpdate. With a maximum of 2 and three starts,
    // two sounds play in each pass; a count carried over would leave none for the second.
    for (int frame = 0; frame < 2; ++frame) {
        ClearRecords();
        for (int i = 0; i < c.starts; ++i) Router().PlaySound2D(c.id);
        EXPECT_EQ(static_cast<int>(Routes().size()), c.played) << c.what << ", frame " << frame;
        // An exempt or middleware row must not enter the dictionary at all, beyond not being
        // limited.
        EXPECT_EQ(Router().SoundInOneFrameDict.count(c.id) > 0, c.counted) << c.what;
        Router().LateUpdate();
        EXPECT_TRUE(Router().SoundInOneFrameDict.empty());
    }
}

// The first two cases play 2 and then 1 of three starts, so 0 does not mean unlimited. The last
// two play all three although the maximum is 1.
INSTANTIATE_TEST_SUITE_P(
    Rows, RouterCap,
    ::testing::Values(CapCase{"a maximum of 2", "pkg_click", 2, 3, 2, true},
                      CapCase{"a maximum of 0 acts as 1", "pkg_click", 0, 3, 1, true},
                      CapCase{"an exempt row plays every time", "pkg_unlimited", 1, 3, 3, false},
                      CapCase{"middleware rows are never counted", "mw_one", 1, 3, 3, false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(AudioRouter, TheRootsEndOfFrameStepLetsTheNextFrameCountAgain) {
    MaxPerFrame(1);
    Router().PlaySound2D("pkg_click");
    Router().PlaySound2D("pkg_click");
    EXPECT_EQ(CountOf("PlaySound"), 1);
    Router().LateUpdate();
    // The records are not cleared in between, so the total of 2 is one sound from before
    // LateUpdate and one from after it.
    Router().PlaySound2D("pkg_click");
    EXPECT_EQ(CountOf("PlaySound"), 2);
}

// ---- groups built from rows ----

TEST_F(AudioRouter, AGroupTakesItsVariationsAndTheNextGroupPoolsTheSpareOnes) {
    // The result tells whether the group was there before the call, not whether the call
    // succeeded; a row that makes no group also gives false.
    EXPECT_FALSE(Router().CheckAndAddSoundGroup("var_main")) << "just added";
    EXPECT_TRUE(Router().CheckAndAddSoundGroup("var_main")) << "already there";
    const platform::audio::GroupSetting* group = Package().Group("var_main");
    ASSERT_NE(group, nullptr);
    // The main row is itself the first variation, followed by the other two in order.
    ASSERT_EQ(group->variations.size(), 3u);
    EXPECT_EQ(group->variations[0].name, "var_main");
    EXPECT_EQ(group->variations[1].name, "var_b");
    EXPECT_EQ(group->variations[2].name, "var_c");
    const auto& main = group->variations[0];
    EXPECT_TRUE(main.useCustomLooping);
    EXPECT_EQ(main.minCustomLoops, 2);
    EXPECT_EQ(main.maxCustomLoops, 3);
    EXPECT_TRUE(main.useIntroSilence);
    EXPECT_FLOAT_EQ(main.introSilenceMin, 0.1f);
    EXPECT_FLOAT_EQ(main.introSilenceMax, 0.2f);
    EXPECT_TRUE(main.useFades);
    EXPECT_FLOAT_EQ(main.fadeInTime, 0.3f);
    EXPECT_FLOAT_EQ(main.fadeOutTime, 0.4f);
    ASSERT_NE(main.clip, nullptr);
    EXPECT_NEAR(main.clip->length(), 0.25f, 0.01f);
    const auto& b = group->variations[1];
    // These values differ from the main row's, and the looping, silence and fades of the main row
    // are not passed on.
    EXPECT_EQ(b.probabilityToPlay, 50);
    EXPECT_FLOAT_EQ(b.volume, 0.5f);
    EXPECT_FLOAT_EQ(b.pitch, 1.5f);
    EXPECT_EQ(b.weight, 3);
    EXPECT_FLOAT_EQ(b.dopplerLevel, 0.2f);
    EXPECT_FALSE(b.useCustomLooping || b.useIntroSilence || b.useFades);
    EXPECT_EQ(group->spatialMode, platform::audio::SpatialMode::ThreeD);

    EXPECT_FALSE(Router().CheckAndAddSoundGroup("pkg_click"));
    ASSERT_NE(Package().Group("pkg_click"), nullptr);
    EXPECT_EQ(Package().Group("pkg_click")->variations.size(), 1u);
    EXPECT_EQ(Package().Group("pkg_click")->busName, "UI");
    EXPECT_EQ(Package().Group("pkg_click")->spatialMode, platform::audio::SpatialMode::TwoD);
    // The first group needed three variation objects and this one needs one, so the other two are
    // waiting in the pool.
    EXPECT_EQ(Router().Variations.size(), 1u);
    EXPECT_EQ(AudioCreator::Instance()->VariationPool->childCount(), 2);
    // The next group with variations takes them back from the pool instead of making new ones.
    Router().CheckAndAddSoundGroup("var_bad");
    // The pool goes from two objects to one.
    EXPECT_EQ(AudioCreator::Instance()->VariationPool->childCount(), 1);
}

TEST_F(AudioRouter, RowsThatMakeNoGroup) {
    EXPECT_FALSE(Router().CheckAndAddSoundGroup("mw_one")) << "a middleware row";
    EXPECT_FALSE(Router().CheckAndAddSoundGroup("pkg_silent")) << "no Audio";
    EXPECT_FALSE(Package().HasGroup("pkg_silent"));
    Router().PlaySound2D("pkg_silent");
    // The second play must stay quiet in the log, so a sound that can never play does not add a
    // line each time.
    Router().PlaySound2D("pkg_silent");
    EXPECT_EQ(Package().CallsOf("UnknownGroup").size(), 1u) << "asked for twice, logged once";
    EXPECT_TRUE(Package().Playing().empty());
}

TEST_F(AudioRouter, AVariationWithoutAudioIsAnErrorLineAndTheGroupGoesWithoutIt) {
    Router().CheckAndAddSoundGroup("var_bad");
    EXPECT_TRUE(Logged("ConfigSFX row \"var_no_audio\", column Audio")) << testing::PrintToString(lines);
    ASSERT_NE(Package().Group("var_bad"), nullptr);
    // The main row's own variation remains, so the group can still play.
    EXPECT_EQ(Package().Group("var_bad")->variations.size(), 1u);
}

TEST_F(AudioRouter, VariationsAreChosenByWeight) {
    Router().CheckAndAddSoundGroup("var_main");
    // The fixed seed makes the draws repeatable, so the tolerances below cannot fail by chance
    // from run to run.
    platform::Random::InitState(7);
    int heavy = 0, plays = 0;
    for (int i = 0; i < 400; ++i) {
        Package().PlaySound("var_main");
        // Nothing playing means that the chosen variation's probability kept it silent.
        if (!Package().Playing().empty()) {
            ++plays;
            if (Package().Playing().back().variation == "var_b") ++heavy;
        }
        // Stopping after each play leaves the list empty, so the next pass sees its own sound
        // alone.
        Package().StopAllOfSound("var_main");
    }
    // Weights 1, 3 and 1; var_b then plays half of the times it is chosen.
    EXPECT_NEAR(static_cast<float>(heavy) / 400, 0.6f * 0.5f, 0.08f);
    // The weights add up to 5, so var_b is expected 240 times in 400 and sounds in about 120 of
    // them. The other two variations account for 160, which makes about 280 audible plays, or 0.7.
    EXPECT_NEAR(static_cast<float>(plays) / 400, 0.4f + 0.3f, 0.08f);
}

// ---- music ----

class AudioMusic : public AudioRouter {
protected:
    platform::audio::PlaylistController* Controller(const std::string& list) {
        return Router().PlayListControllerDict[list].Get();
    }
    // Keeps the calls that change one list's playback, in order. A fade also carries its value,
    // volume first and then seconds, as in "FadeToVolume 0 0.5"; the other calls are given by name
    // alone.
    std::vector<std::string> ControllerCalls(const std::string& list) const {
        std::vector<std::string> out;
        for (const auto& c : Package().Calls())
            if (c.name == list && (c.op == "StartPlaylist" || c.op == "FadeToVolume" || c.op == "PausePlaylist" ||
                                   c.op == "UnpausePlaylist" || c.op == "SetPlaylistVolume" || c.op == "StopPlaylist"))
                out.push_back(c.op == "FadeToVolume" ? c.op + " " + c.value : c.op);
        return out;
    }
};

TEST_F(AudioMusic, TheListsAreMadeFirstWithTheirControllersAndNoSongs) {
    Router().AddPlayListFirst();
    for (const char* list : {"MainMenu", "Strategy", "Thanks"}) {
        EXPECT_TRUE(Router().IsPlayListExist(list)) << list;
        // This must stop the test on failure, since the lines below dereference the controller.
        ASSERT_NE(Controller(list), nullptr) << list;
        EXPECT_EQ(Controller(list)->controllerName(), list);
        EXPECT_EQ(Controller(list)->gameObject()->name(), list);
        EXPECT_TRUE(Controller(list)->isShuffle);
        EXPECT_TRUE(Package().FindPlaylist(list)->songs.empty());
    }
    EXPECT_FALSE(Router().IsPlayListExist("Battle")) << "a middleware list";
    // The second call finds the lists in place and reports that as a log line.
    Router().AddPlayListFirst();
    EXPECT_TRUE(Logged("there is already a playlist named \"MainMenu\""));
}

TEST_F(AudioMusic, PlayingTheListThatPlaysOnlyAddsItsMissingSongs) {
    // AddPlayListFirst has not been called here, so playing must create the list and its
    // controller by itself.
    Router().PlayBGM("Strategy", false, false, false, false);
    EXPECT_EQ(Router().PlayingPlayListName, "Strategy");
    EXPECT_FALSE(Router().IsNowPlayingEventBGM);
    ASSERT_NE(Controller("Strategy"), nullptr);
    EXPECT_TRUE(Controller("Strategy")->ActiveSourceHasClip());
    EXPECT_EQ(Package().FindPlaylist("Strategy")->songs.size(), 2u);
    EXPECT_NE(Package().FindSong("Strategy", "song_strategy_1"), nullptr);
    EXPECT_NE(Package().FindSong("Strategy", "tick"), nullptr) << "found by its file name too";
    // Cleared between the two plays, so the empty results below speak for the second one alone.
    ClearRecords();
    Router().PlayBGM("Strategy", true, false, true, false);
    EXPECT_TRUE(ControllerCalls("Strategy").empty());
    EXPECT_EQ(CountOf("AddSong"), 0) << "every song is there already";
    EXPECT_TRUE(Audio().Calls().empty()) << "the middleware music is not touched";
}

TEST_F(AudioMusic, ListToListCrossFadesOverTheSettingOrAtOnce) {
    struct Case {
        float crossFade;
        float expectedTime;
    };
    // A negative time falls back on the setting, here 0.5; zero switches at once; a positive time
    // is used as given.
    for (Case c : {Case{-1, 0.5f}, Case{0, 0}, Case{0.25f, 0.25f}}) {
        SCOPED_TRACE(c.crossFade);
        // The previous round leaves its own list name behind. Without clearing it, starting
        // MainMenu would count as a switch from that list.
        Router().PlayingPlayListName.clear();
        Router().PlayBGM("MainMenu", false, false, false, false);
        ClearRecords();
        Router().PlayBGM("Strategy", false, false, false, false, c.crossFade);
        // This prints the shortest form, such as "0.5" or "0", which matches the text in the
        // recorded calls.
        const std::string t = fmt::format("{}", c.expectedTime);
        // At zero the old list is paused within the same call. Otherwise only the fade is on
        // record so far, because the pause waits for the fade to end.
        EXPECT_EQ(ControllerCalls("MainMenu"), c.expectedTime > 0 ? Strings{"FadeToVolume 0 " + t}
                                                                   : (Strings{"FadeToVolume 0 0", "PausePlaylist"}));
        EXPECT_EQ(ControllerCalls("Strategy"),
                  (Strings{"StartPlaylist", "SetPlaylistVolume", "UnpausePlaylist", "FadeToVolume 1 " + t}));
        EXPECT_EQ(Router().PlayingPlayListName, "Strategy");
        if (c.expectedTime > 0) {
            MarkStart();
            // The pause can take effect only on a frame, so it may be seen up to one frame away
            // from the exact time.
            EXPECT_NEAR(TimeWhen([&] { return Controller("MainMenu")->isPaused(); }), c.expectedTime, Delta + 0.001f);
            EXPECT_FLOAT_EQ(Controller("Strategy")->volume(), 1);
        }
        EXPECT_TRUE(Controller("MainMenu")->isPaused());
        // Both lists are stopped so that the next round starts from silence.
        Router().StopBGM("Strategy");
        Router().StopBGM("MainMenu");
    }
}

TEST_F(AudioMusic, ContinuingAListResumesItsPausedSong) {
    Router().PlayBGM("Strategy", false, false, false, false, 0);
    // Remembered by address, to show later that the same song goes on.
    const platform::audio::SongSetting* song = Controller("Strategy")->currentSong();
    // A cross-fade of 0 pauses the old list at once, so no frames have to run before the check.
    Router().PlayBGM("MainMenu", false, false, false, false, 0);
    EXPECT_TRUE(Controller("Strategy")->isPaused());
    ClearRecords();
    Router().PlayBGM("Strategy", true, false, true, false, 0);
    // There is no StartPlaylist in the list; starting would have picked a song anew.
    EXPECT_EQ(ControllerCalls("Strategy"), (Strings{"UnpausePlaylist", "FadeToVolume 1 0"}));
    EXPECT_EQ(Controller("Strategy")->currentSong(), song);
    EXPECT_FALSE(Controller("Strategy")->isPaused());
    // Without isContinue the list starts a new song.
    Router().PlayBGM("MainMenu", false, false, false, false, 0);
    ClearRecords();
    Router().PlayBGM("Strategy", false, false, false, false, 0);
    EXPECT_EQ(ControllerCalls("Strategy").front(), "StartPlaylist");
}

TEST_F(AudioMusic, AMiddlewareMusicRowPausesTheListAndGoesToTheWrapper) {
    Router().PlayBGM("Strategy", false, false, false, false);
    ClearRecords();
    Router().PlayBGM("Battle", false, true, false, false);
    EXPECT_TRUE(Controller("Strategy")->isPaused());
    EXPECT_TRUE(Router().IsNowPlayingEventBGM);
    EXPECT_EQ(Router().PlayingPlayListName, "Battle");
    // The map music is paused before the battle music starts, and the order is part of the check.
    EXPECT_EQ(Posted(), (Strings{"Pause_music_map", "Play_music_battle"}));
    // Pause and resume of the music now go to the map music events.
    ClearRecords();
    // These calls name no list. They post middleware events because the music now playing is a
    // middleware row.
    Router().PauseBGM();
    Router().ResumeBGM();
    EXPECT_EQ(Posted(), (Strings{"Pause_music_map", "Resume_music_map"}));
}

TEST_F(AudioMusic, AListWithoutRowsKeepsTheMusicWithAWarning) {
    Router().PlayBGM("MainMenu", false, false, false, false);
    ClearRecords();
    Router().PlayBGM("NoSuchList", false, false, false, false);
    EXPECT_EQ(Router().PlayingPlayListName, "MainMenu");
    EXPECT_FALSE(Controller("MainMenu")->isPaused());
    EXPECT_TRUE(Logged("no music row has the list \"NoSuchList\"")) << testing::PrintToString(lines);
    // The missing rows must be noticed before anything is faded or paused, so the package sees no
    // call at all.
    EXPECT_TRUE(Package().Calls().empty());
}

TEST_F(AudioMusic, FadesPausesAndStopsResolveTheListName) {
    Router().PlayBGM("MainMenu", false, false, false, false);
    // An empty name stands for the list that plays; any other name comes back unchanged, even if
    // that list is not playing.
    EXPECT_EQ(Router().GetPlayListName(""), "MainMenu");
    EXPECT_EQ(Router().GetPlayListName("Thanks"), "Thanks");
    ClearRecords();
    Router().FadeBGM(0, 0.5f, "");
    Router().PausePlaylistBGM("");
    Router().ResumePlaylistBGM("");
    Router().StopBGM("");
    // A name without a controller must not fall back on the playing list: MainMenu shows one fade
    // below, not two.
    Router().FadeBGM(0, 0.5f, "NoController");
    EXPECT_EQ(ControllerCalls("MainMenu"),
              (Strings{"FadeToVolume 0 0.5", "PausePlaylist", "UnpausePlaylist", "StopPlaylist"}));
    EXPECT_FALSE(Controller("MainMenu")->ActiveSourceHasClip());
}

TEST_F(AudioMusic, VolumesGoToThePackageAndTheMiddlewareTimesAHundred) {
    Router().SetSoundVolume(0.5f);
    // The router's range of 0 to 1 becomes 0 to 100 for the middleware, so 0.5 arrives as "50".
    // The sound volume drives both the effects and the voice parameter.
    EXPECT_EQ(Rtpc("volume_sfx"), "50");
    EXPECT_EQ(Rtpc("volume_voice"), "50");
    EXPECT_FLOAT_EQ(Package().masterVolume(), 0.5f);
    Router().SetMusicVolume(0.25f);
    EXPECT_EQ(Rtpc("volume_music"), "25");
    EXPECT_FLOAT_EQ(Package().playlistMasterVolume(), 0.25f);
    Router().SetMainVolume(0.8f);
    EXPECT_EQ(Rtpc("volume_main"), "80");
    // Unlike the other two volumes, this one is checked on the engine's listener and not on the
    // package.
    EXPECT_FLOAT_EQ(platform::AudioListener::volume(), 0.8f);
    ClearRecords();
    auto* unit = platform::GameObject::Create("Unit");
    Router().SetState("battle_end", "victory");
    Router().SetSwitch("shiplevel", "lv2", unit);
    Router().SetRTPC("war", 3);
    Router().StopAllGuidePrologues();
    // One middleware call for each of the four router calls above. The indices used below depend
    // on this number and order.
    ASSERT_EQ(Audio().Calls().size(), 4u);
    EXPECT_EQ(CallTexts().front(), "SetState:battle_end");
    EXPECT_EQ(Audio().Calls()[0].value, "victory");
    EXPECT_EQ(Audio().Calls()[1].value, "lv2");
    EXPECT_EQ(Rtpc("war"), "3");
    EXPECT_EQ(Posted(), Strings{"Play_skip_story_prologue"});
    EXPECT_EQ(Audio().Calls()[1].target, unit);
    EXPECT_EQ(Audio().Calls().back().target, nullptr) << "the prologue stop is posted on no emitter";
}

// ---- cell and text forms ----

struct FormCase {
    const char* type;
    // JSON text for the first three types; for "Text" it is the raw string itself.
    const char* cell;
    const char* expected;  // "id|method", "id|method|number", or "none"
};

// A missing method prints as nothing after the bar, so "boom|" is a reference without a play
// method, while "none" means that there is no reference.
std::string Describe(const std::shared_ptr<SFXPlayer>& sfx) {
    return sfx ? MyString::ToText(sfx->SFXID) + "|" + MyString::ToText(sfx->PlayMethod) : "none";
}

class SoundCellForms : public AudioRouter, public ::testing::WithParamInterface<FormCase> {};

TEST_P(SoundCellForms, GiveTheReferenceTheirTextNames) {
    const FormCase& c = GetParam();
    const std::string type = c.type;
    // A text such as [boom,2D] is not valid JSON, so those cases parse a plain null here and use
    // the raw cell further down.
    const JsonStruct cell = JsonStruct::Parse(type == "Text" ? "null" : c.cell);
    std::string got;
    if (type == "SFXPlayer") {
        got = Describe(SFXPlayer::__Create(cell));
    } else if (type == "IntPair") {
        auto pair = SFXPlayerIntPair::__Create(cell);
        // The null check comes first, since a cell that does not form a pair gives no object to
        // read.
        got = pair ? Describe(pair->SFXPlayer) + "|" + std::to_string(ValueOr(pair->Int)) : "none";
    } else if (type == "FloatPair") {
        auto pair = SFXPlayerFloatPair::__Create(cell);
        got = pair ? Describe(pair->SFXPlayer) + "|" + fmt::format("{}", ValueOr(pair->Float)) : "none";
    } else {
        got = Describe(SFXPlayer::Parse(MyString::From(c.cell)));
    }
    EXPECT_EQ(got, c.expected) << c.type << " " << c.cell;
}

// In a pair the sound may be a bare id or a list of its own: ["boom",30] gives "boom||30" with an
// empty method, and [["boom","2D"],30] gives "boom|2D|30". A bare "boom" is a valid sound but not
// a valid pair, so it gives "none".
INSTANTIATE_TEST_SUITE_P(
    Cells, SoundCellForms,
    ::testing::Values(FormCase{"SFXPlayer", R"(["boom","2D"])", "boom|2D"},
                      FormCase{"SFXPlayer", R"(["boom"])", "boom|"},
                      FormCase{"SFXPlayer", R"("boom")", "boom|"},
                      FormCase{"SFXPlayer", R"("")", "none"},
                      FormCase{"IntPair", R"([["boom","2D"],30])", "boom|2D|30"},
                      FormCase{"IntPair", R"(["boom",30])", "boom||30"},
                      FormCase{"FloatPair", R"(["boom",0.5])", "boom||0.5"},
                      FormCase{"FloatPair", R"("boom")", "none"},
                      FormCase{"Text", "[boom,2D]", "boom|2D"},
                      FormCase{"Text", "boom", "boom|"},
                      FormCase{"Text", "", "none"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(AudioRouter, ABracketedTextOfOnePartIsNoReference) {
    EXPECT_EQ(SFXPlayer::Parse(MyString::From("[boom]")), nullptr);
    EXPECT_TRUE(Logged("Sound reference \"[boom]\": a bracketed text needs an id and a play method"))
        << testing::PrintToString(lines);
    // A null text gives no reference either, just like an empty one.
    EXPECT_EQ(SFXPlayer::Parse(nullptr), nullptr);
}

TEST_F(AudioRouter, ASoundSetPlaysItsGroupAfterItsDelayInScaledTime) {
    Router().CheckAndAddSoundGroup("pkg_3d");
    SFXSet now{0, "pkg_3d", 0.7f, {}};
    now.Play({1, 2, 3});
    ASSERT_EQ(CountOf("PlaySoundAtPosition"), 1) << "no delay: at once";
    ClearRecords();
    // At double speed half a scaled second passes in a quarter of a real one, so a delay counted
    // in unscaled time would miss the expected moment.
    TimeUtil::SetTimeScale(2);
    SFXSet later{0.5f, "pkg_3d", 0.7f, {}};
    later.Play({4, 5, 6});
    // Play has already been called, so overwriting the set's position must not move the pending
    // sound.
    later.m_pos = {0, 0, 0};  // the copy taken at the call plays
    EXPECT_EQ(CountOf("PlaySoundAtPosition"), 0);
    MarkStart();
    float at = TimeWhen([&] { return CountOf("PlaySoundAtPosition") > 0; });
    EXPECT_NEAR(at, 0.5f, Delta + 0.001f) << "half a second of scaled time";
    auto call = Package().CallsOf("PlaySoundAtPosition")[0];
    EXPECT_EQ(call.position, (platform::Vector3{4, 5, 6}));
    EXPECT_EQ(call.value, "0.7");
    EXPECT_TRUE(Router().SoundInOneFrameDict.empty()) << "a set passes by the router's cap";
    // The time scale is global, so it is put back for whatever runs next.
    TimeUtil::SetTimeScale(1);
}

}  // namespace
}  // namespace presentation_test
