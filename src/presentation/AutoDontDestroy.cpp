/*
 * Marks the object on waking, ahead of later scene loads.
 */
#include "presentation/AutoDontDestroy.h"

#include "platform/engine/GameObject.h"

void AutoDontDestroy::Awake() {
    gameObject()->SetDontDestroyOnLoad(true);
}
