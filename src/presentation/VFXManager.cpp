#include "presentation/VFXManager.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

LoopVFX* VFXManager::PlayVFXAtPosLoop(const std::string& id, platform::Vector3 pos) {
    if (id.empty()) return nullptr;
    PlayingLoopVFXs.push_back(std::make_unique<LoopVFX>(LoopVFX{id, pos}));
    return PlayingLoopVFXs.back().get();
}

LoopVFX* VFXManager::PlayVFXFollowTargetLoop(const std::string& id, const platform::GameObject* target) {
    return PlayVFXAtPosLoop(id, target ? target->transform()->position() : platform::Vector3{});
}

void VFXManager::PlayVFXAtPosOneShot(const std::string& id, platform::Vector3 pos) {
    if (!id.empty()) PlayedOneShotVFXs.push_back(LoopVFX{id, pos});
}

void VFXManager::RemoveLoopVFX(LoopVFX* effect, bool isInstantly) {
    auto it = std::find_if(PlayingLoopVFXs.begin(), PlayingLoopVFXs.end(),
                           [effect](const auto& playing) { return playing.get() == effect; });
    if (it == PlayingLoopVFXs.end()) return;
    RemovedLoopVFXs.push_back({(*it)->ID, isInstantly});
    PlayingLoopVFXs.erase(it);
}

