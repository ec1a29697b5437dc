#include "battlefield/FogOfWarManager.h"

void FogOfWarManager::ClearFogInRadius(platform::hexgrid::AxialCoordinates center, int radius, bool isRefresh) {
    Reveals.push_back({center, radius, isRefresh});
}

FogSweeper* FogOfWarManager::GetSweeper(platform::Vector3) const {
    return nullptr;
}
