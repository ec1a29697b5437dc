#pragma once
// Mouse events on scene colliders: once a frame, before Update, a ray from the main camera through
// the mouse finds the collider under the pointer, and the handler components on its object get
// enter, exit, down, up and click. The interface layer can block this while the pointer is over
// one of its widgets.
#include <functional>

namespace platform {

class GameObject;

class PointerOnColliders {
public:
    // Installs the frame hook; called by every handler's constructor, so nothing else has to.
    static void Ensure();

    // True while the pointer is over the interface: no collider is hovered or pressed then. Kept
    // across world resets, as it belongs to the layer that set it; nullptr removes it.
    static void SetPointerOverInterface(std::function<bool()> predicate);
    // Layers the pointer ray can hit, on top of the camera's culling mask.
    static void SetLayerMask(int mask);
    static int layerMask();

    // The object under the pointer as of this frame's check, or null.
    static GameObject* hovered();
    // The object that took the down of a button still held, or null.
    static GameObject* pressed(int button);

private:
    static void Tick();
};

}  // namespace platform
