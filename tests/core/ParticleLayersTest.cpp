// Putting particle effects on a layer and a sorting order.
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "core/ExtendFunc.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"

namespace {
// An effect: root system, a child system with a grandchild system, and a plain child object whose
// own child has a system (reached only through the plain object).
struct Effect {
    platform::GameObject *root, *child, *grandchild, *plain, *belowPlain;
    Effect() {
        root = platform::GameObject::Create("Root");
        child = platform::GameObject::Create("Child", root->transform());
        grandchild = platform::GameObject::Create("Grandchild", child->transform());
        plain = platform::GameObject::Create("Plain", root->transform());
        belowPlain = platform::GameObject::Create("BelowPlain", plain->transform());
        // plain is left out on purpose: it gets neither a system nor a renderer.
        for (auto* go : {root, child, grandchild, belowPlain}) {
            go->AddComponent<platform::ParticleSystem>();
            go->AddComponent<platform::ParticleSystemRenderer>();
        }
    }
    platform::ParticleSystem* System() const { return root->GetComponent<platform::ParticleSystem>(); }
    // Needs an object with a renderer, so it must not be called for plain.
    static int Order(platform::GameObject* go) {
        return go->GetComponent<platform::ParticleSystemRenderer>()->sortingOrder();
    }
};
}  // namespace

// The layer passes from parent to child only while each child has a system of its own. belowPlain
// has one but keeps layer 0, because the walk ends at plain.
TEST_F(CoreFixture, ParticleLayerFollowsTheChildSystemsAndStopsAtAChildWithoutOne) {
    Effect fx;
    const int ui = platform::LayerMask::NameToLayer("UI");
    // An unknown layer name must leave all five objects as they were.
    ExtendFunc::ChangeLayer(fx.System(), "NoSuchLayer");
    for (auto* go : {fx.root, fx.child, fx.grandchild, fx.plain, fx.belowPlain}) EXPECT_EQ(go->layer(), 0);
    ExtendFunc::ChangeLayer(fx.System(), "UI");
    EXPECT_EQ(fx.root->layer(), ui);
    EXPECT_EQ(fx.child->layer(), ui);
    EXPECT_EQ(fx.grandchild->layer(), ui);
    EXPECT_EQ(fx.plain->layer(), 0) << "a child without a system ends its branch";
    EXPECT_EQ(fx.belowPlain->layer(), 0);
}

// Unlike the layer, the sorting order does not depend on an unbroken chain of systems: belowPlain
// gets 7 although plain has no renderer.
TEST_F(CoreFixture, ParticleSortingOrderReachesEveryActiveParticleRenderer) {
    Effect fx;
    // Two separate reasons to be left out: the grandchild's whole object is inactive, while the
    // child stays active and only its renderer is off.
    fx.grandchild->SetActive(false);
    fx.child->GetComponent<platform::ParticleSystemRenderer>()->SetEnabled(false);
    ExtendFunc::ChangeSortingLayer(fx.System(), 7);
    EXPECT_EQ(Effect::Order(fx.root), 7);
    EXPECT_EQ(Effect::Order(fx.belowPlain), 7) << "descendants below a plain object too";
    EXPECT_EQ(Effect::Order(fx.child), 0) << "a disabled renderer";
    EXPECT_EQ(Effect::Order(fx.grandchild), 0) << "an inactive object";
}
