/*
 * Finds or adds the press-and-release component on an object or a transform's object; a null
 * argument gives null.
 */
#include "ui/UIPointerDownUp.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

UIPointerDownUp* UIPointerDownUp::Get(platform::GameObject* object) {
    return object ? object->GetOrAddComponent<UIPointerDownUp>() : nullptr;
}

UIPointerDownUp* UIPointerDownUp::Get(platform::Transform* transform) {
    return transform ? Get(transform->gameObject()) : nullptr;
}
