/*
 * Follows a press through three states: idle, ready after OnPointerDown, and dragging once the
 * pointer has moved far enough or BeginDrag is called. Update polls the mouse button, so a release
 * is noticed even when the pointer has left the object.
 */
#include "ui/UIPointerDrag.h"

#include "input/MouseManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Transform.h"

UIPointerDrag* UIPointerDrag::Get(platform::GameObject* object) {
    return object ? object->GetOrAddComponent<UIPointerDrag>() : nullptr;
}

UIPointerDrag* UIPointerDrag::Get(platform::Transform* transform) {
    return transform ? Get(transform->gameObject()) : nullptr;
}

void UIPointerDrag::Clear() {
    IsReadyDrag = false;
    IsBeginDrag = false;
    ButtonID = -1;
}

void UIPointerDrag::OnPointerDown(platform::PointerEventData& eventData) {
    // A button pressed during a drag is ignored, so ButtonID stays the one that started it.
    if (IsReadyDrag || IsBeginDrag) return;
    int button = static_cast<int>(eventData.button);
    if (button == 0 || button == 1)
        ButtonID = button;
    else if (ButtonID == -1)
        return;
    if (OnlyButtonID != -1 && OnlyButtonID != ButtonID) return;
    ReadyMousePos = MouseManager::Instance().GetMousePos2D();
    IsReadyDrag = true;
}

void UIPointerDrag::BeginDrag() {
    EventOnPointerBeginDrag.Invoke(gameObject(), MouseManager::Instance().GetMousePos2D(), ButtonID);
    IsBeginDrag = true;
    // Sends the first drag event at once; if ButtonID is not held down, this ends the drag right
    // here.
    Dragging();
}

void UIPointerDrag::Dragging() {
    if (!IsBeginDrag) return;
    platform::Vector2 mouse = MouseManager::Instance().GetMousePos2D();
    if (ButtonID >= 0 && platform::Input::GetMouseButton(ButtonID)) {
        EventOnPointerDrag.Invoke(gameObject(), mouse, ButtonID);
        return;
    }
    IsBeginDrag = false;
    EventOnPointerEndDrag.Invoke(gameObject(), mouse, ButtonID);
    ButtonID = -1;
}

void UIPointerDrag::Update() {
    if (IsReadyDrag) {
        if (ButtonID < 0 || !platform::Input::GetMouseButton(ButtonID)) {
            IsReadyDrag = false;
        } else {
            platform::Vector2 d = ReadyMousePos - MouseManager::Instance().GetMousePos2D();
            // Compares squared lengths: a move of (1, 0) gives 1 and does not start a drag, (1, 1)
            // gives 2 and does.
            if (d.x * d.x + d.y * d.y > 1) {
                IsReadyDrag = false;
                EventOnPointerBeginDrag.Invoke(gameObject(), MouseManager::Instance().GetMousePos2D(),
                                               ButtonID);
                IsBeginDrag = true;
            }
        }
    }
    // Not an else branch: a drag begun just above gets its first drag event in the same frame.
    Dragging();
}
