#include <gtest/gtest.h>

#include "core/BaseGO.h"
#include "core/Factory.h"
#include "core/Singleton.h"
#include "core/SingletonMono.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "support/WorldFixture.h"

namespace {

int g_constructed = 0;
class Counted : public Singleton<Counted> {
public:
    int value = 0;

private:
    friend class Singleton<Counted>;
    Counted() { ++g_constructed; }
};

class SceneOne : public SingletonMono<SceneOne> {};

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
    platform::ResetWorld();
    EXPECT_FALSE(Counted::HasInstance());
    EXPECT_EQ(Counted::Instance().value, 0);
    EXPECT_EQ(g_constructed, 2);
}

TEST_F(Singletons, TheFirstSceneComponentRegistersAndADestroyedOneCountsAsNone) {
    EXPECT_EQ(SceneOne::Instance(), nullptr);
    auto* first = platform::GameObject::Create("First")->AddComponent<SceneOne>();
    auto* second = platform::GameObject::Create("Second")->AddComponent<SceneOne>();
    EXPECT_EQ(SceneOne::Instance(), first);
    EXPECT_TRUE(second->gameObject()->dontDestroyOnLoad()) << "every one is kept across scenes";
    Frame();
    EXPECT_FALSE(second->IsDestroyed());

    platform::DestroyImmediate(first->gameObject());
    EXPECT_EQ(SceneOne::Instance(), nullptr);
    auto* third = platform::GameObject::Create("Third")->AddComponent<SceneOne>();
    EXPECT_EQ(SceneOne::Instance(), third);

    auto* go = platform::GameObject::Create("Local");
    go->SetActive(false);
    go->AddComponent<SceneOne>()->DontDestroyCrossScenes = false;
    go->SetActive(true);
    EXPECT_FALSE(go->dontDestroyOnLoad());
}

class Pools : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        platform::PoolManager::Get().RegisterTemplate(
            "Pooled", platform::PoolFiller([](platform::GameObject& go) { go.AddComponent<Pooled>(); }));
        platform::PoolManager::Get().RegisterTemplate("EmptyObject",
                                                      platform::PoolFiller([](platform::GameObject&) {}));
    }
};

TEST_F(Pools, AHandleOfOneLifeNeverReachesTheNext) {
    auto& factory = Factory::Instance();
    platform::Transform* t = factory.Create("Pooled", nullptr);
    ASSERT_TRUE(t);
    auto* obj = t->gameObject()->GetComponent<Pooled>();
    auto handle = obj->Pointer;
    ASSERT_TRUE(handle);
    EXPECT_EQ(handle->Target, obj);

    factory.Destroy(t, 0);
    EXPECT_EQ(handle->Target, nullptr);
    EXPECT_EQ(obj->Pointer, nullptr);
    EXPECT_EQ(obj->destroyHooks, 1) << "a despawn runs the destroy hook";

    platform::Transform* again =
        factory.Create("Pooled", {1, 2, 3}, platform::Quaternion::identity(), nullptr);
    ASSERT_EQ(again, t) << "the pool reuses the object";
    EXPECT_EQ(again->position(), platform::Vector3(1, 2, 3));
    EXPECT_EQ(handle->Target, nullptr);
    ASSERT_TRUE(obj->Pointer);
    EXPECT_NE(obj->Pointer, handle);
    EXPECT_FLOAT_EQ(obj->TimeScale(), 1.0f);
}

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

TEST_F(Pools, DestroyingANeverSpawnedObjectLeavesItsPointerNone) {
    auto* obj = platform::GameObject::Create("Loose")->AddComponent<Pooled>();
    EXPECT_EQ(obj->Pointer, nullptr);
    platform::DestroyImmediate(obj->gameObject());
}

}  // namespace
