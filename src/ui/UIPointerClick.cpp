/*
 * Keeps a 0.3-second window open after a click, so that OnPointerClick can tell a double click
 * from a plain one. Get attaches the component to an object on first use.
 */
#include "ui/UIPointerClick.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

UIPointerClick* UIPointerClick::Get(platform::GameObject* object) {
    return object ? object->GetOrAddComponent<UIPointerClick>() : nullptr;
}

UIPointerClick* UIPointerClick::Get(platform::Transform* transform) {
    return transform ? Get(transform->gameObject()) : nullptr;
}

void UIPointerClick::OnPointerClick(platform::PointerEventData& eventData) {
    // A left or right first click has already raised its own event, so the double click comes on
    // top of it.
    if (DoubleClickTimer > 0) {
        EventOnPointerDoubleClick.Invoke(gameObject(), &eventData);
        DoubleClickTimer = 0;
        return;
    }
    DoubleClickTimer = 0.3f;
    if (eventData.button == platform::PointerButton::Right)
        EventOnPointerRightClick.Invoke(gameObject(), &eventData);
    else if (eventData.button == platform::PointerButton::Left)
        EventOnPointerClick.Invoke(gameObject(), &eventData);
}

void UIPointerClick::Update() {
    if (DoubleClickTimer > 0) DoubleClickTimer -= platform::Time::deltaTime();
}
