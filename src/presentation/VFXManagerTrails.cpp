/*
 * Starts a looping effect at a target's position on the UI effect layer through AddLoop, giving
 * null for an empty id or target; without a layer the parent is null.
 */
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "presentation/MainScene.h"
#include "presentation/VFXManager.h"

LoopVFX* VFXManager::PlayVFXAtUIFollowTargetLoop(const std::string& id, platform::GameObject* target) {
    if (id.empty() || !target) return nullptr;
    MainScene* scene = MainScene::Instance();
    platform::GameObject* layer = scene ? scene->UIVFXLayer.Get() : nullptr;
    return AddLoop(id, target->transform()->position(), target, layer ? layer->transform() : nullptr, false);
}
