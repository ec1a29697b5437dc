#pragma once
// The one way scene objects are made and removed at run time: spawned from named templates of
// named pools and despawned back into them.
#include <string_view>

#include "core/Singleton.h"
#include "platform/engine/Math.h"

namespace platform {
class Transform;
class ParticleSystem;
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

    // Effects. Every effect is capped to particles of size 10 and 30 particles per system; the
    // check on the root alone leaves effects that are already capped untouched.
    // A one-shot effect goes back to its pool by itself once it has played.
    platform::ParticleSystem* ShowParticleOneShot(std::string_view name, platform::Vector3 pos,
                                                  platform::Quaternion rot, platform::Transform* parent);
    platform::ParticleSystem* ShowParticleLoop(std::string_view name, platform::Vector3 pos,
                                               platform::Quaternion rot, platform::Transform* parent);
    // Stops emitting; the effect leaves once its longest visible cycle is over (at once when instant).
    void HideParticleLoop(platform::ParticleSystem* particle, bool isInstantly);

    static constexpr float MaxParticleSize = 10;
    static constexpr int MaxParticleCount = 30;

private:
    friend class Singleton<Factory>;
    Factory() = default;
    void DestroyChildrenIn(std::string_view poolName, platform::Transform* tran, float delay);
};
