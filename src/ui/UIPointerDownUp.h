/*
 * Passes the press and release callbacks straight on to two events that listeners can subscribe
 * to, and keeps no state between them.
 */
#pragma once
// Turns pointer presses and releases on an interface object into events.
#include "platform/engine/Component.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/UIEvent.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class UIPointerDownUp : public platform::Component,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler {
public:
    using Event = platform::UIEvent<platform::GameObject*, platform::PointerEventData*>;
    Event EventOnPointerDown;
    Event EventOnPointerUp;

    static UIPointerDownUp* Get(platform::GameObject* object);
    static UIPointerDownUp* Get(platform::Transform* transform);

    void OnPointerDown(platform::PointerEventData& eventData) override {
        // Listeners get the address of the caller's event data, so they should not keep it after
        // the call.
        EventOnPointerDown.Invoke(gameObject(), &eventData);
    }
    void OnPointerUp(platform::PointerEventData& eventData) override {
        EventOnPointerUp.Invoke(gameObject(), &eventData);
    }

protected:
    // There is no Update here, so frame calls would do nothing.
    bool WantsFrameCalls() const override { return false; }
};
