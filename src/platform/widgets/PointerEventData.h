#pragma once
// What an event handler is told: the pointer's position and movement, the button, the click count,
// the objects it entered, pressed and drags, and what the ray cast found under it.
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform {

class Camera;
class EventSystem;
class GameObject;
class Graphic;

enum class PointerButton { Left = 0, Right = 1, Middle = 2 };

struct RaycastResult {
    Weak<GameObject> gameObject;
    Graphic* graphic = nullptr;
    int sortingOrder = 0;
    int depth = 0;
    Vector2 screenPosition;
    Vector3 worldPosition;
    float distance = 0;
    int index = 0;  // place in the hit list, 0 on top
    bool isValid() const { return static_cast<bool>(gameObject); }
};

class BaseEventData {
public:
    virtual ~BaseEventData() = default;
    bool used() const { return m_used; }
    void Use() { m_used = true; }
    void Reset() { m_used = false; }
    EventSystem* eventSystem = nullptr;
    GameObject* selectedObject() const;

private:
    bool m_used = false;
};

class PointerEventData : public BaseEventData {
public:
    int pointerId = -1;
    PointerButton button = PointerButton::Left;
    Vector2 position;
    Vector2 delta;
    Vector2 pressPosition;
    Vector2 scrollDelta;
    int clickCount = 0;
    float clickTime = -1000;  // unscaled seconds of the last press that counted as a click
    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;

    Weak<GameObject> pointerEnter;     // the topmost object under the pointer
    Weak<GameObject> pointerPress;     // the object that took the press
    Weak<GameObject> rawPointerPress;  // what was under the pointer at the press
    Weak<GameObject> lastPress;
    Weak<GameObject> pointerDrag;  // the object being dragged
    Weak<GameObject> pointerClick;
    std::vector<Weak<GameObject>> hovered;  // everything that got an enter and no exit yet
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    Camera* enterEventCamera = nullptr;
    Camera* pressEventCamera = nullptr;

    bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
    bool IsScrolling() const { return scrollDelta.SqrMagnitude() > 0; }
};

}  // namespace platform
