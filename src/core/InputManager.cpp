/*
 * Supplies an empty Update, so calling it changes no state.
 */
#include "core/InputManager.h"

void InputManager::Update() {}
