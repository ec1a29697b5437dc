/*
 * Checks the life of pooled objects: spawning, reuse, delayed and nested despawning, and what a
 * scene load does to them. The fixture registers two templates, and tests spawn from named pools
 * that keep their own free instances. Probe components write their hooks to a shared log together
 * with the activity and position they see at that moment, so the log shows order as well as state.
 * Tests clear that log between steps when they want to look at one step alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "support/WorldFixture.h"

using namespace platform;

namespace {
std::vector<std::string> g_log;

// Records its lifecycle and pool hooks with what it could see at the time.
class Probe : public Component, public IPoolHooks {
public:
    // The count belongs to the component and is not reset by a despawn, so a value of 2 proves
    // that the same instance was used twice.
    int spawns = 0;
    void OnSpawned() override {
        ++spawns;
        g_log.push_back(Describe("spawned"));
    }
    void OnDespawned() override { g_log.push_back(Describe("despawned")); }

protected:
    void OnEnable() override { g_log.push_back(Describe("enable")); }
    void OnDisable() override { g_log.push_back(Describe("disable")); }

private:
    // Activity is read through the hierarchy, so a child reports inactive once its parent is
    // switched off. The position is cut to a whole number, which is why the tests place probes at
    // whole x values.
    std::string Describe(const char* what) const {
        Vector3 p = transform()->position();
        return std::string(what) + (gameObject()->activeInHierarchy() ? " active" : " inactive") +
               " x=" + std::to_string(static_cast<int>(p.x));
    }
};

class Pools : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        g_log.clear();
        // Templates come in two forms: this one fills an object it is handed, while "Plain" below
        // makes and returns its own. The child carries a Probe too, so a spawn logs two lines for
        // each hook.
        pools().RegisterTemplate("Probe", [](GameObject& go) {
            go.AddComponent<Probe>();
            auto* child = GameObject::Create("Child", go.transform());
            child->AddComponent<Probe>();
        });
        pools().RegisterTemplate("Plain", [] { return GameObject::Create("Plain"); });
    }
    static PoolManager& pools() { return PoolManager::Get(); }
};

TEST_F(Pools, SpawnHookComesAfterPlacingAndActivationDespawnHookBeforeDeactivation) {
    GameObject* go = pools().Spawn("Fx", "Probe", {5, 0, 0});
    ASSERT_NE(go, nullptr);
    // The object and its child both wake up in place, then hear they were spawned.
    EXPECT_EQ(g_log, (std::vector<std::string>{"enable active x=5", "enable active x=5", "spawned active x=5",
                                               "spawned active x=5"}));
    g_log.clear();
    pools().Despawn(go);
    // The despawn hooks still see an active object. By the time of the disable hooks it is
    // inactive, yet still reads x = 5.
    EXPECT_EQ(g_log, (std::vector<std::string>{"despawned active x=5", "despawned active x=5",
                                               "disable inactive x=5", "disable inactive x=5"}));
    EXPECT_FALSE(go->activeSelf());
    EXPECT_EQ(go->transform()->parent(), pools().GetPool("Fx").holder());
}

TEST_F(Pools, ADespawnedInstanceIsReusedAndPlacedAfresh) {
    auto* parent = GameObject::Create("Parent")->transform();
    GameObject* first = pools().Spawn("Fx", "Probe", {1, 0, 0});
    // A change made by the user of the instance, which must not leak into the next spawn.
    first->transform()->SetLocalScale({3, 3, 3});
    pools().Despawn(first);
    EXPECT_EQ(pools().GetPool("Fx").FreeCount("Probe"), 1);

    GameObject* again = pools().Spawn("Fx", "Probe", {2, 0, 0}, Quaternion::Euler(0, 90, 0), parent);
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->transform()->parent(), parent);
    EXPECT_EQ(again->transform()->position(), (Vector3{2, 0, 0}));
    EXPECT_NEAR(again->transform()->eulerAngles().y, 90, 0.01f);
    EXPECT_EQ(again->transform()->localScale(), Vector3::one());  // back to the template's scale
    EXPECT_TRUE(again->activeInHierarchy());
    EXPECT_EQ(again->GetComponent<Probe>()->spawns, 2);

    GameObject* second = pools().Spawn("Fx", "Probe");  // none free: a new one
    EXPECT_NE(second, first);
    pools().GetPool("Fx").Prewarm("Probe", 2);
    // Prewarming adds two free instances and leaves the spawned count at 2, for first and second.
    EXPECT_EQ(pools().GetPool("Fx").FreeCount("Probe"), 2);
    EXPECT_EQ(pools().GetPool("Fx").SpawnedCount(), 2);
    // This takes a prewarmed instance and hands it back, so the spawned count ends where it was.
    pools().Despawn(pools().Spawn("Fx", "Probe"));
    EXPECT_NE(second, first);
    EXPECT_EQ(pools().GetPool("Fx").SpawnedCount(), 2);
    // Another pool keeps its own instances of the same template.
    pools().Despawn(second);
    // The instance just despawned is free in "Fx", but "Other" must not take it.
    EXPECT_NE(pools().Spawn("Other", "Probe"), second);
}

TEST_F(Pools, SpawnRefEmptiesOnDespawnAndStaysEmptyWhenTheObjectComesBack) {
    GameObject* go = pools().Spawn("Fx", "Probe");
    SpawnRef<GameObject> ref(go);
    SpawnRef<Probe> probe(go->GetComponent<Probe>());
    EXPECT_EQ(ref.Get(), go);
    EXPECT_TRUE(probe);
    pools().Despawn(go);
    EXPECT_FALSE(ref);
    EXPECT_FALSE(probe);
    GameObject* again = pools().Spawn("Fx", "Probe");
    ASSERT_EQ(again, go);
    // The pointer is the same as before, but the reference belongs to the earlier spawn. Taking a
    // new reference from the object works again.
    EXPECT_FALSE(ref);
    EXPECT_EQ(SpawnRef<GameObject>(again).Get(), again);
    // Objects no pool made give empty references.
    EXPECT_FALSE(SpawnRef<GameObject>(GameObject::Create("loose")));
}

TEST_F(Pools, DelayedDespawnWaitsScaledSecondsAndARespawnCancelsIt) {
    SetDelta(0.25f);
    GameObject* go = pools().Spawn("Fx", "Probe");
    pools().Despawn(go, 1.0f);
    // Three frames of 0.25 make 0.75, short of the delay; the fourth reaches exactly 1.0.
    Frames(3);
    EXPECT_TRUE(pools().IsSpawned(go));
    Frame();
    EXPECT_FALSE(pools().IsSpawned(go));

    // The result need not be kept: go is the one free instance, so it is what comes back.
    pools().Spawn("Fx", "Probe");
    pools().Despawn(go, 0.5f);
    pools().Despawn(go);
    ASSERT_EQ(pools().Spawn("Fx", "Probe"), go);  // the pending delay belonged to the last spawn
    // Four frames make a full second, well past the cancelled delay of 0.5.
    Frames(4);
    EXPECT_TRUE(pools().IsSpawned(go));
}

TEST_F(Pools, DespawningWhatNoPoolSpawnedWarnsAndLeavesItAlone) {
    GameObject* loose = GameObject::Create("loose");
    EXPECT_FALSE(pools().Despawn(loose));
    EXPECT_EQ(Log::Count(LogType::Warning), 1);
    EXPECT_TRUE(loose->activeSelf());
    EXPECT_EQ(loose->transform()->parent(), nullptr);

    GameObject* go = pools().Spawn("Fx", "Plain");
    pools().Despawn(go);
    EXPECT_FALSE(pools().Despawn(go));  // twice
    // The count is cumulative: one warning for the loose object and one for the second despawn.
    EXPECT_EQ(Log::Count(LogType::Warning), 2);
    EXPECT_FALSE(pools().IsSpawned(loose));
}

TEST_F(Pools, UnknownTemplatesAreAnErrorAndSpawnNothing) {
    EXPECT_EQ(pools().Spawn("Fx", "Nope"), nullptr);
    EXPECT_EQ(Errors(), 1);
    EXPECT_TRUE(pools().HasPool("Fx"));  // made on first use all the same
}

TEST_F(Pools, DespawnChildrenTakesOnlyThePooledOnesAndDespawningAParentTakesItsPooledChildren) {
    auto* board = GameObject::Create("Board")->transform();
    auto* plain = GameObject::Create("Plain", board);
    auto* a = pools().Spawn("Fx", "Probe", {}, Quaternion::identity(), board);
    // This one sits a level deeper, inside an object no pool made, so the search has to go below
    // the direct children.
    auto* b = pools().Spawn("Fx", "Plain", {}, Quaternion::identity(), plain->transform());
    EXPECT_EQ(pools().DespawnChildren(board), 2);
    EXPECT_FALSE(pools().IsSpawned(a));
    EXPECT_FALSE(pools().IsSpawned(b));
    EXPECT_EQ(plain->transform()->parent(), board);
    EXPECT_EQ(board->childCount(), 1);

    auto* outer = pools().Spawn("Fx", "Plain");
    auto* inner = pools().Spawn("Fx", "Probe", {}, Quaternion::identity(), outer->transform());
    pools().Despawn(outer);
    EXPECT_FALSE(pools().IsSpawned(inner));
    EXPECT_EQ(inner->transform()->parent(), pools().GetPool("Fx").holder());  // not parked inside outer
    // Zero shows that despawning the outer object had already released the inner one.
    EXPECT_EQ(pools().DespawnAll("Fx"), 0);
}

TEST_F(Pools, DespawnAllParksEveryInstanceOfThePool) {
    for (int i = 0; i < 3; ++i) pools().Spawn("Fx", "Probe");
    // An instance in a second pool shows that DespawnAll keeps to the pool it is given.
    GameObject* elsewhere = pools().Spawn("Ui", "Plain");
    EXPECT_EQ(pools().DespawnAll("Fx"), 3);
    EXPECT_EQ(pools().GetPool("Fx").FreeCount("Probe"), 3);
    EXPECT_TRUE(pools().IsSpawned(elsewhere));
}

TEST_F(Pools, HoldersAndParkedInstancesSurviveSceneLoadsWhileSpawnedOnesGoWithTheScene) {
    SceneManager::Get().Register("Battle", [] {});
    GameObject* parked = pools().Spawn("Fx", "Probe");
    GameObject* live = pools().Spawn("Fx", "Probe");
    pools().Despawn(parked);
    Transform* holder = pools().GetPool("Fx").holder();
    // The weak reference can still be tested after the scene load has destroyed the object.
    Weak<GameObject> liveRef(live);
    SceneManager::Get().LoadScene("Battle");
    Frame();
    EXPECT_FALSE(holder->IsDestroyed());
    EXPECT_FALSE(liveRef);
    EXPECT_EQ(pools().Spawn("Fx", "Probe"), parked);
    // The reused object now belongs to the new scene and goes with the next load.
    Weak<GameObject> reused(parked);
    EXPECT_EQ(parked->scene(), SceneManager::Get().GetActiveScene());
    SceneManager::Get().LoadScene("Battle");
    Frame();
    EXPECT_FALSE(reused);
    EXPECT_EQ(Errors(), 0);
}
}  // namespace
