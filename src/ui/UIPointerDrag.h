#pragma once
// Turns a press that moves more than one unit into begin-drag, drag and end-drag events, for one
// button or any. A press that stays within one unit gives no drag at all.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/UIEvent.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class UIPointerDrag : public platform::Component, public platform::IPointerDownHandler {
public:
    using Event = platform::UIEvent<platform::GameObject*, platform::Vector2, int>;
    bool IsReadyDrag = false;
    bool IsBeginDrag = false;
    int ButtonID = -1;
    int OnlyButtonID = -1;  // -1: any button
    platform::Vector2 ReadyMousePos;
    Event EventOnPointerBeginDrag;
    Event EventOnPointerDrag;
    Event EventOnPointerEndDrag;

    static UIPointerDrag* Get(platform::GameObject* object);
    static UIPointerDrag* Get(platform::Transform* transform);
    // Starts a drag without waiting for movement.
    void BeginDrag();

    void OnPointerDown(platform::PointerEventData& eventData) override;

protected:
    void OnEnable() override { Clear(); }
    void OnDisable() override { Clear(); }
    void Update() override;

private:
    void Clear();
    void Dragging();
};
