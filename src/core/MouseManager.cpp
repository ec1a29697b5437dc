/*
 * Both frame steps are empty, so calling them changes no state.
 */
#include "core/MouseManager.h"

void MouseManager::Update() {}
void MouseManager::LateUpdate() {}
