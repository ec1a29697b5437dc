/*
 * Defines LateUpdate with an empty body, so calling it does nothing.
 */
#include "core/CancelKeyManager.h"

void CancelKeyManager::LateUpdate() {}
