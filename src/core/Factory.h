#pragma once
// The one way scene objects are made and removed at run time: spawned from named templates of
// named pools and despawned back into them.
#include <string_view>

#include "core/Singleton.h"
#include "platform/engine/Math.h"

namespace platform {
class Transform;
}

class Factory : public Singleton<Factory> {
public:
    static constexpr const char* MainPool = "__MainPool__";
    static constexpr const char* AIPool = "__AIPool__";
    static constexpr const char* ParticlePool = "__ParticlePool__";
    static constexpr const char* LoopParticlePool = "__LoopParticlePool__";
    static constexpr const char* InGameEditorPool = "__InGameEditor__";

    // Positions and rotations are world values; a null parent puts the object at the scene root.
    platform::Transform* Create(std::string_view poolName, std::string_view name, platform::Vector3 pos,
                                platform::Quaternion rot, platform::Transform* parent);
    platform::Transform* Create(std::string_view name, platform::Vector3 pos, platform::Quaternion rot,
                                platform::Transform* parent);
    platform::Transform* Create(std::string_view name, platform::Transform* parent);
    platform::Transform* CreateEmpty(platform::Vector3 pos, platform::Quaternion rot,
                                     platform::Transform* parent);
    platform::Transform* CreateAI(std::string_view name, platform::Vector3 pos, platform::Quaternion rot,
                                  platform::Transform* parent);
    platform::Transform* CreateInGameEditor(std::string_view name, platform::Transform* parent);

    // Despawns now, or after delay seconds of game time when delay > 0.
    void Destroy(std::string_view poolName, platform::Transform* tran, float delay = 0);
    void Destroy(platform::Transform* tran, float delay = 0);
    void DestroyAI(platform::Transform* tran, float delay = 0);
    void DestroyInGameEditor(platform::Transform* tran, float delay = 0);
    // Every child, last first, so the indices stay valid while children leave.
    void DestroyChildren(platform::Transform* tran, float delay = 0);
    void DestroyChildrenInGameEditor(platform::Transform* tran, float delay = 0);

private:
    friend class Singleton<Factory>;
    Factory() = default;
    void DestroyChildrenIn(std::string_view poolName, platform::Transform* tran, float delay);
};
