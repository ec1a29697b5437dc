// Effect rows played at positions, in loops, on the interface layer: when they spawn, what their
// options do, their sub-effects, bad rows, camera shake and the icon fly-outs.
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "battle/Player.h"
#include "battlefield/FOWObject.h"
#include "cards/UIOpponentIntention.h"
#include "core/CommonValue.h"
#include "platform/audio/SoundPackage.h"
#include "platform/engine/Time.h"
#include "platform/vfx/CameraShake.h"
#include "platform/widgets/RectTransform.h"
#include "starmap/UIPanelBanner.h"
#include "ui/UINonRaycastTargetImage.h"
#include "presentation/VFXSet.h"
#include "units/MyDistortion.h"
#include "units/WeaponVfxTemplates.h"

namespace presentation_test {
namespace {

using platform::Vector3;

// Plays effect sets and effect rows through their public calls, then watches what comes of it:
// spawned particle systems, error lines in the log, the time scale, the battle camera and pooled
// icons. A play without delay is checked straight after the call, while a delayed one is timed by
// marking the start and running frames until a condition holds. The derived fixtures add access to
// the camera shake, and the targets that the icons fly to. Singletons such as the effects service
// and the sound recorder are shared, so some tests clear their records before playing.
class EffectRows : public EffectsFixture {};

TEST_F(EffectRows, AnEffectSetSpawnsItsTemplateWhereItWasPlayedAndSaysItHasNoLayer) {
    VFXSet now{0, "FxBurst", {}, platform::Quaternion::identity()};
    const platform::Quaternion turned = platform::Quaternion::Euler({0, 90, 0});
    std::vector<std::string> errors = ErrorsOf([&] { now.Play({3, 0, 4}, turned); });
    EXPECT_EQ(errors, std::vector<std::string>{"未指定特效层级"});
    // Play stores the position in the set itself. OnPlay takes no arguments, so it relies on that
    // stored position, and it hands back the effect it spawned.
    EXPECT_EQ(now.m_pos, (Vector3{3, 0, 4}));
    platform::ParticleSystem* effect = now.OnPlay();
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->transform()->position(), (Vector3{3, 0, 4}));
    EXPECT_EQ(effect->transform()->parent(), nullptr) << "no layer, no parent";

    // A delayed set plays the copy taken at the call, half a second of game time later.
    VFXSet later{0.5f, "FxBurst", {}, platform::Quaternion::identity()};
    int lines = 0;
    // A set without a layer logs an error when it plays, so the first error line marks the moment
    // the delayed set starts.
    int id = platform::Log::AddHandler([&lines](const std::string&, const std::string&, platform::LogType type) {
        lines += type == platform::LogType::Error;
    });
    MarkStart();
    later.Play({1, 0, 1}, turned);
    EXPECT_EQ(lines, 0);
    const float at = TimeWhen([&] { return lines > 0; });
    // The handler holds a reference to a local counter, so it must be removed before the test
    // returns.
    platform::Log::RemoveHandler(id);
    EXPECT_NEAR(at, 0.5f, 0.06f);
}

TEST_F(EffectRows, ASoundAndEffectSetPlaysEveryEffectThenEverySoundAtThePosition) {
    VSFXSet set;
    set.VFX = {VFXSet{0, "FxBurst", {}, platform::Quaternion::identity()},
               VFXSet{0, "FxLoop", {}, platform::Quaternion::identity()}};
    set.SFX = {SFXSet{0, "pkg_boom", 0.5f, {}}};
    // Drops sounds recorded earlier, which would otherwise be counted with the one this set plays.
    platform::audio::SoundPackage::Get().ClearCalls();
    std::vector<std::string> errors = ErrorsOf([&] { set.Play({2, 0, 2}, platform::Quaternion::identity()); });
    EXPECT_EQ(errors.size(), 2u) << "one line per effect";
    auto sounds = platform::audio::SoundPackage::Get().CallsOf("PlaySoundAtPosition");
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0].position, (Vector3{2, 0, 2}));
    // Play must work on the sets in the list and not on copies, or their stored positions would
    // stay unset.
    for (const VFXSet& v : set.VFX) EXPECT_EQ(v.m_pos, (Vector3{2, 0, 2}));
}

// No frame runs between the call and the checks, so every option and the sub-effect must be in
// place when the call returns.
TEST_F(EffectRows, NoDelayAppliesEveryOptionAndStartsTheSubEffectWithinTheCall) {
    LoopVFX* loop = Vfx().PlayVFXAtPosLoop("fx_options", {1, 0, 2});
    ASSERT_NE(loop, nullptr);
    platform::ParticleSystem* effect = loop->Effect.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->transform()->localScale(), (Vector3{2, 2, 2}));
    // Played at (1, 0, 2), the effect stands at (1, 1, 2), so the row's offset is one unit up.
    EXPECT_EQ(effect->transform()->position(), (Vector3{1, 1, 2})) << "the offset is added";
    EXPECT_EQ(effect->startColor.Evaluate(0), (platform::Color{0, 1, 0, 1}));
    EXPECT_EQ(effect->gameObject()->GetComponent<platform::ParticleSystemRenderer>()->sortingOrder(), 7);
    ASSERT_EQ(effect->bursts.size(), 1u);
    // 5 x 0.5 = 2.5 is expected as 2 and 9 x 0.5 = 4.5 as 4: neither half is rounded up.
    EXPECT_EQ(effect->bursts[0].minCount, 2) << "a density of 0.5 halves the burst of 5..9";
    EXPECT_EQ(effect->bursts[0].maxCount, 4);
    EXPECT_EQ(effect->gameObject()->GetComponent<FOWObject>()->AfterFOWLayer, CommonValue::Layer_AfterFOWFore);
    EXPECT_EQ(effect->scalingMode, platform::ParticleSystemScalingMode::Hierarchy);
    // The result is read in spawn order: entry 0 is the loop itself, entry 1 the sub-effect that
    // followed it.
    auto subs = Spawned("FxBurst");
    ASSERT_EQ(subs.size(), 2u) << "the loop's own template and its one-shot sub-effect";
    EXPECT_EQ(subs[1]->transform()->localScale(), (Vector3{3, 3, 3}));
    EXPECT_EQ(subs[1]->transform()->position(), (Vector3{1, 0, 2})) << "at the play's position, not the offset one";
}

// A delayed loop creates its object at once, so the caller has a handle to remove it by, but
// leaves it inactive. The start colour shows when the options are applied: blue from the template
// while waiting, green from the row once it starts.
TEST_F(EffectRows, AHalfSecondLoopIsHandedBackInactiveAndStartsWithItsOptionsHalfASecondLater) {
    LoopVFX* loop = Vfx().PlayVFXAtPosLoop("fx_delayed_loop", {0, 0, 0});
    ASSERT_NE(loop, nullptr);
    platform::ParticleSystem* effect = loop->Effect.Get();
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->startColor.Evaluate(0), (platform::Color{0, 0, 1, 1}));
    MarkStart();
    float when = TimeWhen([&] { return effect->gameObject()->activeSelf(); });
    // Half a frame of tolerance pins the start to the frame nearest 0.5 s; one frame early or late
    // fails.
    EXPECT_NEAR(when, 0.5f, Delta / 2);
    EXPECT_EQ(effect->startColor.Evaluate(0), (platform::Color{0, 1, 0, 1}));
    EXPECT_TRUE(effect->isPlaying());
    // The loop's own template is a different one here, so the single FxBurst is the sub-effect.
    EXPECT_EQ(Spawned("FxBurst").size(), 1u) << "the sub-effect starts with it";
}

// Unlike a delayed loop, a delayed one-shot creates nothing until its time comes. Its sub-effect
// adds no further wait and takes the same position, with its own scale of 3.
TEST_F(EffectRows, ADelayedOneShotSpawnsOnlyAfterItsDelayAndItsSubEffectsAfterIt) {
    Vfx().PlayVFXAtPosOneShot("fx_delayed_shot", {3, 0, 3});
    EXPECT_TRUE(Spawned("FxBurst").empty());
    MarkStart();
    float when = TimeWhen([&] { return !Spawned("FxBurst").empty(); });
    EXPECT_NEAR(when, 0.5f, Delta / 2);
    auto spawned = Spawned("FxBurst");
    ASSERT_EQ(spawned.size(), 2u) << "the row's effect, then its sub-effect in the same frame";
    for (auto* effect : spawned) EXPECT_EQ(effect->transform()->position(), (Vector3{3, 0, 3}));
    EXPECT_EQ(spawned[1]->transform()->localScale(), (Vector3{3, 3, 3}));
}

// A row with an empty template is a valid way to show nothing: the loop calls return null, no loop
// is recorded and no error is logged. An unknown row name ends the same way through the default
// row. Callers may therefore pass the result to RemoveLoopVFX without checking it.
TEST_F(EffectRows, AnEmptyTemplateGivesNothingAndItsNoneIsAcceptedForRemoval) {
    EXPECT_EQ(Vfx().PlayVFXAtPosLoop("fx_empty", {}), nullptr);
    EXPECT_EQ(Vfx().PlayVFXAtUILayerLoop("fx_empty", {}), nullptr);
    EXPECT_EQ(Vfx().PlayVFXFollowTargetLoop("fx_empty", scene->UnitsLayer.Get()), nullptr);
    EXPECT_EQ(Vfx().PlayVFXAtPosLoop("no_such_row", {}), nullptr) << "the default row names no template";
    Vfx().PlayVFXAtPosOneShot("fx_empty", {});
    Vfx().RemoveLoopVFX(nullptr, true);
    Frames(2);
    EXPECT_TRUE(Vfx().PlayingLoopVFXs.empty());
    EXPECT_EQ(Errors(), 0);
}

// The record of one-shots holds a fixed number of entries and drops the oldest. With a capacity of
// 100 there would be 307 plays, numbered 0 to 306 by their x, and the record would hold 207 to
// 306. Rows that spawn nothing are recorded too.
TEST_F(EffectRows, ALongSessionKeepsOnlyTheLatestPlaysOnRecordOldestFirst) {
    Vfx().PlayedOneShotVFXs.clear();
    const auto kept = Vfx().PlayedOneShotVFXs.capacity();
    const int plays = static_cast<int>(kept) * 3 + 7;
    for (int i = 0; i < plays; ++i) Vfx().PlayVFXAtPosOneShot("fx_empty", {static_cast<float>(i), 0, 0});
    const auto& played = Vfx().PlayedOneShotVFXs;
    ASSERT_EQ(played.size(), kept) << "the record of plays does not grow with the session";
    // Count() covers all plays since the clear, including those already dropped, whereas size()
    // stops at the capacity.
    EXPECT_EQ(played.Count(), static_cast<std::size_t>(plays));
    EXPECT_EQ(played.front().Position.x, static_cast<float>(plays) - static_cast<float>(kept));
    EXPECT_EQ(played.back().Position.x, static_cast<float>(plays - 1));
    // Starting one below the first entry lets that entry go through the same check as the rest.
    float previous = played.front().Position.x - 1;
    int outOfOrder = 0;
    for (const auto& vfx : played) {
        outOfOrder += vfx.Position.x != previous + 1;
        previous = vfx.Position.x;
    }
    EXPECT_EQ(outOfOrder, 0) << "oldest first, one after another";
}

// Three rows, three outcomes: the interface row gets no FOWObject, the fore row gets one on the
// front layer, and the plain row gets one on some other layer. The loops are dereferenced
// unchecked, so each of these rows must name a known template.
TEST_F(EffectRows, UIIsNeverUnderFogAndForeTakesTheFrontAfterFogLayer) {
    platform::ParticleSystem* ui = Vfx().PlayVFXAtPosLoop("fx_ui_layer", {})->Effect.Get();
    platform::ParticleSystem* fore = Vfx().PlayVFXAtPosLoop("fx_fore", {})->Effect.Get();
    platform::ParticleSystem* plain = Vfx().PlayVFXAtPosLoop("fx_plain", {})->Effect.Get();
    Frame();
    EXPECT_EQ(ui->gameObject()->GetComponent<FOWObject>(), nullptr);
    ASSERT_NE(fore->gameObject()->GetComponent<FOWObject>(), nullptr);
    EXPECT_EQ(fore->gameObject()->GetComponent<FOWObject>()->AfterFOWLayer, CommonValue::Layer_AfterFOWFore);
    ASSERT_NE(plain->gameObject()->GetComponent<FOWObject>(), nullptr);
    EXPECT_NE(plain->gameObject()->GetComponent<FOWObject>()->AfterFOWLayer, CommonValue::Layer_AfterFOWFore);
}

// An unknown template, unlike an empty one, is an error. The loop and the one-shot together may
// log it only once, so a row played over and over does not fill the log.
TEST_F(EffectRows, AnUnknownTemplateIsReportedOnceAndSpawnsNothing) {
    auto lines = ErrorsOf([&] {
        EXPECT_EQ(Vfx().PlayVFXAtPosLoop("fx_unknown", {}), nullptr);
        Vfx().PlayVFXAtPosOneShot("fx_unknown", {});
        Frame();
    });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "ConfigVFX: no particle template \"NoSuchTemplate\"");
}

// A bad ease name must not cost the effect: the ring still appears with its strength and scale,
// and only the easing falls back to Linear.
TEST_F(EffectRows, AnUnknownShockwaveEaseIsLinearWithOneLineNamingTheRow) {
    // Registers the weapon effect templates before the row is played.
    WeaponVfxTemplates::Register();
    auto lines = ErrorsOf([&] { Vfx().PlayVFXAtPosOneShot("fx_bad_ease", {}); });
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "ConfigVFX row \"fx_bad_ease\": unknown ShockwaveEaseType \"Wobbly\", using Linear");
    MyDistortion* distortion = nullptr;
    // Searches the layer's direct children; if several carried a distortion, the last one would be
    // taken.
    for (platform::Transform* child : scene->StrategyVFXLayer->transform()->children())
        if (auto* d = child->gameObject()->GetComponent<MyDistortion>()) distortion = d;
    ASSERT_NE(distortion, nullptr) << "the ring is out under the star map's effect layer";
    EXPECT_EQ(distortion->EaseType, platform::Ease::Linear);
    EXPECT_FLOAT_EQ(distortion->Strength(), 1);
    EXPECT_EQ(distortion->transform()->localScale(), (Vector3{2, 2, 2}));
}

// Both values are read with no frame in between, so the slow motion must take hold within the
// call.
TEST_F(EffectRows, ARowsSlowMotionSlowsGameTime) {
    Vfx().PlayVFXAtPosOneShot("fx_slow", {});
    EXPECT_FLOAT_EQ(platform::Time::timeScale(), 0.25f);
    EXPECT_FLOAT_EQ(camera->SlowMotionTimer, 2);
}

// The row shake and the explicit one (critical hits) under the option.
class Shakes : public EffectRows {
protected:
    // The checks use the camera's local position, which is zero at rest, so a shake shows up as a
    // move away from zero.
    platform::CameraShake* Shake() const { return scene->BattleCameraShake; }
    platform::Transform* Camera() const { return scene->MainBattleCamera->transform(); }
};

// The stage is entered here just as in the next test, where the same row does shake. The option
// alone therefore accounts for the still camera.
TEST_F(Shakes, WithTheOptionOffNeitherRowsNorCriticalHitsShake) {
    Vfx().IsOpenCameraShake = false;
    SetInStage(true);
    Vfx().PlayVFXAtPosOneShot("fx_shake", {});
    Vfx().ShakeCamera(3, {1, 1, 0}, {}, 0.5f, 20, 0.2f);
    Frame();
    EXPECT_FALSE(Shake()->IsShaking());
    EXPECT_EQ(Camera()->localPosition(), Vector3::zero());
}

// If the first shake's end reset the camera or stopped the shaker, the second would be cut short.
// The camera may return to zero only when the later one is over.
TEST_F(Shakes, OfTwoOverlappingShakesOnlyTheLaterPutsTheCameraBack) {
    Vfx().IsOpenCameraShake = true;
    SetInStage(true);
    Vfx().ShakeCamera(2, {1, 1, 1}, {}, 0.5f, 10, 0.1f);  // ends after 0.2 s
    Frames(5);
    Vfx().PlayVFXAtPosOneShot("fx_shake", {});  // another 0.2 s from now
    ASSERT_TRUE(Shake()->IsShaking());
    bool movedAfterFirstEnded = false;
    for (int i = 0; i < 12; ++i) {
        Frame();
        // At i = 9, fifteen frames have passed since the first shake began and ten since the
        // second. At 60 frames a second that is 0.25 s and 0.17 s, so only the second is still
        // running. The result is gathered over several frames, as a shake may pass through zero in
        // one of them.
        if (i > 8 && Shake()->IsShaking()) movedAfterFirstEnded |= Camera()->localPosition() != Vector3::zero();
    }
    EXPECT_TRUE(movedAfterFirstEnded) << "the first shake's end left the second one shaking";
    EXPECT_TRUE(RunUntil([&] { return !Shake()->IsShaking(); }));
    Frame();
    EXPECT_EQ(Camera()->localPosition(), Vector3::zero());
}

// The money and attachment icons.
class FlyOuts : public EffectRows {
protected:
    // The base comes first, because the layer and both targets are created under its scene. The
    // pool needs the icon template before any play asks for an icon. The two targets stand at x =
    // 5 and x = -5, so an icon sent to the wrong one ends ten units off.
    void SetUp() override {
        EffectRows::SetUp();
        if (!scene->UIVFXLayer) scene->UIVFXLayer = platform::Weak<platform::GameObject>(
                                    platform::GameObject::Create("UIVFXLayer", scene->UIMain->transform()));
        platform::PoolManager::Get().RegisterTemplate("NonRaycastTargetImage",
                                                     platform::PoolFiller(UINonRaycastTargetImage::BuildTemplate));
        human.PlayerOwnership = EPlayerOwnership::Player;
        opponent.PlayerOwnership = EPlayerOwnership::Opponent;
        centre = platform::RectTransform::GetOrAdd(platform::GameObject::Create("Centre", scene->UIMain->transform()));
        centre->transform()->SetPosition({5, 6, 0});
        UIOpponentIntention::Instance().CenterNode = centre;
        portrait = platform::RectTransform::GetOrAdd(platform::GameObject::Create("Portrait", scene->UIMain->transform()));
        portrait->transform()->SetPosition({-5, 6, 0});
        UIPanelBanner::Portrait = platform::Weak<platform::RectTransform>(portrait);
    }
    // Counts only children that the pool has out at the moment. An icon that was handed back does
    // not count, even if it is still parented here.
    int IconsUnder(platform::Transform* parent) const {
        int count = 0;
        for (int i = 0; i < parent->childCount(); ++i)
            if (platform::PoolManager::Get().IsSpawned(parent->GetChild(i)->gameObject())) ++count;
        return count;
    }
    platform::Transform* Layer() const { return scene->UIVFXLayer->transform(); }
    Player human, opponent;
    platform::RectTransform* centre = nullptr;
    platform::RectTransform* portrait = nullptr;
};

// An amount of 0 gives no icon and 50 is capped at 12. One icon is then followed to the end of its
// flight to see where it was heading.
TEST_F(FlyOuts, MoneyForTheOpponentFliesAtMostTwelveIconsToTheIntentionCentreAndNoneForZero) {
    Vfx().PlayAddMoneyVFX({0, 0, 0}, &opponent, "money_gold", 0);
    EXPECT_EQ(IconsUnder(Layer()), 0);
    Vfx().PlayAddMoneyVFX({0, 0, 0}, &opponent, "money_gold", 50);
    ASSERT_EQ(IconsUnder(Layer()), 12);
    platform::Transform* first = Layer()->GetChild(0);
    // The weak handle lets the loop ask whether the icon is still out without relying on the
    // object to exist.
    platform::Weak<platform::GameObject> icon(first->gameObject());
    Vector3 last;
    for (int i = 0; i < 64 && platform::PoolManager::Get().IsSpawned(icon.Get()); ++i) {
        // Taken before each frame, so after the loop it holds the last place the icon was seen
        // before going back to the pool. The target is met within half a unit, since the final
        // step is not seen.
        last = first->position();
        Frame();
    }
    EXPECT_NEAR((last - Vector3{5, 6, 0}).Magnitude(), 0, 0.5f) << "it flew to the intention centre";
    EXPECT_EQ(IconsUnder(Layer()), 0) << "every icon went back to the pool";
}

// The human's money does not go to the intention centre. With no money icon to fly to, the call
// must end quietly without taking anything from the pool.
TEST_F(FlyOuts, MoneyForTheHumanWithoutAMoneyIconShowsNothing) {
    Vfx().PlayAddMoneyVFX({0, 0, 0}, &human, "money_gold", 5);
    EXPECT_EQ(IconsUnder(Layer()), 0);
}

// Attachments are not held to the twelve icons of the money effect: 20 give 20. Their icons are
// parented to the portrait, not to the effect layer, so that is where they are counted.
TEST_F(FlyOuts, TwentyAttachmentsFlyTwentyIconsToThePortrait) {
    Vfx().PlayAddAttachmentVFX(&human, "att_one", 20);
    EXPECT_EQ(IconsUnder(portrait->transform()), 20);
    EXPECT_TRUE(RunUntil([&] { return IconsUnder(portrait->transform()) == 0; }, 200));
}

}  // namespace
}  // namespace presentation_test
