#include "presentation/VFXManager.h"

#include <algorithm>

LoopVFX* VFXManager::PlayVFXAtPosLoop(const std::string& id, platform::Vector3 pos) {
    if (id.empty()) return nullptr;
    PlayingLoopVFXs.push_back(std::make_unique<LoopVFX>(LoopVFX{id, pos}));
    return PlayingLoopVFXs.back().get();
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
