#pragma once
// Implemented by components that react to the mouse over their object's collider. Events come
// from PointerOnColliders once a frame; buttons are 0 (left), 1 (right) and 2 (middle).
namespace platform {

class IColliderPointerHandler {
public:
    IColliderPointerHandler();
    virtual ~IColliderPointerHandler() = default;

    virtual void OnPointerEnter() {}
    virtual void OnPointerExit() {}
    virtual void OnPointerDown(int /*button*/) {}
    // Goes to the object that took the down, wherever the pointer is now.
    virtual void OnPointerUp(int /*button*/) {}
    // After an up over the same object that took the down.
    virtual void OnPointerClick(int /*button*/) {}
};

}  // namespace platform
