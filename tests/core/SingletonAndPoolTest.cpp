/*
 * Checks who owns an object and how long it lives: plain singletons, singletons that are scene
 * components, pooled objects with their handles, and particle effects that go back to their pool
 * by themselves. The pool tests register templates first, then spawn and destroy through Factory
 * and ask PoolManager whether the object is still spawned. Timed cases set a frame length and step
 * whole frames, so the number of frames times that length is the time that has passed.
 */
#include <gtest/gtest.h>

#include "core/BaseGO.h"
#include "core/Factory.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "core/Singleton.h"
#include "core/SingletonMono.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "support/WorldFixture.h"

namespace {

// Shared by the whole program, so a test that counts constructions sets it to 0 first.
int g_constructed = 0;
class Counted : public Singleton<Counted> {
public:
    int value = 0;

private:
    // The constructor is private, so the base needs friendship to build the instance.
    friend class Singleton<Counted>;
    Counted() { ++g_constructed; }
};

class SceneOne : public SingletonMono<SceneOne> {};

// Counts its destroy hook and then calls the base version, so the counter adds to the normal
// behaviour instead of replacing it. The count belongs to the component and carries over when the
// pool reuses the object.
class Pooled : public BaseGO<Pooled> {
public:
    int destroyHooks = 0;

protected:
    void OnDestroy() override {
        ++destroyHooks;
        BaseGO<Pooled>::OnDestroy();
    }
};

using Singletons = testing_support::WorldFixture;

TEST_F(Singletons, APlainSingletonIsMadeOnceAndAfreshAfterAReset) {
    g_constructed = 0;
    Counted& a = Counted::Instance();
    a.value = 5;
    EXPECT_EQ(&Counted::Instance(), &a);
    EXPECT_EQ(g_constructed, 1);
    // Drops the instance, so the reference a must not be used from here on.
    platform::ResetWorld();
    // Asked before Instance(), which would build a new one and hide the reset.
    EXPECT_FALSE(Counted::HasInstance());
    EXPECT_EQ(Counted::Instance().value, 0);
    EXPECT_EQ(g_constructed, 2);
}

// The first component to register stays the instance, and a later one lives beside it without
// replacing it or being destroyed.
TEST_F(Singletons, TheFirstSceneComponentRegistersAndADestroyedOneCountsAsNone) {
    EXPECT_EQ(SceneOne::Instance(), nullptr);
    auto* first = platform::GameObject::Create("First")->AddComponent<SceneOne>();
    auto* second = platform::GameObject::Create("Second")->AddComponent<SceneOne>();
    EXPECT_EQ(SceneOne::Instance(), first);
    EXPECT_TRUE(second->gameObject()->dontDestroyOnLoad()) << "every one is kept across scenes";
    Frame();
    EXPECT_FALSE(second->IsDestroyed());

    platform::DestroyImmediate(first->gameObject());
    // second is still alive but does not move up; the place stays empty until a new component
    // registers.
    EXPECT_EQ(SceneOne::Instance(), nullptr);
    auto* third = platform::GameObject::Create("Third")->AddComponent<SceneOne>();
    EXPECT_EQ(SceneOne::Instance(), third);

    auto* go = platform::GameObject::Create("Local");
    // The object is inactive while the component is added, which leaves time to clear the flag
    // before activation. On an active object the component would be kept across scenes before the
    // flag could be changed.
    go->SetActive(false);
    go->AddComponent<SceneOne>()->DontDestroyCrossScenes = false;
    go->SetActive(true);
    EXPECT_FALSE(go->dontDestroyOnLoad());
}

class Pools : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // The filler puts the component on an object made for the pool; spawning again later
        // reuses that object.
        platform::PoolManager::Get().RegisterTemplate(
            "Pooled", platform::PoolFiller([](platform::GameObject& go) { go.AddComponent<Pooled>(); }));
        platform::PoolManager::Get().RegisterTemplate("EmptyObject",
                                                      platform::PoolFiller([](platform::GameObject&) {}));
    }
};

// Each spawn gives the object a new handle, and a despawn clears the old handle's Target. Code
// that kept the old handle therefore sees null, even though the same object is in use again.
TEST_F(Pools, AHandleOfOneLifeNeverReachesTheNext) {
    auto& factory = Factory::Instance();
    platform::Transform* t = factory.Create("Pooled", nullptr);
    ASSERT_TRUE(t);
    auto* obj = t->gameObject()->GetComponent<Pooled>();
    // Kept separately, because the object's own Pointer becomes null on despawn.
    auto handle = obj->Pointer;
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->Target, obj);

    factory.Destroy(t, 0);
    EXPECT_EQ(handle->Target, nullptr);
    EXPECT_EQ(obj->Pointer, nullptr);
    EXPECT_EQ(obj->destroyHooks, 1) << "a despawn runs the destroy hook";

    platform::Transform* again =
        factory.Create("Pooled", {1, 2, 3}, platform::Quaternion::identity(), nullptr);
    // The test means something only if the same object comes back, so it stops here otherwise.
    ASSERT_EQ(again, t) << "the pool reuses the object";
    EXPECT_EQ(again->position(), platform::Vector3(1, 2, 3));
    EXPECT_EQ(handle->Target, nullptr);
    ASSERT_TRUE(obj->Pointer);
    EXPECT_NE(obj->Pointer, handle);
    EXPECT_FLOAT_EQ(obj->TimeScale(), 1.0f);
}

// A zero or negative delay despawns during the call, and an object switched off by hand is still
// returned. c waits 0.5 s: six frames of 0.1 s make 0.6 s.
TEST_F(Pools, DestroyDespawnsDeactivatedObjectsAndWaitsOnlyForPositiveDelays) {
    auto& factory = Factory::Instance();
    platform::Transform* a = factory.Create("Pooled", nullptr);
    platform::Transform* b = factory.Create("Pooled", nullptr);
    platform::Transform* c = factory.Create("Pooled", nullptr);
    a->gameObject()->SetActive(false);
    factory.Destroy(a, 0);
    factory.Destroy(b, -1);
    factory.Destroy(c, 0.5f);
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(a->gameObject()));
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(b->gameObject()));
    EXPECT_TRUE(platform::PoolManager::Get().IsSpawned(c->gameObject()));
    SetDelta(0.1f);
    Frames(6);
    EXPECT_FALSE(platform::PoolManager::Get().IsSpawned(c->gameObject()));
}

// A returned child leaves its parent, so the child list shrinks during the walk; going from the
// end keeps the remaining indices valid.
TEST_F(Pools, DestroyChildrenReturnsEveryChildLastFirst) {
    auto& factory = Factory::Instance();
    platform::Transform* parent = factory.CreateEmpty({}, platform::Quaternion::identity(), nullptr);
    factory.DestroyChildren(parent, 0);  // none: nothing happens
    for (int i = 0; i < 3; ++i) factory.Create("Pooled", parent);
    ASSERT_EQ(parent->childCount(), 3);
    factory.DestroyChildren(parent, 0);
    EXPECT_EQ(parent->childCount(), 0);
    EXPECT_EQ(Errors(), 0);
}

// The handle comes from spawning, not from adding the component, so destroying has to cope with
// having none.
TEST_F(Pools, DestroyingANeverSpawnedObjectLeavesItsPointerNone) {
    auto* obj = platform::GameObject::Create("Loose")->AddComponent<Pooled>();
    EXPECT_EQ(obj->Pointer, nullptr);
    platform::DestroyImmediate(obj->gameObject());
}

// An effect root with a renderer and one child system; `size` and `count` are the root's settings.
platform::PoolFiller Effect(float size, int count, bool childRendererOn = true) {
    // Captures by value, because the filler runs after this function has returned and its
    // parameters are gone.
    return [=](platform::GameObject& go) {
        auto* ps = go.AddComponent<platform::ParticleSystem>();
        ps->loop = false;
        ps->duration = 0.5f;
        ps->startLifetime = 0.2f;
        ps->maxParticles = count;
        go.AddComponent<platform::ParticleSystemRenderer>()->maxParticleSize = size;
        auto* child = platform::GameObject::Create("Sparks");
        child->transform()->SetParent(go.transform(), false);
        auto* cps = child->AddComponent<platform::ParticleSystem>();
        cps->loop = false;
        // Four times the root's cycle, so the child decides how long the whole effect lasts.
        cps->duration = 2;
        cps->startLifetime = 0.2f;
        cps->maxParticles = 500;
        auto* cr = child->AddComponent<platform::ParticleSystemRenderer>();
        cr->maxParticleSize = 3;
        cr->SetEnabled(childRendererOn);
    };
}

// Adds nothing but a suite name; the set-up comes from Pools.
class Effects : public Pools {};

TEST_F(Effects, AOneShotIsCappedFromItsRootAndReturnsToItsPoolOnceItHasPlayed) {
    auto& pools = platform::PoolManager::Get();
    pools.RegisterTemplate("Boom", Effect(0.5f, 100));
    platform::ParticleSystem* ps = Factory::Instance().ShowParticleOneShot("Boom", {}, {}, nullptr);
    ASSERT_TRUE(ps);
    // The root's 100 and the child's 500 both become 30.
    for (auto* p : ps->gameObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
        EXPECT_EQ(p->maxParticles, 30);
    // The size is assigned, not merely limited: the child's 3 and the root's 0.5 both rise to 10.
    for (auto* r : ps->gameObject()->GetComponentsInChildren<platform::ParticleSystemRenderer>(true))
        EXPECT_EQ(r->maxParticleSize, 10);
    EXPECT_TRUE(ps->isPlaying());
    SetDelta(0.1f);
    // 1 s has passed here and 3 s after the next 20 frames, which covers the child's 2 s cycle and
    // its 0.2 s particle lifetime.
    Frames(10);
    EXPECT_TRUE(pools.IsSpawned(ps->gameObject())) << "the child's two-second cycle is still running";
    Frames(20);
    EXPECT_FALSE(pools.IsSpawned(ps->gameObject()));
}

// Only the root is looked at to decide whether capping is needed. It already has 10 and 30, so the
// child keeps its 500 and 3.
TEST_F(Effects, ARootAlreadyAtTheCapsLeavesItsChildrenAlone) {
    platform::PoolManager::Get().RegisterTemplate("Capped", Effect(10, 30));
    platform::ParticleSystem* ps = Factory::Instance().ShowParticleOneShot("Capped", {}, {}, nullptr);
    ASSERT_TRUE(ps);
    auto* child = ps->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(child->GetComponent<platform::ParticleSystem>()->maxParticles, 500);
    EXPECT_EQ(child->GetComponent<platform::ParticleSystemRenderer>()->maxParticleSize, 3);
}

// Hiding stops emission at once but keeps the object spawned for the longest cycle among systems
// whose renderer is on. For "Aura" that is 2 s: still there after 1.5 s, gone after 2.5 s.
TEST_F(Effects, HidingALoopWaitsForTheLongestVisibleCycle) {
    auto& pools = platform::PoolManager::Get();
    pools.RegisterTemplate("Aura", Effect(0.5f, 100));
    pools.RegisterTemplate("DimAura", Effect(0.5f, 100, false));
    auto& factory = Factory::Instance();
    SetDelta(0.1f);

    platform::ParticleSystem* aura = factory.ShowParticleLoop("Aura", {}, {}, nullptr);
    ASSERT_TRUE(aura);
    EXPECT_TRUE(aura->isEmitting());
    factory.HideParticleLoop(aura, false);
    EXPECT_FALSE(aura->isEmitting());
    Frames(15);
    EXPECT_TRUE(pools.IsSpawned(aura->gameObject())) << "the child's cycle of 2 s is the longest";
    Frames(10);
    EXPECT_FALSE(pools.IsSpawned(aura->gameObject()));

    // With the child's renderer off only the root's 0.5 s counts; instant leaves at once.
    platform::ParticleSystem* dim = factory.ShowParticleLoop("DimAura", {}, {}, nullptr);
    factory.HideParticleLoop(dim, false);
    // 0.7 s is past the root's 0.5 s but well short of the hidden child's 2 s.
    Frames(7);
    EXPECT_FALSE(pools.IsSpawned(dim->gameObject()));
    platform::ParticleSystem* gone = factory.ShowParticleLoop("Aura", {}, {}, nullptr);
    factory.HideParticleLoop(gone, true);
    EXPECT_FALSE(pools.IsSpawned(gone->gameObject()));
    EXPECT_EQ(Errors(), 0);
}

}  // namespace
