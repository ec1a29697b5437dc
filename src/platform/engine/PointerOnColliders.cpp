/*
 * Each frame Tick compares the object under the mouse with the one remembered from the last check,
 * sends exit and enter on a change, then handles down, up and click for each button. Hovered and
 * pressed objects are remembered as weak references in the world's state, while the interface
 * predicate and the layer mask are plain statics beside it. Constructing a handler installs the
 * frame hook through Ensure, so no ray is cast before the first one exists.
 */
#include "platform/engine/PointerOnColliders.h"

#include "platform/engine/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/IColliderPointerHandler.h"
#include "platform/engine/Input.h"
#include "platform/engine/Physics.h"
#include "platform/engine/WorldState.h"

namespace platform {

namespace {
constexpr int Buttons = 3;

struct State {
    Weak<GameObject> hovered;
    Weak<GameObject> pressed[Buttons];
};

State& S() {
    static State& s = WorldState::Static<State>();
    return s;
}

std::function<bool()>& OverInterface() {
    static std::function<bool()> predicate;
    return predicate;
}

int& Mask() {
    static int mask = Physics::AllLayers;
    return mask;
}

// Handlers are looked up at each event: one may remove another or its own object.
template <class F>
void Send(GameObject* go, F&& call) {
    // Tick passes null when nothing was or is hovered, and an earlier handler may have destroyed
    // the object.
    if (!IsAlive(go)) return;
    for (IColliderPointerHandler* h : go->GetComponents<IColliderPointerHandler>()) {
        auto* c = dynamic_cast<Component*>(h);
        if (c && c->isActiveAndEnabled()) call(*h);
    }
}

GameObject* UnderPointer() {
    // A pointer gone out of the window is over nothing: what it hovered stops being lit.
    if (!Input::mousePresent()) return nullptr;
    // The first test asks whether a predicate is set at all; calling an empty std::function would
    // throw.
    if (OverInterface() && OverInterface()()) return nullptr;
    Camera* cam = Camera::main();
    if (!cam) return nullptr;
    // A layer must be in both masks to be hit: culling 0b0110 with a pointer mask of 0b0011 leaves
    // only layer 1.
    auto hit = Physics::Raycast(cam->ScreenPointToRay(Input::mousePosition()), cam->farClipPlane(),
                                cam->cullingMask() & Mask());
    return hit ? hit->gameObject : nullptr;
}
}  // namespace

IColliderPointerHandler::IColliderPointerHandler() {
    PointerOnColliders::Ensure();
}

void PointerOnColliders::Ensure() {
    static bool installed = false;
    if (installed) return;
    // Later handlers return early, so Tick is hooked once and events are not sent twice.
    installed = true;
    Engine::Get().AddFrameHook(FramePhase::BeforeUpdate, [] { Tick(); });
}

void PointerOnColliders::SetPointerOverInterface(std::function<bool()> predicate) {
    OverInterface() = std::move(predicate);
}
void PointerOnColliders::SetLayerMask(int mask) {
    Mask() = mask;
}
int PointerOnColliders::layerMask() {
    return Mask();
}
GameObject* PointerOnColliders::hovered() {
    return S().hovered.Get();
}
GameObject* PointerOnColliders::pressed(int button) {
    return button >= 0 && button < Buttons ? S().pressed[button].Get() : nullptr;
}

void PointerOnColliders::Tick() {
    State& s = S();
    GameObject* now = UnderPointer();
    GameObject* before = s.hovered.Get();
    if (now != before) {
        // Stored before the sends, so a handler that asks for hovered() already gets the new
        // object.
        s.hovered = now;
        Send(before, [](IColliderPointerHandler& h) { h.OnPointerExit(); });
        Send(now, [](IColliderPointerHandler& h) { h.OnPointerEnter(); });
    }
    for (int b = 0; b < Buttons; ++b) {
        if (Input::GetMouseButtonDown(b) && now) {
            s.pressed[b] = now;
            Send(now, [b](IColliderPointerHandler& h) { h.OnPointerDown(b); });
        }
        if (Input::GetMouseButtonUp(b)) {
            // The release goes to the object that took the press, wherever the pointer is now. The
            // slot is emptied first, so pressed(b) is already null inside OnPointerUp.
            GameObject* target = s.pressed[b].Get();
            s.pressed[b].Reset();
            if (!target) continue;
            Send(target, [b](IColliderPointerHandler& h) { h.OnPointerUp(b); });
            // Press on A, drag to B and release: A gets the up, and neither gets a click.
            if (target == s.hovered.Get())
                Send(target, [b](IColliderPointerHandler& h) { h.OnPointerClick(b); });
        }
    }
}

}  // namespace platform
