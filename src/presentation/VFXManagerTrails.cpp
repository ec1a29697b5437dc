#include "platform/engine/GameObject.h"
#include "presentation/VFXManager.h"

// The interface layer draws nothing of its own yet: a trail is the same followed loop as in the world.
LoopVFX* VFXManager::PlayVFXAtUIFollowTargetLoop(const std::string& id, platform::GameObject* target) {
    return PlayVFXFollowTargetLoop(id, target);
}
