#pragma once
// A viewport onto larger content: the content moves under the viewport when dragged or scrolled
// with the wheel, kept so that it covers the viewport (or sits at the top and left when smaller).
// The normalised position runs from 0 (bottom, left) to 1 (top, right).
#include "platform/engine/Object.h"
#include "platform/widgets/EventHandlers.h"
#include "platform/widgets/UIBehaviour.h"
#include "platform/widgets/UIEvent.h"

namespace platform {

class RectTransform;

class ScrollRect : public UIBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    enum class MovementType { Unrestricted, Clamped };

    RectTransform* content() const { return m_content.Get(); }
    void SetContent(RectTransform* content);
    // The rectangle the content shows through; the scroll view's own when not set.
    RectTransform* viewport() const;
    void SetViewport(RectTransform* viewport);
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool on) { m_horizontal = on; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool on) { m_vertical = on; }
    MovementType movementType() const { return m_movement; }
    void SetMovementType(MovementType m) { m_movement = m; }
    // Units the content moves per notch of the wheel.
    float scrollSensitivity() const { return m_sensitivity; }
    void SetScrollSensitivity(float s) { m_sensitivity = s; }

    Vector2 normalizedPosition() const {
        return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
    }
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return NormalizedPosition(0); }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(0, v); }
    float verticalNormalizedPosition() const { return NormalizedPosition(1); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(1, v); }
    void ScrollToTop() { SetVerticalNormalizedPosition(1); }
    void ScrollToBottom() { SetVerticalNormalizedPosition(0); }

    UIEvent<Vector2> onValueChanged;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

protected:
    void LateUpdate() override;
    bool WantsFrameCalls() const override { return true; }

private:
    Rect ViewBounds() const;
    Rect ContentBounds() const;  // in the viewport's local space
    float NormalizedPosition(int axis) const;
    void SetNormalizedPosition(int axis, float value);
    // Moves the content by an offset in the viewport's space.
    void MoveContent(Vector2 viewDelta);
    Vector2 ClampOffset() const;
    void Clamp();
    Weak<RectTransform> m_content;
    Weak<RectTransform> m_viewport;
    bool m_horizontal = true;
    bool m_vertical = true;
    MovementType m_movement = MovementType::Clamped;
    float m_sensitivity = 20;
    bool m_dragging = false;
    Vector2 m_pointerStart;
    Vector2 m_contentStart;
    Vector2 m_lastNormalized{-1, -1};
};

}  // namespace platform
