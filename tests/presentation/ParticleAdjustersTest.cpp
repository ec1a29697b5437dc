// The colour, texture and density adjusters on pooled effects, and random colours.
#include <gtest/gtest.h>

#include "EffectsFixture.h"
#include "core/Factory.h"
#include "data/cells/RandomColor.h"
#include "presentation/ChangeParticleTexture.h"
#include "presentation/ColorfulParticle.h"
#include "presentation/ParticleDensity.h"

namespace presentation_test {
namespace {

using platform::Color;

// Takes effects from the factory's pool, adds an adjuster component to them and reads the changed
// values straight off the particle systems. The adjusters write to the live effect, and the pool
// hands the same object out again, so several tests return an effect and check that the next use
// starts from the template. The random colour test at the end needs neither pool nor scene.
class Adjusters : public EffectsFixture {
protected:
    platform::ParticleSystem* Burst() {
        return Factory::Instance().ShowParticleLoop("FxBurst", {}, platform::Quaternion::identity(), nullptr);
    }
    platform::ParticleSystem* Loop() {
        return Factory::Instance().ShowParticleLoop("FxLoop", {}, platform::Quaternion::identity(), nullptr);
    }
    // The effect is back in the pool when this returns: the next Loop() gets the same object with
    // no frame in between.
    static void Return(platform::ParticleSystem* effect) { Factory::Instance().HideParticleLoop(effect, true); }
};

// A multiplier and the burst counts expected from the template's 5 and 9.
struct DensityCase {
    float multiplier;
    int minCount, maxCount;
};
class Densities : public Adjusters, public ::testing::WithParamInterface<DensityCase> {};

// Halving gives 2.5 and 4.5, which are cut to 2 and 4, not rounded. A multiplier of 0 empties the
// burst but keeps its entry, so the list still holds one.
TEST_P(Densities, ScaleTheStoredBurstTruncatingAndLeaveAboutOneAlone) {
    platform::ParticleSystem* effect = Burst();
    effect->gameObject()->AddComponent<ParticleDensity>()->ChangeDensity(GetParam().multiplier);
    ASSERT_EQ(effect->bursts.size(), 1u);
    EXPECT_EQ(effect->bursts[0].minCount, GetParam().minCount);
    EXPECT_EQ(effect->bursts[0].maxCount, GetParam().maxCount);
}
INSTANTIATE_TEST_SUITE_P(Adjusters, Densities,
                         ::testing::Values(DensityCase{0.5f, 2, 4}, DensityCase{1.0000001f, 5, 9}, DensityCase{0, 0, 0},
                                           DensityCase{2, 10, 18}));

// The rates multiply what is there now: 1 becomes 0.5, then 0.25. The bursts are worked out from
// the stored 5 and 9 each time, so they stay at 2 and 4; halving the already cut counts would have
// given 1 and 2.
TEST_F(Adjusters, RatesScaleAgainOnASecondCallWhileBurstsStartFromTheStoredOnes) {
    platform::ParticleSystem* effect = Burst();
    auto* density = effect->gameObject()->AddComponent<ParticleDensity>();
    density->ChangeDensity(0.5f);
    density->ChangeDensity(0.5f);
    EXPECT_FLOAT_EQ(effect->rateOverTimeMultiplier, 0.25f);
    EXPECT_FLOAT_EQ(effect->rateOverDistanceMultiplier, 0.25f);
    EXPECT_EQ(effect->bursts[0].minCount, 2);
    EXPECT_EQ(effect->bursts[0].maxCount, 4);
}

// Applies all three adjusters to one effect, returns it and takes it out again, expecting the
// colours, texture and rates of the template.
TEST_F(Adjusters, ReturningToThePoolPutsTheTemplateBackForTheNextUse) {
    platform::ParticleSystem* effect = Loop();
    platform::ParticleSystem* child = effect->transform()->GetChild(0)->GetComponent<platform::ParticleSystem>();
    auto* renderer = child->gameObject()->GetComponent<platform::ParticleSystemRenderer>();
    effect->gameObject()->AddComponent<ColorfulParticle>()->ChangeColor(Color{1, 0, 0, 1});
    effect->gameObject()->AddComponent<ChangeParticleTexture>()->ChangeTexture(std::string("fx/other.png"));
    // Zero is the hardest value to undo: no later multiplier can bring a rate back from 0, so the
    // return has to write the template's rate again.
    effect->gameObject()->AddComponent<ParticleDensity>()->ChangeDensity(0);
    EXPECT_EQ(child->startColor.Evaluate(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(renderer->material()->mainTexture(), "fx/other.png");
    EXPECT_FLOAT_EQ(effect->rateOverTimeMultiplier, 0);
    Return(effect);
    platform::ParticleSystem* again = Loop();
    // The checks below mean something only if this is the object that was changed, so the test
    // stops if the pool hands out another.
    ASSERT_EQ(again, effect) << "the pool hands the same object out again";
    // The root is blue and the child white in the template, so each system must get its own colour
    // back, not one shared by the whole effect.
    EXPECT_EQ(effect->startColor.Evaluate(0), (Color{0, 0, 1, 1}));
    EXPECT_EQ(child->startColor.Evaluate(0), (Color{1, 1, 1, 1}));
    EXPECT_EQ(renderer->material()->mainTexture(), "fx/template.png");
    EXPECT_FLOAT_EQ(effect->rateOverTimeMultiplier, 1);
    EXPECT_FLOAT_EQ(child->rateOverTimeMultiplier, 1);
}

TEST_F(Adjusters, OnlyRenderersNamedTextureTakeTheTexture) {
    platform::ParticleSystem* effect = Loop();
    // Adds a second renderer, on the root, beside the one the child already has. Only one of the
    // two may be entered and changed.
    auto* own = effect->gameObject()->AddComponent<platform::ParticleSystemRenderer>();
    own->material()->SetMainTexture("fx/root.png");
    auto* texture = effect->gameObject()->AddComponent<ChangeParticleTexture>();
    texture->ChangeTexture(std::string("fx/other.png"));
    EXPECT_EQ(texture->TextureDict->size(), 1u);
    EXPECT_EQ(own->material()->mainTexture(), "fx/root.png");
}

// Plays a row that recolours the effect green, returns it, then plays a row without a colour on
// the same object. The second row sets no colour of its own, so green would remain if the return
// did not restore the template's red.
TEST_F(Adjusters, ARowWithoutAColourLeavesARecolouredEffectsTemplateColoursAfterItsReturn) {
    LoopVFX* green = Vfx().PlayVFXAtPosLoop("fx_options", {});
    platform::ParticleSystem* effect = green->Effect.Get();
    EXPECT_EQ(effect->startColor.Evaluate(0), (Color{0, 1, 0, 1}));
    Vfx().RemoveLoopVFX(green, true);
    LoopVFX* plain = Vfx().PlayVFXAtPosLoop("fx_plain", {});
    // Reuse of the same object is what the test depends on, so it stops if another comes.
    ASSERT_EQ(plain->Effect.Get(), effect);
    EXPECT_EQ(effect->startColor.Evaluate(0), (Color{1, 0, 0, 1}));
    EXPECT_EQ(effect->bursts[0].minCount, 5);
}

// One colour alone stands for both ends of the range. The exact comparison asks that mixing two
// equal ends adds no rounding error.
TEST(RandomColors, TwoEqualColoursGiveThatColourAndWhiteToBlackGivesGreys) {
    auto same = RandomColor::Get(Color{0.2f, 0.4f, 0.6f, 1});
    for (int i = 0; i < 20; ++i) EXPECT_EQ(same->GetValue(), (Color{0.2f, 0.4f, 0.6f, 1}));
    auto greys = RandomColor::Get(Color::white(), Color{0, 0, 0, 1});
    bool varied = false;
    Color first = greys->GetValue();
    for (int i = 0; i < 20; ++i) {
        Color c = greys->GetValue();
        // Equal channels mean that one random share is used for all of them; a separate draw for
        // each would give tinted colours.
        EXPECT_FLOAT_EQ(c.r, c.g);
        EXPECT_FLOAT_EQ(c.g, c.b);
        EXPECT_FLOAT_EQ(c.a, 1);
        varied |= c.r != first.r;
    }
    // Any one of the 20 draws differing from the first is enough.
    EXPECT_TRUE(varied);
}

}  // namespace
}  // namespace presentation_test
