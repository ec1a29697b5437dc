/*
 * Adds a ranged number to a pressable control, which brings the tinting and the interactable
 * checks. The public setters meet in the private Set and differ in their scale and in whether the
 * event fires. Axis and Reversed split the direction into the two questions that drawing and
 * dragging ask, so neither handles four cases.
 */
#pragma once
// A value between a minimum and a maximum (whole numbers if asked), shown by a fill and a handle
// and set by pressing or dragging along the slider.
#include "platform/engine/Object.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

namespace platform {

class RectTransform;

class Slider : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* fillRect() const { return m_fill.Get(); }
    void SetFillRect(RectTransform* rect);
    RectTransform* handleRect() const { return m_handle.Get(); }
    void SetHandleRect(RectTransform* rect);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction d);
    float minValue() const { return m_min; }
    void SetMinValue(float v);
    float maxValue() const { return m_max; }
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool on);
    float value() const { return m_value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    // Carries the value after clamping and rounding, and fires when that result differs from the
    // stored one.
    UIEvent<float> onValueChanged;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float ClampValue(float v) const;
    void UpdateVisuals();
    void UpdateDrag(const PointerEventData& eventData);
    // 0 stands for x and 1 for y.
    int Axis() const {
        return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
    }
    // True when the value grows towards the low coordinate, left or bottom.
    bool Reversed() const {
        return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    }
    // Held weakly, so the slider does not own these rectangles; each use checks for null.
    Weak<RectTransform> m_fill;
    Weak<RectTransform> m_handle;
    Direction m_direction = Direction::LeftToRight;
    float m_min = 0, m_max = 1;
    bool m_wholeNumbers = false;
    float m_value = 0;
    // From the handle's centre to the point where it was grabbed; zero after a press beside it.
    Vector2 m_offset;
};

}  // namespace platform
