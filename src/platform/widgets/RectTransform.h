#pragma once
// The rectangle of an interface object within its parent's: anchors, pivot, anchored position and
// size delta. It sits beside the object's Transform and keeps the Transform's local position on the
// pivot, so tweens and world-position code move interface objects like any other object; a move made
// through the Transform shows up in the anchored position.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {

class Camera;
class Canvas;
class CanvasGroup;
class GameObject;
class Graphic;
class Mask;
class RectMask2D;

class ILayoutController;
class ILayoutElement;
class ILayoutIgnorer;
class UIBehaviour;

// The interface components on one object, found once and kept until the object's components change:
// the ray cast, the draw walk and the layout pass read them for every object, and looking components
// up by type each time would cost more than the work itself.
struct UINodeComponents {
    template <class I>
    struct Entry {
        Component* component;
        I* item;
        bool live() const { return !component->IsDestroyed() && component->isActiveAndEnabled(); }
    };
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    Graphic* graphic = nullptr;
    std::vector<Entry<ILayoutElement>> layoutElements;
    std::vector<Entry<ILayoutController>> layoutControllers;  // self-controllers first
    std::vector<Entry<ILayoutIgnorer>> layoutIgnorers;
    std::vector<Entry<UIBehaviour>> behaviours;
    bool hasLayoutGroup = false;  // some component is a layout group (enabled or not)
};

class RectTransform final : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    ~RectTransform() override;

    static RectTransform* Of(const GameObject* go);
    static RectTransform* Of(const Transform* t);
    static RectTransform* GetOrAdd(GameObject* go);

    Vector2 anchorMin() const { return m_anchorMin; }
    Vector2 anchorMax() const { return m_anchorMax; }
    Vector2 pivot() const { return m_pivot; }
    void SetAnchorMin(Vector2 v);
    void SetAnchorMax(Vector2 v);
    void SetAnchors(Vector2 min, Vector2 max);
    void SetPivot(Vector2 v);

    // The pivot's offset from the anchors' reference point.
    Vector2 anchoredPosition() const;
    void SetAnchoredPosition(Vector2 p);
    Vector3 anchoredPosition3D() const;
    void SetAnchoredPosition3D(Vector3 p);
    // The size beyond the span between the anchors.
    Vector2 sizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 v);
    // Lower-left and upper-right corners relative to the anchors.
    Vector2 offsetMin() const;
    Vector2 offsetMax() const;
    void SetOffsetMin(Vector2 v);
    void SetOffsetMax(Vector2 v);

    // In local space: the pivot is the origin.
    Rect rect() const;
    // The rectangle this one would have inside a parent rectangle of the given shape.
    Rect RectIn(const Rect& parentRect) const;
    Vector2 size() const { return rect().size(); }
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetSize(Vector2 size);  // both axes, anchors kept
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    // Anchors on the parent's corners and no offsets: the rectangle fills its parent.
    void StretchToParent();

    // Bottom-left, top-left, top-right, bottom-right.
    void GetLocalCorners(Vector3 corners[4]) const;
    void GetWorldCorners(Vector3 corners[4]) const;

    // The nearest canvas above (or on) this object, and the camera its screen points go through
    // (null for screen-space overlay).
    Canvas* canvas() const;
    Camera* eventCamera() const;
    // Axis-aligned bounds of the world corners on the screen, in pixels from the bottom-left.
    Rect GetScreenRect() const;
    Vector2 ScreenCenter() const { return GetScreenRect().center(); }
    bool ContainsScreenPoint(Vector2 screenPoint) const;
    // Seen through the given camera (null: screen-space overlay) instead of the canvas's own.
    bool ContainsScreenPoint(Vector2 screenPoint, const Camera* camera) const;
    // The point in this rectangle's local space under a screen point; false when the view ray misses
    // the rectangle's plane.
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local) const;
    bool ScreenPointToLocalPoint(Vector2 screenPoint, Vector2& local, const Camera* camera) const;

    RectTransform* parentRect() const;
    const UINodeComponents& uiComponents() const;
    // The direct children with the rectangle of each (null for a child without one), kept until the
    // children change.
    struct Child {
        Transform* transform;
        RectTransform* rect;
    };
    const std::vector<Child>& children() const;

protected:
    bool WantsFrameCalls() const override { return false; }

private:
    Rect ParentRect() const;
    Vector2 ReferencePoint(const Rect& parentRect) const;
    void Sync() const;
    void Apply();
    void Changed(const Rect& before);
    void ParentChanged();
    void Reparented();
    void NotifyDimensionsChanged();

    Vector2 m_anchorMin{0.5f, 0.5f};
    Vector2 m_anchorMax{0.5f, 0.5f};
    Vector2 m_pivot{0.5f, 0.5f};
    Vector2 m_sizeDelta{100, 100};
    mutable Vector2 m_anchoredPosition;
    // What this component last wrote into the Transform, to notice moves made through it.
    mutable Vector2 m_written;
    mutable const Transform* m_writtenParent = nullptr;
    mutable bool m_synced = false;
    Vector2 m_lastSize{-1, -1};
    // The rectangle as last computed; parents tell their children when theirs changes.
    mutable Rect m_rectCache;
    mutable bool m_rectValid = false;
    mutable const Transform* m_rectParent = nullptr;
    mutable const RectTransform* m_rectParentRect = nullptr;
    mutable unsigned m_rectVersion = 0;
    mutable unsigned m_parentVersion = 0;
    // The versions of the object's component list and of its children the caches were made from.
    mutable unsigned m_componentsSeen = ~0u;
    mutable unsigned m_removalsSeen = 0;
    mutable std::size_t m_componentsSorted = 0;  // how many of the list's components the cache holds
    mutable std::size_t m_selfControllers = 0;   // at the head of layoutControllers
    mutable unsigned m_childrenSeen = ~0u;
    mutable std::vector<Child> m_children;
    mutable UINodeComponents m_uiComponents;
};

}  // namespace platform
