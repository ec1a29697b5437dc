/*
 * Keeps a pool's holder object and free lists, while the instance records stay in PoolManager,
 * which does the actual spawning, building and parking.
 */
#include "platform/pool/SpawnPool.h"

#include "platform/pool/PoolManager.h"

namespace platform {

Transform* SpawnPool::holder() {
    if (!m_holder) {
        // Parked instances lived under the old holder and went with it.
        m_free.clear();
        GameObject* go = GameObject::Create("[Pool] " + m_name);
        // The parked instances are children of the holder, so they survive a scene load with it.
        go->SetDontDestroyOnLoad(true);
        m_holder = go;
    }
    return m_holder->transform();
}

GameObject* SpawnPool::Spawn(std::string_view templateName, Vector3 position, Quaternion rotation,
                             Transform* parent) {
    return PoolManager::Get().Spawn(m_name, templateName, position, rotation, parent);
}

int SpawnPool::DespawnAll() {
    return PoolManager::Get().DespawnAll(m_name);
}

// The count is a target, not an addition: with 3 free instances and a count of 5, two are built.
// An unknown template ends the loop at the first failed build.
void SpawnPool::Prewarm(std::string_view templateName, int count) {
    auto& pm = PoolManager::Get();
    std::string name(templateName);
    for (int i = FreeCount(name); i < count; ++i) {
        auto* inst = pm.Build(*this, name);
        if (!inst) return;
        pm.Park(*this, inst->object.Get());
    }
}

int SpawnPool::SpawnedCount() const {
    int n = 0;
    for (auto& [id, inst] : PoolManager::Get().m_instances)
        if (inst->pool == this && inst->token->spawned && inst->object) ++n;
    return n;
}

// The list can still hold ids of destroyed objects, so each one is checked against its record.
int SpawnPool::FreeCount(std::string_view templateName) const {
    auto it = m_free.find(std::string(templateName));
    if (it == m_free.end()) return 0;
    auto& pm = PoolManager::Get();
    int n = 0;
    for (int id : it->second) {
        auto inst = pm.m_instances.find(id);
        if (inst != pm.m_instances.end() && inst->second->object) ++n;
    }
    return n;
}

}  // namespace platform
