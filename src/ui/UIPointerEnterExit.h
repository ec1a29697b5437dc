/*
 * Hands the enter and exit callbacks on to two events as they arrive, without remembering whether
 * the pointer is inside at the moment.
 */
#pragma once
// Turns the pointer entering and leaving an interface object into events.
#include "platform/engine/Component.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/UIEvent.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

class UIPointerEnterExit : public platform::Component,
                           public platform::IPointerEnterHandler,
                           public platform::IPointerExitHandler {
public:
    using Event = platform::UIEvent<platform::GameObject*, platform::PointerEventData*>;
    Event EventOnPointerEnter;
    Event EventOnPointerExit;

    static UIPointerEnterExit* Get(platform::GameObject* object);
    static UIPointerEnterExit* Get(platform::Transform* transform);

    void OnPointerEnter(platform::PointerEventData& eventData) override {
        // The event data is passed by address and belongs to the caller, so listeners should copy
        // what they need.
        EventOnPointerEnter.Invoke(gameObject(), &eventData);
    }
    void OnPointerExit(platform::PointerEventData& eventData) override {
        EventOnPointerExit.Invoke(gameObject(), &eventData);
    }

protected:
    // The component reacts to callbacks alone and has no per-frame work.
    bool WantsFrameCalls() const override { return false; }
};
