#include "presentation/VFXManager.h"

#include <algorithm>

#include "core/Factory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"

LoopVFX* VFXManager::PlayVFXAtPosLoop(const std::string& id, platform::Vector3 pos) {
    if (id.empty()) return nullptr;
    PlayingLoopVFXs.push_back(std::make_unique<LoopVFX>(LoopVFX{id, pos}));
    PlayingLoopVFXs.back()->Effect = platform::Weak<platform::ParticleSystem>(SpawnRowLoop(id, pos, nullptr));
    return PlayingLoopVFXs.back().get();
}

void VFXManager::PlayVFXAtPosOneShot(const std::string& id, platform::Vector3 pos, platform::Quaternion rotation) {
    if (id.empty()) return;
    PlayedOneShotVFXs.push_back(LoopVFX{id, pos, rotation});
    PlayRowOneShot(id, pos, rotation);
}

LoopVFX* VFXManager::PlayVFXFollowTargetLoop(const std::string& id, platform::GameObject* target) {
    if (id.empty() || !target) return nullptr;
    platform::Vector3 pos = target->transform()->position();
    PlayingLoopVFXs.push_back(std::make_unique<LoopVFX>(LoopVFX{id, pos}));
    LoopVFX* effect = PlayingLoopVFXs.back().get();
    effect->FollowTarget = target;
    effect->Effect = platform::Weak<platform::ParticleSystem>(SpawnRowLoop(id, pos, target));
    return effect;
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
