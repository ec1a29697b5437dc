// The camera-filter entry points: filters on the main scene's filter camera, kept until removed.
#include <algorithm>
#include <string>

#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"

CameraFilterVFX* VFXManager::AddCameraFilterVFX(ECameraFilter filter, std::vector<std::any> args) {
    CameraFilterRequests.push_back(std::string("Add ") + ToString(filter));
    MainScene* scene = MainScene::Instance();
    platform::Camera* camera = scene ? scene->CameraFilterCamera : nullptr;
    if (!camera) return nullptr;
    auto& added = CameraFilters.emplace_back(std::make_unique<CameraFilterVFX>(camera, filter));
    added->Apply(args);
    return added.get();
}

void VFXManager::RemoveCameraFilterVFX(ECameraFilter filter) {
    CameraFilterRequests.push_back(std::string("Remove ") + ToString(filter));
    std::erase_if(CameraFilters, [filter](const std::unique_ptr<CameraFilterVFX>& f) {
        if (f->Filter != filter) return false;
        f->Stop();
        return true;
    });
}

void VFXManager::RemoveCameraFilterVFX(CameraFilterVFX* filter) {
    if (!filter) return;
    auto it = std::find_if(CameraFilters.begin(), CameraFilters.end(),
                           [filter](const std::unique_ptr<CameraFilterVFX>& f) { return f.get() == filter; });
    if (it == CameraFilters.end()) return;
    CameraFilterRequests.push_back(std::string("Remove ") + ToString(filter->Filter));
    (*it)->Stop();
    CameraFilters.erase(it);
}

void VFXManager::ClearAllCameraFilterVFX() {
    CameraFilterRequests.push_back("ClearAll");
    for (const auto& f : CameraFilters) f->Stop();
    CameraFilters.clear();
}
