// The camera-filter entry points. The battle flow and the cards ask for filters at their moments,
// but no filter is shown: adding returns none and removing or clearing changes nothing. Each call
// is only noted, so the callers' order can be read back.
#include <string>

#include "presentation/VFXManager.h"

CameraFilterVFX* VFXManager::AddCameraFilterVFX(ECameraFilter filter, std::vector<std::any> args) {
    (void)args;
    CameraFilterRequests.push_back(std::string("Add ") + ToString(filter));
    return nullptr;
}

void VFXManager::RemoveCameraFilterVFX(ECameraFilter filter) {
    CameraFilterRequests.push_back(std::string("Remove ") + ToString(filter));
}

void VFXManager::RemoveCameraFilterVFX(CameraFilterVFX* filter) {
    if (filter) CameraFilterRequests.push_back(std::string("Remove ") + ToString(filter->Filter));
}

void VFXManager::ClearAllCameraFilterVFX() { CameraFilterRequests.push_back("ClearAll"); }
