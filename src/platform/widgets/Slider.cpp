/*
 * Maps a value between two bounds to the anchors of a fill and a handle, and pointer positions
 * back to a value. Changes of the value funnel through Set, which clamps, stores, redraws and then
 * notifies if asked. Drags, and presses beside the handle, reach it through UpdateDrag and
 * SetNormalizedValue, so they raise the change event, while OnEnable clamps quietly.
 */
#include "platform/widgets/Slider.h"

#include <cmath>

#include "platform/engine/GameObject.h"
#include "platform/widgets/RectTransform.h"

namespace platform {

void Slider::SetFillRect(RectTransform* rect) {
    m_fill = Weak<RectTransform>(rect);
    UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* rect) {
    m_handle = Weak<RectTransform>(rect);
    UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}
void Slider::SetMinValue(float v) {
    m_min = v;
    Set(m_value, true);
    // Needed even when Set found nothing to change: 5 in 0 to 10 sits halfway, but in -10 to 10 it
    // sits at three quarters.
    UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
    m_max = v;
    Set(m_value, true);
    UpdateVisuals();
}
void Slider::SetWholeNumbers(bool on) {
    m_wholeNumbers = on;
    Set(m_value, true);
    UpdateVisuals();
}

float Slider::ClampValue(float v) const {
    // The bounds may be given in either order; a clamp needs them sorted.
    float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    v = Mathf::Clamp(v, lo, hi);
    if (m_wholeNumbers) v = std::round(v);
    return v;
}

float Slider::normalizedValue() const {
    // Equal bounds leave no range to divide by.
    if (Mathf::Approximately(m_min, m_max)) return 0;
    return Mathf::InverseLerp(m_min, m_max, m_value);
}

void Slider::SetNormalizedValue(float v) {
    SetValue(Mathf::Lerp(m_min, m_max, v));
}

void Slider::Set(float v, bool notify) {
    float c = ClampValue(v);
    // Compared after clamping, so pushing past a bound the value already sits on raises no event.
    if (m_value == c) return;
    m_value = c;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(m_value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    Set(m_value, false);
    // Set returns early for a value already in range, so the anchors are written here regardless.
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int axis = Axis();
    if (RectTransform* fill = m_fill.Get()) {
        // Starts as the whole parent and pulls in one edge: at 0.25 the fill spans 0 to 0.25, or
        // 0.75 to 1 when reversed.
        Vector2 amin{0, 0}, amax{1, 1};
        if (Reversed()) {
            (axis == 0 ? amin.x : amin.y) = 1 - n;
        } else {
            (axis == 0 ? amax.x : amax.y) = n;
        }
        fill->SetAnchors(amin, amax);
    }
    if (RectTransform* handle = m_handle.Get()) {
        Vector2 amin{0, 0}, amax{1, 1};
        // Both anchors meet at one point along the axis, while across it the handle keeps spanning
        // its parent.
        float p = Reversed() ? 1 - n : n;
        (axis == 0 ? amin.x : amin.y) = p;
        (axis == 0 ? amax.x : amax.y) = p;
        handle->SetAnchors(amin, amax);
    }
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* area = nullptr;
    // Anchors are fractions of the parent, so the pointer must be measured in that same rectangle
    // for the handle to stay under it.
    if (RectTransform* h = m_handle.Get()) area = h->parentRect();
    if (!area)
        if (RectTransform* f = m_fill.Get()) area = f->parentRect();
    if (!area) area = rectTransform();
    Vector2 local;
    if (!area->ScreenPointToLocalPoint(eventData.position, local)) return;
    local -= m_offset;
    Rect r = area->rect();
    int axis = Axis();
    float size = axis == 0 ? r.width : r.height;
    if (size <= 0) return;
    // In an area 200 wide starting at -100, a pointer at 50 gives 150 / 200 = 0.75, which a
    // reversed slider reads as 0.25.
    float n = Mathf::Clamp01(((axis == 0 ? local.x : local.y) - (axis == 0 ? r.xMin() : r.yMin())) / size);
    SetNormalizedValue(Reversed() ? 1 - n : n);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    // Cleared first, so an earlier grab does not shift a press beside the handle.
    m_offset = {};
    RectTransform* h = m_handle.Get();
    if (h && h->ContainsScreenPoint(eventData.position)) {
        // Grabbing the handle keeps it where it was grabbed instead of jumping its centre there.
        Vector2 local;
        if (h->ScreenPointToLocalPoint(eventData.position, local)) m_offset = local - h->rect().center();
    } else {
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left || !IsActive() || !IsInteractable()) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

}  // namespace platform
