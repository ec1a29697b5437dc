#include "battlefield/FogOfWarManager.h"

void FogOfWarManager::FillFog(std::function<void()> callback) {
    if (callback) callback();
}

void FogOfWarManager::ClearAllFog() {}
