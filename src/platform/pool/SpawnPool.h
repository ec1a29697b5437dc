#pragma once
// One named pool: the despawned instances of each template, parked inactive under the pool's holder
// object, which survives scene loads.
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

namespace platform {

class SpawnPool {
public:
    explicit SpawnPool(std::string name) : m_name(std::move(name)) {}

    const std::string& name() const { return m_name; }
    // The object despawned instances wait under; made again if it was destroyed.
    Transform* holder();

    GameObject* Spawn(std::string_view templateName, Vector3 position = {},
                      Quaternion rotation = Quaternion::identity(), Transform* parent = nullptr);
    int DespawnAll();
    // Builds instances ahead of time so the first spawns reuse instead of building.
    void Prewarm(std::string_view templateName, int count);

    int SpawnedCount() const;
    int FreeCount(std::string_view templateName) const;

private:
    friend class PoolManager;
    std::string m_name;
    Weak<GameObject> m_holder;
    // Instance ids of the despawned instances, per template, most recently parked last.
    std::unordered_map<std::string, std::vector<int>> m_free;
};

}  // namespace platform
