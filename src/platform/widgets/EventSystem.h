#pragma once
// Turns the mouse into interface events, once a frame before Update: what lies under the pointer
// (the UI ray cast), enter and exit along the hierarchy, down, up, click with a click count, begin
// drag, drag and end drag past a threshold, scroll, and the selected object. One per world: the
// most recently enabled one is current.
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/PointerEventData.h"
#include "platform/widgets/UIBehaviour.h"

namespace platform {

class EventSystem : public UIBehaviour {
public:
    EventSystem();
    ~EventSystem() override;

    static EventSystem* current();

    GameObject* currentSelectedGameObject() const { return m_selected.Get(); }
    void SetSelectedGameObject(GameObject* go);
    bool alreadySelecting() const { return m_selecting; }

    // Pixels the pointer must move with a button held before a drag begins.
    int pixelDragThreshold() const { return m_dragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_dragThreshold = pixels < 0 ? 0 : pixels; }
    // Presses on the same object closer together than this (unscaled seconds) count up the clicks.
    float doubleClickTime() const { return m_doubleClickTime; }
    void SetDoubleClickTime(float seconds) { m_doubleClickTime = seconds; }
    // Submit (Return) and Cancel (Escape) to the selected object; off by default, since the game
    // binds those keys itself.
    bool sendNavigationEvents() const { return m_sendNavigation; }
    void SetSendNavigationEvents(bool on) { m_sendNavigation = on; }

    // Every raycast target under a screen point, topmost first: higher canvas order first, then
    // later in the hierarchy first. Skips inactive objects, groups that do not block ray casts, and
    // points clipped away by masks.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    GameObject* RaycastFirst(Vector2 screenPoint) const;
    // Whether a raycast target lies under the mouse.
    bool IsPointerOverGameObject() const;
    // Whether something under the mouse is not tagged with the tag.
    bool IsPointerOverGameObjectExceptTag(std::string_view tag) const;
    // The topmost object under the mouse at the last frame's processing.
    GameObject* hoveredObject() const { return m_buttons[0].pointerEnter.Get(); }
    const PointerEventData& pointerData(PointerButton button) const {
        return m_buttons[static_cast<int>(button)];
    }

    // One frame of input; the frame hook calls it for the current event system.
    void Process();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const std::vector<RaycastResult>& HitsAtMouse() const;
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnter);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, GameObject* over);
    void ProcessDrag(PointerEventData& data);
    void DeselectIfSelectionChanged(GameObject* over);

    Weak<GameObject> m_selected;
    bool m_selecting = false;
    int m_dragThreshold = 10;
    float m_doubleClickTime = 0.3f;
    bool m_sendNavigation = false;
    PointerEventData m_buttons[3];
    Vector2 m_lastPosition;
    bool m_hasLastPosition = false;
    mutable std::vector<RaycastResult> m_hits;
    mutable long long m_hitsFrame = -1;
    mutable Vector2 m_hitsPosition;
    mutable uint64_t m_hitsStamp = 0;
};

// Whether the pointer is over the interface, for layers that must not react then (colliders).
bool IsPointerOverInterface();
bool IsPointerOverInterfaceExceptTag(std::string_view tag);

}  // namespace platform
