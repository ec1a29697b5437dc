// The first seconds of sound: the banks counted in, the logo jingle and its cut by the studio
// show, the show's timing and the boot ambience's schedule.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PresentationFixture.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/LogoSFX.h"
#include "presentation/NewStudioAnim.h"
#include "presentation/PlaySoundOnDriver.h"
#include "presentation/PreloadSoundBank.h"

namespace presentation_test {
namespace {

// Only the length differs between the clips made here; the jingle and ambience tests derive their
// expected times from it.
std::shared_ptr<platform::AudioClip> Clip(float length) {
    return std::make_shared<platform::AudioClip>("clip.wav", length, 22050, 1);
}

class SoundBanks : public PresentationFixture {};

TEST_F(SoundBanks, InitFirstThenTheNineContentBanksInOneFrameInOrder) {
    // Three frames leave room for the two steps: the init bank reports first, and its report
    // triggers the content requests in a later frame.
    PreloadSoundBank::LoadBanks();
    Frames(3);
    std::vector<std::pair<std::string, long long>> asked;
    for (const auto& c : Audio().CallsOf("LoadBank")) asked.emplace_back(c.name, c.frame);
    ASSERT_EQ(asked.size(), 10u);
    EXPECT_EQ(asked[0].first, "Init.bnk");
    std::vector<std::string> content;
    // Starts at 1 to skip the init bank, and takes the first content bank's frame as the one the
    // others have to match.
    for (std::size_t i = 1; i < asked.size(); ++i) {
        content.push_back(asked[i].first);
        EXPECT_EQ(asked[i].second, asked[1].second) << asked[i].first;
    }
    EXPECT_GT(asked[1].second, asked[0].second) << "the content banks wait for the init bank's report";
    EXPECT_EQ(content, (std::vector<std::string>{"sfx_main", "music_main", "voice_main", "sfx_map", "music_map",
                                                 "voice_map", "sfx_battle", "music_battle", "voice_battle"}));
    // Ten loads but a count of nine: the init bank's report opens the second step and is not
    // counted.
    EXPECT_EQ(PreloadSoundBank::LoadedBankCount, 9);
    EXPECT_TRUE(PreloadSoundBank::IsAllBanksLoaded);
}

TEST_F(SoundBanks, AFailedBankCountsSoTheNinthReportEndsTheWait) {
    // The failure is set up before loading starts, so that it is in place when the seventh-lowest
    // entry of the content list, music_map, is asked for.
    Audio().FailBank("music_map");
    PreloadSoundBank::LoadBanks();
    Frame();
    EXPECT_FALSE(PreloadSoundBank::IsAllBanksLoaded) << "only the init bank has reported";
    Frame();
    EXPECT_EQ(PreloadSoundBank::LoadedBankCount, 9);
    EXPECT_TRUE(PreloadSoundBank::IsAllBanksLoaded);
    // Ten reports arrive, the init bank plus nine, so the failed bank reports as well. Without
    // that the count would stop at eight and the start would wait forever.
    EXPECT_EQ(Audio().CallsOf("BankLoaded").size(), 10u);
}

TEST_F(SoundBanks, EightReportsKeepTheStartWaiting) {
    // Calls the report directly with no bank requested, so the count has to start at zero here. It
    // is static state that outlives a single test unless it is reset.
    for (int i = 0; i < 8; ++i) PreloadSoundBank::OnBankLoaded();
    EXPECT_FALSE(PreloadSoundBank::IsAllBanksLoaded);
    PreloadSoundBank::OnBankLoaded();
    EXPECT_TRUE(PreloadSoundBank::IsAllBanksLoaded);
}

class Jingle : public PresentationFixture {
protected:
    void SetUp() override {
        PresentationFixture::SetUp();
        auto* go = platform::GameObject::Create("Driver");
        logo = go->AddComponent<LogoSFX>();
        logo->AL = go->AddComponent<platform::AudioListener>();
        logo->AC = Clip(3.5f);
    }
    // Null until the first play, because the source is created by PlaySFX and not by the set-up.
    // Tests look it up afresh instead of keeping a pointer.
    platform::AudioSource* Source() const { return logo->gameObject()->GetComponent<platform::AudioSource>(); }
    LogoSFX* logo = nullptr;
};

TEST_F(Jingle, EndsAfterItsClipsLengthAndASecondStopDoesNothing) {
    MarkStart();
    logo->PlaySFX();
    EXPECT_FALSE(LogoSFX::IsLogoSFXPlayFinish);
    ASSERT_NE(Source(), nullptr) << "no delay: the source plays at once";
    EXPECT_TRUE(Source()->isPlaying());
    EXPECT_EQ(Source()->clip(), logo->AC);
    // The end is noticed on a frame boundary, so the tolerance is one frame plus a small margin
    // for float rounding.
    EXPECT_NEAR(TimeWhen([] { return LogoSFX::IsLogoSFXPlayFinish; }), 3.5f, Delta + 1e-4f);
    EXPECT_FALSE(Source()->isPlaying());
    Frame();
    EXPECT_EQ(logo->AL.Get(), nullptr) << "the listener went with the jingle";
    // The jingle has already stopped itself by now. This later stop has to leave the finish flag
    // set and raise no error.
    logo->StopSFX();
    Frames(2);
    EXPECT_TRUE(LogoSFX::IsLogoSFXPlayFinish);
    EXPECT_EQ(Errors(), 0);
}

TEST_F(Jingle, AShowEndingBeforeThePlayStopsNothingAndTheJingleEndsByItself) {
    // The studio show's end comes first: no source exists yet.
    logo->StopSFX();
    // The flag is set even though there was nothing to stop, so code waiting for the jingle is not
    // held up by a show that ended first.
    EXPECT_TRUE(LogoSFX::IsLogoSFXPlayFinish);
    EXPECT_EQ(Source(), nullptr);
    Frame();
    EXPECT_EQ(logo->AL.Get(), nullptr);

    MarkStart();
    logo->PlaySFX();
    EXPECT_FALSE(LogoSFX::IsLogoSFXPlayFinish) << "the play clears the flag: the start waits for the jingle";
    EXPECT_TRUE(Source()->isPlaying());
    EXPECT_NEAR(TimeWhen([] { return LogoSFX::IsLogoSFXPlayFinish; }), 3.5f, Delta + 1e-4f);
    EXPECT_FALSE(Source()->isPlaying());
    EXPECT_EQ(Errors(), 0);
}

class StudioShow : public Jingle {
protected:
    void SetUp() override {
        Jingle::SetUp();
        auto* canvas = platform::MasterCanvas::Get();
        auto* rect = platform::UIFactory::CreateObject("StudioAnim", canvas->transform());
        show = rect->gameObject()->AddComponent<NewStudioAnim>();
        group = rect->gameObject()->AddComponent<platform::CanvasGroup>();
        show->CanvasGroup = group;
        show->HealthyGameTip = platform::UIFactory::CreateLabel("HealthyGameTip", rect->transform(), "tip", 20, {600, 60});
        show->Logo = platform::UIFactory::CreateImage("Logo", rect->transform(), {64, 64})->gameObject();
        // The four times add up to the show's schedule: text appears at 0.5, is fully in at 0.5 +
        // 1 = 1.5, starts to fade at 1.5 + 2 = 3.5 and is gone at 3.5 + 0.5 = 4.
        show->DelayTime = 0.5f;
        show->LogoFadeInTime = 1;
        show->WaitTime = 2;
        show->FadeOutTime = 0.5f;
        // Five seconds outlast the four-second show, so a finished jingle at the show's end can
        // only come from the cut.
        logo->AC = Clip(5);
    }
    NewStudioAnim* show = nullptr;
    platform::CanvasGroup* group = nullptr;
};

TEST_F(StudioShow, FadesTheTextInAtHalfASecondOutAtThreeAndAHalfAndEndsAtFourAfterCuttingTheJingle) {
    bool jingleCutFirst = false;
    // Negative means the finish call has not come yet; the wait below tests for zero or more.
    float finishedAt = -1;
    MarkStart();
    logo->PlaySFX();
    // The jingle's state is captured inside the callback, since a check made after the frame could
    // not tell which of the two came first.
    show->StartAnim([&] {
        finishedAt = platform::Time::time() - start;
        jingleCutFirst = LogoSFX::IsLogoSFXPlayFinish && !Source()->isPlaying();
    });
    platform::Label* tip = show->HealthyGameTip.Get();
    EXPECT_FALSE(tip->gameObject()->activeSelf());
    EXPECT_FALSE(show->Logo->activeSelf());
    EXPECT_FLOAT_EQ(group->alpha(), 1);
    EXPECT_NEAR(TimeWhen([&] { return tip->gameObject()->activeSelf(); }), 0.5f, Delta + 1e-4f);
    EXPECT_LT(tip->color().a, 0.05f);
    // Used only to let time pass: 1.6 is just after the fade-in ends at 1.5, so the colour has
    // settled.
    TimeWhen([&] { return platform::Time::time() - start >= 1.6f; });
    EXPECT_NEAR(tip->color().r, 0xDD / 255.0f, 1e-3f);
    EXPECT_NEAR(tip->color().a, 1, 1e-3f);
    // At 3.5 the fade is only starting and alpha is still 1; the first lower value shows a frame
    // later, hence the added Delta.
    EXPECT_NEAR(TimeWhen([&] { return group->alpha() < 1; }), 3.5f + Delta, Delta + 1e-4f);
    EXPECT_NEAR(TimeWhen([&] { return finishedAt >= 0; }), 4.0f, Delta + 1e-4f);
    EXPECT_NEAR(finishedAt, 4.0f, Delta + 1e-4f);
    EXPECT_TRUE(jingleCutFirst) << "the finish call comes after the jingle's cut";
    EXPECT_FALSE(show->gameObject()->activeSelf());
    EXPECT_EQ(Errors(), 0);
}

class BootAmbience : public PresentationFixture {};

TEST_F(BootAmbience, StartsAtTwoSecondsThenTheSunAndTheRingAndFadesOutFromEightToNine) {
    auto* go = platform::GameObject::Create("Boot");
    // Kept inactive until the sources and delays are assigned, so the component does not start its
    // schedule with empty fields.
    go->SetActive(false);
    auto* player = go->AddComponent<PlaySoundOnDriver>();
    auto source = [go](const char* name, float length, bool loop) {
        auto* s = platform::GameObject::Create(name, go->transform())->AddComponent<platform::AudioSource>();
        s->SetClip(Clip(length));
        s->SetLoop(loop);
        return s;
    };
    // The ambience has to sound from 2 to 9 seconds, longer than its four-second clip, so it
    // loops.
    platform::AudioSource* ambience = source("Ambience", 4, true);
    platform::AudioSource* sun = source("Sun", 0.5f, false);
    platform::AudioSource* ring = source("Ring", 0.5f, false);
    player->Ambience = ambience;
    player->Sun = sun;
    player->Ring = ring;
    // These delays count from the ambience's start at 2 seconds: the sun at 2 + 1 = 3, the ring at
    // 2 + 2.5 = 4.5 and the fade-out at 2 + 6 = 8.
    player->DelaySun = 1;
    player->DelayRing = 2.5f;
    player->DelayAmbience = 6;
    MarkStart();
    go->SetActive(true);
    const float tolerance = 2 * Delta + 1e-4f;
    EXPECT_NEAR(TimeWhen([&] { return ambience->isPlaying(); }), 2.0f, tolerance);
    EXPECT_LT(ambience->volume(), 0.05f) << "the ambience starts silent";
    // Each wait moves the clock on, so the waits follow the order of the events. The sun is due at
    // this same moment, and its half-second clip is still playing when the next line looks.
    EXPECT_NEAR(TimeWhen([&] { return ambience->volume() >= 1; }), 3.0f, tolerance);
    EXPECT_NEAR(TimeWhen([&] { return sun->isPlaying(); }), 3.0f, tolerance);
    EXPECT_NEAR(TimeWhen([&] { return ring->isPlaying(); }), 4.5f, tolerance);
    EXPECT_NEAR(TimeWhen([&] { return ambience->volume() < 1; }), 8.0f, tolerance);
    EXPECT_TRUE(ambience->isPlaying());
    EXPECT_NEAR(TimeWhen([&] { return !ambience->isPlaying(); }), 9.0f, tolerance);
    EXPECT_FLOAT_EQ(ambience->volume(), 0);
}

}  // namespace
}  // namespace presentation_test
