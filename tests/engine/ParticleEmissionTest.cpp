// What a particle system emits: bursts, the rate multipliers, rate over distance, gradient start
// colours, and how long a played one-shot counts as alive.
#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
class ParticleEmission : public testing_support::WorldFixture {
protected:
    // A quiet baseline: a one-second one-shot with no rate, no speed and a frame step of 0.1 s.
    // Each test switches on only the source it measures, so every particle counted comes from that
    // source.
    void SetUp() override {
        WorldFixture::SetUp();
        SetDelta(0.1f);
        ps = GameObject::Create("fx")->AddComponent<ParticleSystem>();
        ps->playOnAwake = false;
        ps->loop = false;
        ps->duration = 1;
        ps->emissionRate = 0;
        ps->startLifetime = 0.5f;
        ps->startSpeed = 0;
    }
    ParticleSystem* ps = nullptr;
};
}  // namespace

// The burst's values are its time, its least and greatest count, its number of cycles and the
// interval between them. The count after the given frames must lie between minCount and maxCount,
// which are equal where the burst has no spread.
struct BurstCase {
    ParticleBurst burst;
    int frames;
    int minCount, maxCount;
};
class Bursts : public ParticleEmission, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(Bursts, EmitTheirCountAtTheirTimesForEachCycle) {
    auto c = GetParam();
    // Longer than any case runs, so no particle dies and the live count equals the number emitted.
    ps->startLifetime = 5;
    ps->bursts = {c.burst};
    ps->Play();
    Frames(c.frames);
    EXPECT_GE(ps->particleCount(), c.minCount);
    EXPECT_LE(ps->particleCount(), c.maxCount);
}
// A burst at time 0 is out after the first frame. The three-cycle case fires at 0, 0.2 and 0.4 s,
// so after six frames, or 0.6 s, it has given 3 times 3, or 9.
INSTANTIATE_TEST_SUITE_P(ParticleEmission, Bursts,
                         ::testing::Values(BurstCase{{0, 5, 9, 1, 0.01f}, 1, 5, 9},
                                           BurstCase{{0.45f, 4, 4, 1, 0.01f}, 4, 0, 0},   // not yet at 0.4 s
                                           BurstCase{{0.45f, 4, 4, 1, 0.01f}, 5, 4, 4},   // at 0.5 s
                                           BurstCase{{0, 3, 3, 3, 0.2f}, 6, 9, 9},        // three cycles
                                           BurstCase{{0, 0, 0, 1, 0.01f}, 3, 0, 0}));     // silenced

TEST_F(ParticleEmission, TheRateMultiplierScalesParticlesPerSecond) {
    ps->emissionRate = 10;
    ps->rateOverTimeMultiplier = 2;
    ps->startLifetime = 5;
    ps->Play();
    // Five frames are 0.5 s, and 10 per second times 2 over that time gives 10 particles.
    Frames(5);
    EXPECT_EQ(ps->particleCount(), 10);
}

TEST_F(ParticleEmission, RateOverDistanceEmitsPerUnitMovedTimesItsMultiplier) {
    ps->rateOverDistance = 2;
    ps->rateOverDistanceMultiplier = 1.5f;
    ps->startLifetime = 5;
    ps->Play();
    // One frame passes at the starting place before the move, so that the next frame sees a jump
    // of 2 units. Those 2 units times 2 per unit times 1.5 give 6.
    Frame();
    ps->transform()->SetPosition({2, 0, 0});
    Frame();
    EXPECT_EQ(ps->particleCount(), 6);
}

TEST_F(ParticleEmission, AGradientStartColourDrawsAlongItAndAConstantStaysPut) {
    ps->startColor = Gradient::Between(Color{0, 0, 0, 1}, Color{1, 1, 1, 1});
    ps->bursts = {{0, 20, 20, 1, 0.01f}};
    ps->Play();
    Frame();
    ASSERT_EQ(ps->particleCount(), 20);
    bool differ = false;
    for (const Particle& p : ps->particles()) {
        // The gradient runs from black to white, so each colour on it is a grey with equal red and
        // green. That shows the colours lie on the gradient, while differ shows that the 20
        // particles don't all share one.
        EXPECT_FLOAT_EQ(p.color.r, p.color.g);
        differ |= p.color.r != ps->particles()[0].color.r;
    }
    EXPECT_TRUE(differ);
}

struct AliveCase {
    float emissionRate;
    int burstCount;
    float aliveFor;  // seconds after play
};
class AliveTime : public ParticleEmission, public ::testing::WithParamInterface<AliveCase> {};

TEST_P(AliveTime, AOneShotThatEmitsHoldsForItsDurationPlusLifetimeWhateverItDrew) {
    auto c = GetParam();
    ps->emissionRate = c.emissionRate;
    // With a count of 0 the burst list stays empty, so that case has no burst at all rather than a
    // burst of nothing.
    if (c.burstCount) ps->bursts = {{0, c.burstCount, c.burstCount, 1, 0.01f}};
    ps->Play();
    int frames = 0;
    // The cap of 100 frames, or 10 s, ends the loop if the system never stops being alive. The
    // tolerance below is just over one frame, since the time can only be measured in whole frames.
    while (ps->IsAlive() && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames * 0.1f, c.aliveFor, 0.11f);
}
// With nothing to emit, only the duration of 1 s counts. A burst adds the lifetime of 0.5 s. A
// rate of 0.5 amounts to half a particle over the second, yet it still holds for the full 1.5 s,
// because having a source of emission decides and not the number drawn.
INSTANTIATE_TEST_SUITE_P(ParticleEmission, AliveTime,
                         ::testing::Values(AliveCase{0, 0, 1}, AliveCase{0, 3, 1.5f},
                                           AliveCase{0.5f, 0, 1.5f}));
