// The weapons' material effects: the world-space shockwave, the distortion ring of effect rows, the
// pulse and the wave, each read back from the material it drives.
#include <gtest/gtest.h>

#include "battlefield/BattlefieldFixture.h"
#include "units/TimedFixture.h"
#include "core/CommonValue.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyString.h"
#include "data/RandomFloat.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/pool/PoolManager.h"
#include "presentation/VFXManager.h"
#include "units/EMPulse.h"
#include "units/MyDistortion.h"
#include "units/MyShockwave.h"
#include "units/SmartWaveController.h"
#include "units/WeaponVfxTemplates.h"

namespace units_test {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vector3;

// Plays weapon effects under a clock that the tests move forward, then reads back the material
// values, positions and pool state they leave. The components are built on inactive objects, set
// up, and then switched on, since enabling is what starts them. The ring tests go through
// VFXManager instead, with rows from the data folder or built by hand, and look the ring up by
// name. The timing checks sit on both sides of the moment when an effect should end, so a changed
// duration shows up as a failure.
class WeaponVfx : public TimedFixture<battlefield_test::BattlefieldFixture> {
protected:
    void SetUp() override {
        TimedFixture::SetUp();
        UseDataFolder("weaponvfx");
        WeaponVfxTemplates::Register();
    }

    // An inactive object: its effect wakes when the test turns it on.
    static GameObject* Inactive(const char* name) {
        GameObject* go = GameObject::Create(name);
        // Switched off before any component is added, so that the fields a test sets afterwards
        // are in place when the effect first wakes.
        go->SetActive(false);
        return go;
    }
};

TEST_F(WeaponVfx, ShockwaveAtSpeedTwoRunsItsCurvesInHalfASecondThenWaitsOutOfSight) {
    GameObject* go = Inactive("wave");
    // Set before the wave wakes, because this is the place it has to return to after being parked.
    go->transform()->SetLocalPosition({1, 0, 2});
    go->AddComponent<platform::MeshRenderer>();
    auto* wave = go->AddComponent<MyShockwave>();
    wave->speed = 2;
    wave->radiusOverTime = platform::AnimationCurve{{0, 0}, {1, 4}};
    wave->amplitudeOverTime = platform::AnimationCurve{{0, 1}, {1, 0}};
    wave->waveSizeOverTime = platform::AnimationCurve::Constant(0.5f);
    go->SetActive(true);
    ASSERT_NE(wave->material(), nullptr);
    EXPECT_EQ(wave->material()->shaderName(), "Custom/ShockWave(WorldSpace)");

    RunFor(0.25f);
    float radius = wave->material()->GetFloat("_Radius");
    EXPECT_NEAR(radius, 2 * 0.8f, 0.45f) << "about halfway through its curves";
    // Amplitude falls from 1 to 0 on the same time scale as the radius grows from 0 to 4, so a
    // radius of 1.6 goes with an amplitude of 0.6. The exact check shows that both curves were
    // read at the same moment, whatever frame that was.
    EXPECT_FLOAT_EQ(wave->material()->GetFloat("_Amplitude"), 1 - radius / 4);
    EXPECT_FLOAT_EQ(wave->material()->GetFloat("_WaveSize"), 0.5f);
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{1, 0, 2}));

    // Now 0.6 seconds in, past the half second that speed 2 needs. The object stays active and is
    // only moved away, with its radius set to 0.
    RunFor(0.35f);
    EXPECT_EQ(go->transform()->position(), CommonValue::OutOfWorldPos) << "parked out of sight";
    EXPECT_FLOAT_EQ(wave->material()->GetFloat("_Radius"), 0);
    RunFor(1);
    EXPECT_EQ(go->transform()->position(), CommonValue::OutOfWorldPos) << "until it is enabled again";

    go->SetActive(false);
    go->SetActive(true);
    // No frame has run since the object was switched on, so the place and the time are restored by
    // enabling alone.
    EXPECT_EQ(go->transform()->localPosition(), (Vector3{1, 0, 2}));
    EXPECT_FLOAT_EQ(wave->t, 0);
}

TEST_F(WeaponVfx, ShockwaveRowDistortsTheScreenAndReturnsItsRingShortlyAfterItsTime) {
    VFXManager::Instance().PlayVFXAtPosOneShot("vfx_shock", {3, 0, 4});
    GameObject* ring = GameObject::Find("ShockDistortion");
    ASSERT_NE(ring, nullptr);
    auto* distortion = ring->GetComponent<MyDistortion>();
    EXPECT_EQ(ring->transform()->position(), (Vector3{3, 0, 4}));
    EXPECT_EQ(ring->transform()->localScale(), (Vector3{2, 2, 2}));
    // Despite the variable's name this is the ring's forward axis, which a turn of 90 degrees
    // about x points straight down, hence -1.
    Vector3 up = ring->transform()->rotation() * Vector3::forward();
    EXPECT_NEAR(up.y, -1, 1e-4f) << "laid flat: turned 90 degrees about x";
    EXPECT_FLOAT_EQ(distortion->Strength(), 1);
    EXPECT_NE(GameObject::Find("ShockWave_1"), nullptr) << "the row's own effect plays too";

    RunFor(0.2f);
    EXPECT_NEAR(distortion->Strength(), 0.5f, 0.13f) << "linear without an ease";
    // At 0.45 seconds the distortion has faded out, but the ring is still out of the pool. The
    // next step, to 0.55 seconds, takes it past the extra tenth and it is returned.
    RunFor(0.25f);
    EXPECT_FLOAT_EQ(distortion->Strength(), 0);
    EXPECT_TRUE(platform::PoolManager::Get().IsSpawned(ring)) << "out for its time plus a tenth";
    RunFor(0.1f);
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(ring));
}

TEST_F(WeaponVfx, ShockwaveWaitsForItsRowsDelayAndOnlyRowsAskingForOneGetARing) {
    auto& vfx = VFXManager::Instance();
    vfx.PlayVFXAtPosOneShot("vfx_plain", {});
    vfx.PlayVFXAtPosOneShot("vfx_late_shock", {});
    // The plain row makes no ring at all and the late one has not made its own yet, so none may be
    // found at this point.
    EXPECT_EQ(GameObject::Find("ShockDistortion"), nullptr);
    RunFor(0.25f);
    GameObject* ring = GameObject::Find("ShockDistortion");
    ASSERT_NE(ring, nullptr) << "after the row's delay";
    EXPECT_EQ(ring->GetComponent<MyDistortion>()->EaseType, platform::Ease::OutQuad);
    RunFor(1);
    // Looking the ring up by name finds nothing once it has gone back to the pool.
    EXPECT_EQ(GameObject::Find("ShockDistortion"), nullptr);
}

TEST_F(WeaponVfx, EffectsMissingTheirRendererOrCurvesSayItOnceAndKeepTheirTime) {
    // Errors counts from before this test too, so only the difference from here on is checked.
    int before = Errors();
    GameObject* go = Inactive("bare wave");
    auto* wave = go->AddComponent<MyShockwave>();
    wave->speed = 2;
    go->SetActive(true);
    EXPECT_EQ(wave->material(), nullptr);
    // Speed 2 gives half a second, so 0.7 is past the end. The wave has to keep time without a
    // material, or it would never be parked.
    RunFor(0.7f);
    EXPECT_EQ(go->transform()->position(), CommonValue::OutOfWorldPos) << "it still runs out its time";
    EXPECT_EQ(Errors() - before, 1) << "no renderer and no curves: one line for the wave";

    auto row = std::make_shared<ItemConfigVFX>();
    row->IsShockwave = MyBool::From(true);
    // Both bounds are equal, so the random values are fixed and the times below can be checked.
    row->ShockwaveRadius = std::make_shared<RandomFloat>(MyFloat::From(1), MyFloat::From(1));
    row->ShockwaveTime = std::make_shared<RandomFloat>(MyFloat::From(0.4f), MyFloat::From(0.4f));
    row->ShockwaveEaseType = MyString::From("");
    // Registered under the name the ring is spawned by, this template has no renderer. It has to
    // be in place before PlayShockwave takes a ring from the pool.
    platform::PoolManager::Get().RegisterTemplate("ShockDistortion",
                                                  [](GameObject& ring) { ring.AddComponent<MyDistortion>(); });
    platform::Transform* ring = VFXManager::Instance().PlayShockwave(*row, {});
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(Errors() - before, 2) << "a ring without a renderer says so once";
    // The ring is due back after 0.4 seconds plus the extra tenth, so at 0.55 it must be in the
    // pool, renderer or not.
    RunFor(0.55f);
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(ring->gameObject())) << "and still goes back on time";
    EXPECT_EQ(Errors() - before, 2);
}

// Make builds a pulse of 0.4 seconds, red in one colour and green in the other, and sets its time
// and ease before switching it on. The green can be left out to get a material that lacks one of
// the colours the pulse fades.
class Pulse : public WeaponVfx {
protected:
    EMPulse* Make(bool withTextureColor) {
        GameObject* go = Inactive("pulse");
        auto material = std::make_shared<platform::Material>("Custom/EMPulse");
        material->SetColor("_Color", {1, 0, 0, 1});
        if (withTextureColor) material->SetColor("_TextureColor", {0, 1, 0, 1});
        go->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
        auto* pulse = go->AddComponent<EMPulse>();
        pulse->Time = 0.4f;
        pulse->EaseType = platform::Ease::Linear;
        go->SetActive(true);
        return pulse;
    }
    // Reads the material that the renderer holds now, not the one Make created, so the check still
    // holds if the pulse gives the renderer a copy.
    static Color ColorOf(EMPulse* pulse, const char* property) {
        return pulse->gameObject()->GetComponent<platform::MeshRenderer>()->sharedMaterial()->GetColor(property);
    }
};

TEST_F(Pulse, FadesBothColoursToClearAndStartsOverWhenEnabledAgain) {
    EMPulse* pulse = Make(true);
    // Halfway through 0.4 seconds a linear fade has brought 1 down to about 0.5. The tolerance is
    // wide because time moves in frames.
    RunFor(0.2f);
    EXPECT_NEAR(ColorOf(pulse, "_Color").r, 0.5f, 0.13f);
    EXPECT_NEAR(ColorOf(pulse, "_TextureColor").a, 0.5f, 0.13f);
    pulse->gameObject()->SetActive(false);
    // Taken after the pulse is disabled, so that an exact comparison can show whether anything
    // still writes to the material.
    Color stopped = ColorOf(pulse, "_Color");
    RunFor(0.2f);
    EXPECT_EQ(ColorOf(pulse, "_Color"), stopped) << "a disabled pulse stops fading";

    pulse->gameObject()->SetActive(true);
    // Checked before any frame runs: enabling must restore the stored colours at once, not
    // continue from the half-faded ones.
    EXPECT_EQ(ColorOf(pulse, "_Color"), (Color{1, 0, 0, 1})) << "back to the colours it was made with";
    EXPECT_EQ(ColorOf(pulse, "_TextureColor"), (Color{0, 1, 0, 1}));
    RunFor(0.5f);
    EXPECT_EQ(ColorOf(pulse, "_Color"), (Color{0, 0, 0, 0}));
    EXPECT_EQ(ColorOf(pulse, "_TextureColor"), (Color{0, 0, 0, 0}));
}

TEST_F(Pulse, AMaterialWithoutItsColoursIsReportedOnceAndLeftAlone) {
    int before = Errors();
    EMPulse* pulse = Make(false);
    EXPECT_EQ(Errors() - before, 1);
    // Enabling again must neither repeat the error nor start a fade. The red is present in the
    // material, yet it stays untouched because the other colour is missing.
    pulse->gameObject()->SetActive(false);
    pulse->gameObject()->SetActive(true);
    RunFor(0.5f);
    EXPECT_EQ(Errors() - before, 1);
    EXPECT_EQ(ColorOf(pulse, "_Color"), (Color{1, 0, 0, 1}));
}

TEST_F(WeaponVfx, WaveSendsItsControlParticlesAndZeroesForTheMissingOnes) {
    GameObject* go = Inactive("wave");
    go->transform()->SetPosition({2, 0, 1});
    auto* wave = go->AddComponent<SmartWaveController>();
    GameObject* control = GameObject::Create("control", go->transform());
    control->transform()->SetLocalScale({2, 2, 2});
    wave->controlPS = control->AddComponent<platform::ParticleSystem>();
    // Not playing on its own, the system gets its particle from the wave, so the count of 1 below
    // shows that the wave started it exactly once.
    wave->controlPS->playOnAwake = false;
    wave->distortionSpherePS = GameObject::Create("sphere", go->transform())->AddComponent<platform::ParticleSystem>();
    wave->distortionSpherePS->playOnAwake = false;
    // The body is the third child, after control and sphere, and is fetched below with
    // GetChild(2). A child created before it would shift that index.
    GameObject::Create("body", go->transform())->AddComponent<platform::MeshRenderer>();
    wave->ac = platform::AnimationCurve{{0, 0}, {1, 2}};
    wave->Duration = 0.5f;
    go->SetActive(true);
    EXPECT_EQ(wave->controlPS->particleCount(), 1) << "one control particle per play";
    EXPECT_EQ(wave->distortionSpherePS->particleCount(), 1);

    platform::Particle a, b;
    a.position = {1, 2, 3};
    a.size = 0.5f;
    a.lifetime = b.lifetime = 10;
    b.position = {4, 5, 6};
    b.size = 1;
    // Speed 0 freezes the system, so the two particles put in next keep their exact positions and
    // sizes while the wave's own time runs on.
    wave->controlPS->simulationSpeed = 0;
    wave->controlPS->SetParticles({a, b});
    RunFor(0.25f);
    const platform::Material* material =
        go->transform()->GetChild(2)->gameObject()->GetComponent<platform::MeshRenderer>()->sharedMaterial();
    EXPECT_EQ(material->GetVector("_ControlParticlePosition0"), (platform::Vector4{1, 2, 3, 0}));
    EXPECT_EQ(material->GetVector("_ControlParticlePosition1"), (platform::Vector4{4, 5, 6, 0}));
    // The control object is scaled by 2, so sizes 0.5 and 1 arrive as 1 and 2. The positions are
    // sent unscaled.
    EXPECT_FLOAT_EQ(material->GetFloat("_ControlParticleSize0"), 1) << "size times the control system's scale";
    EXPECT_FLOAT_EQ(material->GetFloat("_ControlParticleSize1"), 2);
    // Slots without a particle are written as zeros, so the material cannot keep a value from a
    // particle that is gone.
    for (const char* missing : {"2", "3", "4"}) {
        EXPECT_EQ(material->GetVector(std::string("_ControlParticlePosition") + missing), platform::Vector4{}) << missing;
        EXPECT_FLOAT_EQ(material->GetFloat(std::string("_ControlParticleSize") + missing), 0) << missing;
    }
    EXPECT_EQ(material->GetVector("_StartLaserPosition"), (platform::Vector4{2, 0, 1, 0}));
    EXPECT_FLOAT_EQ(material->GetFloat("_PSLossyScale"), 2);
    // Written in the frame step, before the progress moves on in that frame.
    EXPECT_NEAR(material->GetFloat("_StartLaserProgress"), wave->ac.Evaluate(wave->globalProgress), 0.21f);
    EXPECT_GT(material->GetFloat("_StartLaserProgress"), 0);
    EXPECT_GT(wave->globalProgress, 0);
    // At 0.65 seconds the half second is over, and progress stops at 1 and does not run past the
    // end of the curve.
    RunFor(0.4f);
    EXPECT_FLOAT_EQ(wave->globalProgress, 1);
}

}  // namespace
}  // namespace units_test
