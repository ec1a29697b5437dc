#pragma once
// Turns clicks on an interface object into click, right-click and double-click events. A second
// click within 0.3 s is a double click; a third quick one is a plain click again.
#include "platform/engine/Component.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/UIEvent.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class UIPointerClick : public platform::Component, public platform::IPointerClickHandler {
public:
    using Event = platform::UIEvent<platform::GameObject*, platform::PointerEventData*>;
    float DoubleClickTimer = 0;
    Event EventOnPointerClick;
    Event EventOnPointerRightClick;
    Event EventOnPointerDoubleClick;

    static UIPointerClick* Get(platform::GameObject* object);
    static UIPointerClick* Get(platform::Transform* transform);
    bool IsDoubleClick() const { return DoubleClickTimer > 0; }

    void OnPointerClick(platform::PointerEventData& eventData) override;

protected:
    void Update() override;
};
