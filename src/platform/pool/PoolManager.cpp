/*
 * Hands out pooled game objects and takes them back. Spawn reuses a parked instance or builds one,
 * places and activates it and calls its hooks; DespawnNow reverses this and parks the object under
 * its pool's holder. Records are keyed by object id, and their shared token holds a spawned flag
 * and a generation raised on each spawn. Delayed despawns and effects wait in lists checked from a
 * frame hook, where a changed generation marks an entry as stale. Hooks may call back into the
 * manager, so loops that run them work on copied or moved-out lists.
 */
#include "platform/pool/PoolManager.h"

#include <algorithm>

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace platform {

// A free function, so SpawnRef.h can ask for a token without including PoolManager.h, which itself
// includes SpawnRef.h.
std::shared_ptr<const SpawnToken> SpawnTokenOf(const GameObject* object) {
    return PoolManager::Get().TokenOf(object);
}

PoolManager& PoolManager::Get() {
    static PoolManager m;
    return m;
}

PoolManager::PoolManager() {
    // Delays run first; an effect they despawn is then no longer marked spawned, and the effect
    // pass just drops its entry.
    Engine::Get().AddFrameHook(FramePhase::AfterRoutines, [this] {
        RunDelayed();
        CollectFinishedEffects();
    });
    Engine::Get().AddResetHook([this] { Reset(); });
}

// Pools are destroyed here, so a SpawnPool pointer or reference obtained earlier must not be used
// afterwards. Tokens live on for as long as a SpawnRef shares them.
void PoolManager::Reset() {
    // The engine has destroyed every object already; only the bookkeeping is left.
    m_templates.clear();
    m_pools.clear();
    m_instances.clear();
    m_delayed.clear();
    m_effects.clear();
    m_anchor.Reset();
    m_pruneAt = 256;
}

void PoolManager::RegisterTemplate(std::string name, PoolTemplate build) {
    // Registering a name again replaces its template for later builds; instances already parked
    // under that name are still reused.
    m_templates[std::move(name)] = Template{std::move(build), nullptr};
}

void PoolManager::RegisterTemplate(std::string name, PoolFiller fill) {
    m_templates[std::move(name)] = Template{nullptr, std::move(fill)};
}

bool PoolManager::HasTemplate(std::string_view name) const {
    return m_templates.count(std::string(name)) > 0;
}

SpawnPool& PoolManager::GetPool(std::string_view name) {
    if (auto* p = FindPool(name)) return *p;
    // Pools are held by pointer so that their addresses stay put when the vector grows: instance
    // records and callers keep pointers to them.
    m_pools.push_back(std::make_unique<SpawnPool>(std::string(name)));
    return *m_pools.back();
}

SpawnPool* PoolManager::FindPool(std::string_view name) {
    for (auto& p : m_pools)
        if (p->name() == name) return p.get();
    return nullptr;
}

bool PoolManager::HasPool(std::string_view name) const {
    return std::any_of(m_pools.begin(), m_pools.end(), [&](auto& p) { return p->name() == name; });
}

PoolManager::Instance* PoolManager::Find(const GameObject* object) {
    if (!IsAlive(object)) return nullptr;
    auto it = m_instances.find(object->GetInstanceID());
    if (it == m_instances.end()) return nullptr;
    // A record whose object is gone is erased on the way; the const overload can only answer null.
    if (!it->second->object) {
        m_instances.erase(it);
        return nullptr;
    }
    return it->second.get();
}

const PoolManager::Instance* PoolManager::Find(const GameObject* object) const {
    if (!IsAlive(object)) return nullptr;
    auto it = m_instances.find(object->GetInstanceID());
    return (it == m_instances.end() || !it->second->object) ? nullptr : it->second.get();
}

PoolManager::Instance* PoolManager::Build(SpawnPool& pool, const std::string& templateName) {
    auto t = m_templates.find(templateName);
    if (t == m_templates.end()) {
        Log::Error("Can't spawn '" + templateName + "' in pool '" + pool.name() + "': no such template");
        return nullptr;
    }
    GameObject* go = nullptr;
    // RegisterTemplate sets one of the two functions and leaves the other empty, which decides the
    // branch here.
    if (t->second.fill) {
        // Inactive while filled, so the components wake up once placed.
        go = GameObject::Create(templateName);
        go->SetActive(false);
        t->second.fill(*go);
    } else if (t->second.build) {
        go = t->second.build();
        if (!IsAlive(go)) {
            Log::Error("Template '" + templateName + "' built no object");
            return nullptr;
        }
        go->SetActive(false);
    }
    if (!go) return nullptr;
    auto inst = std::make_unique<Instance>();
    inst->object = go;
    inst->templateName = templateName;
    inst->pool = &pool;
    // Remembered from the fresh object, so Spawn can undo any scaling done during an earlier use.
    inst->templateScale = go->transform()->localScale();
    Instance* raw = inst.get();
    // The map owns the record through a pointer, so raw stays valid when later inserts rehash the
    // map.
    m_instances[go->GetInstanceID()] = std::move(inst);
    if (m_instances.size() >= m_pruneAt) {
        // Objects destroyed with their scene leave records behind; drop them now and then.
        std::erase_if(m_instances, [](const auto& e) { return !e.second->object; });
        // The limit follows the number of survivors, so the full sweep stays rare: if 200 of 256
        // records survive, the next sweep comes at 656.
        m_pruneAt = 2 * m_instances.size() + 256;
    }
    return raw;
}

// Takes the most recently parked id first. Ids without a record or a living object are discarded
// along the way, so null means the list is used up and the caller has to build.
PoolManager::Instance* PoolManager::TakeFree(SpawnPool& pool, const std::string& templateName) {
    pool.holder();  // drops the free lists if the holder (and its instances) went
    auto it = pool.m_free.find(templateName);
    if (it == pool.m_free.end()) return nullptr;
    auto& ids = it->second;
    while (!ids.empty()) {
        int id = ids.back();
        ids.pop_back();
        auto found = m_instances.find(id);
        if (found == m_instances.end()) continue;
        Instance* inst = found->second.get();
        if (!inst->object) {
            m_instances.erase(found);
            continue;
        }
        if (!inst->token->spawned) return inst;
    }
    return nullptr;
}

Transform* PoolManager::SceneAnchor() {
    Scene* active = SceneManager::Get().GetActiveScene();
    // A new anchor is needed when the old one was destroyed with its scene or when another scene
    // has become active.
    if (!m_anchor || m_anchor->scene() != active) {
        GameObject* go = GameObject::Create("[Pool scene anchor]");
        go->SetActive(false);
        m_anchor = go;
    }
    return m_anchor->transform();
}

GameObject* PoolManager::Spawn(std::string_view poolName, std::string_view templateName, Vector3 position,
                               Quaternion rotation, Transform* parent) {
    SpawnPool& pool = GetPool(poolName);
    std::string name(templateName);
    if (!HasTemplate(name)) {
        Log::Error("Can't spawn '" + name + "' in pool '" + pool.name() + "': no such template");
        return nullptr;
    }
    if (parent && !IsAlive(parent)) {
        Log::Error("Can't spawn '" + name + "' under a destroyed parent");
        return nullptr;
    }
    // The instance is still inactive from here until SetActive below, so parent, position,
    // rotation and scale are in place before it is activated.
    Instance* inst = TakeFree(pool, name);
    bool reused = inst != nullptr;
    if (!inst) inst = Build(pool, name);
    if (!inst) return nullptr;
    GameObject* go = inst->object.Get();
    Transform* t = go->transform();
    if (parent) {
        t->SetParent(parent, false);
    } else if (reused) {
        // Passing through a root of the active scene makes the object belong to that scene.
        t->SetParent(SceneAnchor(), false);
        t->SetParent(nullptr, false);
    }
    t->SetPosition(position);
    t->SetRotation(rotation);
    t->SetLocalScale(inst->templateScale);
    // Raising the generation empties SpawnRefs to earlier spawns and makes their queued entries
    // stale: a reference taken at generation 1 stays empty once this is 2. Both token fields are
    // set before activation, so code run by it or by the hooks sees the object as spawned.
    inst->token->generation++;
    inst->token->spawned = true;
    inst->despawnDue = -1;
    inst->despawnWhenDead = false;
    go->SetActive(true);
    CallHooks(go, true);
    // The weak pointer is read again because a hook may have destroyed the object.
    return inst->object.Get();
}

void PoolManager::CallHooks(GameObject* go, bool spawned) {
    if (!IsAlive(go)) return;
    for (Component* c : go->GetComponentsInChildren<Component>(true)) {
        auto* hooks = dynamic_cast<IPoolHooks*>(c);
        // An earlier hook in this loop may have destroyed the component.
        if (!hooks || !IsAlive(c)) continue;
        if (spawned)
            hooks->OnSpawned();
        else
            hooks->OnDespawned();
    }
}

// The object must have a record in m_instances, because the lookup below uses it unchecked.
// holder() has to run before the id is added: if it makes a new holder it clears the free lists,
// and the id would be lost.
void PoolManager::Park(SpawnPool& pool, GameObject* go) {
    go->SetActive(false);
    go->transform()->SetParent(pool.holder(), false);
    pool.m_free[m_instances[go->GetInstanceID()]->templateName].push_back(go->GetInstanceID());
}

// Counts the topmost pooled objects only. If A is spawned under t and B under A, DespawnNow takes
// B along uncounted and count goes up by 1. Children that are not spawned from a pool stay, but
// are searched further down.
void PoolManager::DespawnPooledDescendants(Transform* t, int& count) {
    // Copy: despawning reparents children away.
    std::vector<Transform*> children = t->children();
    for (Transform* child : children) {
        if (!IsAlive(child)) continue;
        Instance* inst = Find(child->gameObject());
        if (inst && inst->token->spawned) {
            DespawnNow(*inst);
            ++count;
        } else {
            DespawnPooledDescendants(child, count);
        }
    }
}

void PoolManager::DespawnNow(Instance& inst) {
    GameObject* go = inst.object.Get();
    if (!go || !inst.token->spawned) return;
    int ignored = 0;
    // Pooled children return to their own pools before this object is parked; otherwise they would
    // be parked inside it while still marked spawned.
    DespawnPooledDescendants(go->transform(), ignored);
    // Marked first so a hook asking IsSpawned, or a SpawnRef, already sees it gone.
    inst.token->spawned = false;
    inst.despawnDue = -1;
    CallHooks(go, false);
    // A hook may have destroyed the object, which leaves nothing to park.
    if (!IsAlive(go)) return;
    Park(*inst.pool, go);
}

bool PoolManager::Despawn(GameObject* object, float delay) {
    Instance* inst = Find(object);
    if (!inst || !inst->token->spawned) {
        Log::Warning("Despawn of '" + (IsAlive(object) ? object->name() : std::string("null")) +
                     "' ignored: it was not spawned from a pool");
        return false;
    }
    if (delay > 0) {
        // The due time is kept in both the record and the queue entry, and RunDelayed acts only
        // when they agree. A delay of 2 asked for at time 10 is due at 12; asking for 3 at time 11
        // sets the record to 14, and the entry for 12 is dropped.
        inst->despawnDue = Time::timeAsDouble() + delay;
        m_delayed.push_back({object->GetInstanceID(), inst->token->generation, inst->despawnDue});
        return true;
    }
    DespawnNow(*inst);
    return true;
}

ParticleSystem* PoolManager::SpawnParticle(std::string_view poolName, std::string_view templateName,
                                           Vector3 position, Quaternion rotation, Transform* parent) {
    GameObject* go = Spawn(poolName, templateName, position, rotation, parent);
    if (!go) return nullptr;
    auto* ps = go->GetComponent<ParticleSystem>();
    if (!ps) {
        Log::Error("particle template '" + std::string(templateName) + "' has no particle system");
        Despawn(go);
        return nullptr;
    }
    ps->Play(true);
    Instance* inst = Find(go);
    // Set after Spawn, which clears this flag on each use.
    inst->despawnWhenDead = true;
    m_effects.push_back({go->GetInstanceID(), inst->token->generation, 0});
    return ps;
}

void PoolManager::CollectFinishedEffects() {
    if (m_effects.empty()) return;
    // Despawning runs hooks, and these may spawn new effects. Moving the list out keeps the loop's
    // iterators valid, and the additions are merged at the end.
    auto watched = std::move(m_effects);
    m_effects.clear();
    std::vector<Delayed> keep;
    for (const Delayed& e : watched) {
        auto it = m_instances.find(e.id);
        if (it == m_instances.end()) continue;
        Instance& inst = *it->second;
        // Despawned by hand, or spawned again since: no longer ours to collect.
        if (!inst.object || !inst.token->spawned || inst.token->generation != e.generation ||
            !inst.despawnWhenDead)
            continue;
        // An effect that has lost its particle system counts as finished and is despawned too.
        auto* ps = inst.object->GetComponent<ParticleSystem>();
        if (ps && ps->IsAlive(true))
            keep.push_back(e);
        else
            DespawnNow(inst);
    }
    keep.insert(keep.end(), m_effects.begin(), m_effects.end());
    m_effects = std::move(keep);
}

// A null or destroyed component becomes a null object, which gives the warning and false.
bool PoolManager::Despawn(Component* component, float delay) {
    return Despawn(IsAlive(component) ? component->gameObject() : nullptr, delay);
}

void PoolManager::RunDelayed() {
    if (m_delayed.empty()) return;
    // The small tolerance keeps rounding in the time sum from putting off a despawn by a frame.
    const double now = Time::timeAsDouble() + 1e-7;
    // Hooks may despawn more with delays; those join the list for a later pass.
    auto pending = std::move(m_delayed);
    m_delayed.clear();
    std::vector<Delayed> keep;
    for (const Delayed& d : pending) {
        auto it = m_instances.find(d.id);
        if (it == m_instances.end()) continue;
        // Comparing the due times exactly is fine here, since both are copies of one computed
        // value.
        Instance& inst = *it->second;
        // A respawn or a newer delay makes this entry stale.
        if (!inst.object || !inst.token->spawned || inst.token->generation != d.generation ||
            inst.despawnDue != d.due)
            continue;
        if (now >= d.due)
            DespawnNow(inst);
        else
            keep.push_back(d);
    }
    keep.insert(keep.end(), m_delayed.begin(), m_delayed.end());
    m_delayed = std::move(keep);
}

bool PoolManager::IsSpawned(const GameObject* object) const {
    const Instance* inst = Find(object);
    return inst && inst->token->spawned;
}

int PoolManager::DespawnAll(std::string_view poolName) {
    SpawnPool* pool = FindPool(poolName);
    if (!pool) return 0;
    // Ids are collected first because hooks can add or remove records, which could invalidate an
    // iterator over the map.
    std::vector<int> ids;
    for (auto& [id, inst] : m_instances)
        if (inst->pool == pool && inst->token->spawned && inst->object) ids.push_back(id);
    int count = 0;
    for (int id : ids) {
        auto it = m_instances.find(id);
        // An earlier despawn may have taken this one along as a pooled child.
        if (it == m_instances.end() || !it->second->token->spawned) continue;
        DespawnNow(*it->second);
        ++count;
    }
    return count;
}

int PoolManager::DespawnChildren(Transform* parent) {
    if (!IsAlive(parent)) return 0;
    int count = 0;
    DespawnPooledDescendants(parent, count);
    return count;
}

SpawnPool* PoolManager::PoolOf(const GameObject* object) {
    Instance* inst = Find(object);
    return inst ? inst->pool : nullptr;
}

// Parked objects have a token too, so a caller must still check its spawned flag.
std::shared_ptr<const SpawnToken> PoolManager::TokenOf(const GameObject* object) const {
    const Instance* inst = Find(object);
    return inst ? inst->token : nullptr;
}

}  // namespace platform
