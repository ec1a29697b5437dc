#include "core/PlatformManager.h"

void PlatformManager::Update() {}
