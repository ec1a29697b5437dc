#include "presentation/VFXManager.h"

#include <algorithm>

#include "core/Factory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"

LoopVFX* VFXManager::AddLoop(const std::string& id, platform::Vector3 pos, platform::GameObject* target,
                             platform::Transform* parent, bool isInWorld) {
    // The record stands for the loop even where no template shows it: the caller's slot is the state.
    PlayingLoopVFXs.push_back(std::make_unique<LoopVFX>(LoopVFX{id, pos}));
    LoopVFX* effect = PlayingLoopVFXs.back().get();
    effect->FollowTarget = target;
    effect->Effect = platform::Weak<platform::ParticleSystem>(SpawnRowLoop(id, pos, target, parent, isInWorld));
    return effect;
}

LoopVFX* VFXManager::PlayVFXAtPosLoop(const std::string& id, platform::Vector3 pos) {
    if (id.empty()) return nullptr;
    return AddLoop(id, pos, nullptr, nullptr, true);
}

void VFXManager::PlayVFXAtPosOneShot(const std::string& id, platform::Vector3 pos, platform::Quaternion rotation) {
    if (id.empty()) return;
    PlayedOneShotVFXs.push_back(LoopVFX{id, pos, rotation});
    PlayRowOneShot(id, pos, rotation);
}

LoopVFX* VFXManager::PlayVFXFollowTargetLoop(const std::string& id, platform::GameObject* target) {
    if (id.empty() || !target) return nullptr;
    return AddLoop(id, target->transform()->position(), target, nullptr, true);
}

void VFXManager::RemoveLoopVFX(LoopVFX* effect, bool isInstantly) {
    auto it = std::find_if(PlayingLoopVFXs.begin(), PlayingLoopVFXs.end(),
                           [effect](const auto& playing) { return playing.get() == effect; });
    if (it == PlayingLoopVFXs.end()) return;
    Factory::Instance().HideParticleLoop((*it)->Effect.Get(), isInstantly);
    RemovedLoopVFXs.push_back({(*it)->ID, isInstantly});
    PlayingLoopVFXs.erase(it);
}


CameraFilterVFX* VFXManager::AddCameraFilterVFX(ECameraFilter filter, std::vector<std::any>) {
    CameraFilterRequests.push_back(std::string("Add ") + ToString(filter));
    return nullptr;
}

void VFXManager::RemoveCameraFilterVFX(ECameraFilter filter) {
    CameraFilterRequests.push_back(std::string("Remove ") + ToString(filter));
}

void VFXManager::ClearAllCameraFilterVFX() {
    CameraFilterRequests.push_back("ClearAll");
}
