/*
 * Finds or adds the enter-and-exit component on an object or on a transform's object; a null
 * argument gives null.
 */
#include "ui/UIPointerEnterExit.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

UIPointerEnterExit* UIPointerEnterExit::Get(platform::GameObject* object) {
    return object ? object->GetOrAddComponent<UIPointerEnterExit>() : nullptr;
}

UIPointerEnterExit* UIPointerEnterExit::Get(platform::Transform* transform) {
    return transform ? Get(transform->gameObject()) : nullptr;
}
