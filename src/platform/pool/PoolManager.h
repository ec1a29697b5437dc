#pragma once
// Spawn pools by name and the templates they build from. Spawning reuses a parked instance of the
// template when one is free; despawning parks it again. Pools are made on first use.
//
//   PoolManager::Get().RegisterTemplate("Bullet", [](GameObject& go) { go.AddComponent<Bullet>(); });
//   GameObject* b = PoolManager::Get().Spawn("Fx", "Bullet", muzzle->position(), muzzle->rotation());
//   PoolManager::Get().Despawn(b, 2.0f);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/pool/IPoolHooks.h"
#include "platform/pool/SpawnPool.h"
#include "platform/pool/SpawnRef.h"

namespace platform {

// Builds a whole object (with its components and children) and returns it.
using PoolTemplate = std::function<GameObject*()>;
// Fills a fresh, still inactive object named after the template; preferred, since the components
// then wake up already in place.
using PoolFiller = std::function<void(GameObject&)>;

class PoolManager {
public:
    static PoolManager& Get();

    void RegisterTemplate(std::string name, PoolTemplate build);
    void RegisterTemplate(std::string name, PoolFiller fill);
    bool HasTemplate(std::string_view name) const;

    SpawnPool& GetPool(std::string_view name);  // made on first use
    SpawnPool& CreatePool(std::string_view name) { return GetPool(name); }
    SpawnPool* FindPool(std::string_view name);
    bool HasPool(std::string_view name) const;

    // Position and rotation are world values, set after reparenting; a null parent puts the object at
    // the root of the active scene. An unknown template logs an error and gives nullptr.
    GameObject* Spawn(std::string_view pool, std::string_view templateName, Vector3 position = {},
                      Quaternion rotation = Quaternion::identity(), Transform* parent = nullptr);
    template <class T>
    T* Spawn(std::string_view pool, std::string_view templateName, Vector3 position = {},
             Quaternion rotation = Quaternion::identity(), Transform* parent = nullptr) {
        GameObject* go = Spawn(pool, templateName, position, rotation, parent);
        return go ? go->GetComponent<T>() : nullptr;
    }

    // Spawns an effect, plays it with its children and despawns it by itself once no system in it
    // is alive. Null (with an error) when the template has no particle system on its root.
    ParticleSystem* SpawnParticle(std::string_view pool, std::string_view templateName, Vector3 position = {},
                                  Quaternion rotation = Quaternion::identity(), Transform* parent = nullptr);

    // Now, or after a delay in scaled seconds (a later call replaces an earlier delay). Pooled objects
    // spawned under this one are despawned first. Anything not spawned from a pool logs a warning and
    // is left alone (false).
    bool Despawn(GameObject* object, float delay = 0);
    bool Despawn(Component* component, float delay = 0);
    bool IsSpawned(const GameObject* object) const;
    int DespawnAll(std::string_view pool);
    // Despawns the pool-spawned objects among the descendants of a transform (not the transform itself),
    // leaving the others in place. Returns how many went.
    int DespawnChildren(Transform* parent);

    // The pool an object was made by, spawned or parked; null for other objects.
    SpawnPool* PoolOf(const GameObject* object);
    std::shared_ptr<const SpawnToken> TokenOf(const GameObject* object) const;

    void Reset();

private:
    friend class SpawnPool;
    struct Instance {
        Weak<GameObject> object;
        std::string templateName;
        SpawnPool* pool = nullptr;
        Vector3 templateScale = Vector3::one();
        std::shared_ptr<SpawnToken> token = std::make_shared<SpawnToken>();
        double despawnDue = -1;  // scaled time of a delayed despawn; -1 for none
        bool despawnWhenDead = false;  // a one-shot effect: back to the pool once it has played
    };
    struct Template {
        PoolTemplate build;
        PoolFiller fill;
    };
    struct Delayed {
        int id;
        std::uint32_t generation;
        double due;
    };

    PoolManager();
    Instance* Find(const GameObject* object);
    const Instance* Find(const GameObject* object) const;
    Instance* Build(SpawnPool& pool, const std::string& templateName);
    Instance* TakeFree(SpawnPool& pool, const std::string& templateName);
    void Park(SpawnPool& pool, GameObject* go);
    void DespawnNow(Instance& inst);
    void DespawnPooledDescendants(Transform* t, int& count);
    void RunDelayed();
    void CollectFinishedEffects();
    static void CallHooks(GameObject* go, bool spawned);
    Transform* SceneAnchor();

    std::unordered_map<std::string, Template> m_templates;
    std::vector<std::unique_ptr<SpawnPool>> m_pools;
    std::unordered_map<int, std::unique_ptr<Instance>> m_instances;  // by object instance id
    std::vector<Delayed> m_delayed;
    std::vector<Delayed> m_effects;  // one-shot effects watched until they have played (due unused)
    Weak<GameObject> m_anchor;  // a root in the active scene that moves reused objects there
    size_t m_pruneAt = 256;     // instance count at which records of destroyed objects are dropped
};

}  // namespace platform
