#include "presentation/DissolveManager.h"

void DissolveManager::DissolveUnit(Unit* unit, bool isIn, std::function<void()>) {
    Dissolves.push_back({unit, isIn});
}

void DissolveManager::CompleteDissolveUnit(platform::Renderer*, bool) {}
