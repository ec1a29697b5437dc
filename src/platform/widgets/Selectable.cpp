/*
 * Keeps the look of a pressable control in step with its state. Pointer and selection events set
 * three flags, currentSelectionState reduces these and the interactability to one state, and
 * EvaluateAndTransition hands it to DoStateTransition when it differs from the last one applied or
 * an instant refresh is asked for. LateUpdate covers changes that arrive without an event.
 * Disabling clears the flags, so a control comes back neither pressed nor selected.
 */
#include "platform/widgets/Selectable.h"

#include "platform/engine/GameObject.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Graphic.h"

namespace platform {

void Selectable::SetInteractable(bool on) {
    if (m_interactable == on) return;
    m_interactable = on;
    // A control that can no longer be used gives up the selection before its new look is worked
    // out.
    if (!on) {
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    EvaluateAndTransition();
}

bool Selectable::IsInteractable() const {
    return m_interactable && CanvasGroup::AllowsInteraction(gameObject());
}

Graphic* Selectable::targetGraphic() const {
    if (Graphic* g = m_targetGraphic.Get()) return g;
    return gameObject() ? gameObject()->GetComponent<Graphic>() : nullptr;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    m_targetGraphic = Weak<Graphic>(graphic);
    // Forced, because the new graphic has not yet received the tint of the current state.
    EvaluateAndTransition(true);
}

void Selectable::SetTransition(Transition t) {
    m_transition = t;
    EvaluateAndTransition(true);
}

void Selectable::SetColors(const ColorBlock& colors) {
    m_colors = colors;
    EvaluateAndTransition(true);
}

// The order of the tests is the priority. A press shows while the pointer is inside; dragged off
// with the button held, the control falls back to Selected or Normal.
Selectable::SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown && isPointerInside) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    if (isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    // Does nothing while the event system is in the middle of a selection change, which keeps a
    // select handler from starting another.
    if (EventSystem* es = EventSystem::current(); es && !es->alreadySelecting())
        es->SetSelectedGameObject(gameObject());
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (m_transition != Transition::ColorTint) return;
    Graphic* g = targetGraphic();
    if (!g) return;
    Color c = m_colors.normalColor;
    switch (state) {
        case SelectionState::Normal:
            c = m_colors.normalColor;
            break;
        case SelectionState::Highlighted:
            c = m_colors.highlightedColor;
            break;
        case SelectionState::Pressed:
            c = m_colors.pressedColor;
            break;
        case SelectionState::Selected:
            c = m_colors.selectedColor;
            break;
        case SelectionState::Disabled:
            c = m_colors.disabledColor;
            break;
    }
    g->CrossFadeColor(c * m_colors.colorMultiplier, instant ? 0.0f : m_colors.fadeDuration, true, true);
}

void Selectable::EvaluateAndTransition(bool instant) {
    // Returns before recording the state, so OnEnable still finds it unapplied.
    if (!gameObject() || !isActiveAndEnabled()) return;
    SelectionState s = currentSelectionState();
    if (m_applied && s == m_lastState && !instant) return;
    m_lastState = s;
    m_applied = true;
    DoStateTransition(s, instant);
}

void Selectable::OnEnable() {
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    isPointerInside = isPointerDown = hasSelection = false;
    m_applied = false;
    // Takes the state's tint off, so the graphic does not stay dimmed or highlighted while no
    // control governs it.
    if (Graphic* g = targetGraphic(); g && m_transition == Transition::ColorTint) g->SetTint(Color::white());
}

void Selectable::LateUpdate() {
    // Canvas groups above change without telling their controls; look again when one changed.
    unsigned v = CanvasGroup::InteractionVersion();
    const Transform* parent = transform()->parent();
    // The parent is compared too, since moving the object puts it under other groups. The stored
    // pointer is used for comparison and not followed.
    if (v == m_groupVersion && parent == m_groupParent) return;
    m_groupVersion = v;
    m_groupParent = parent;
    EvaluateAndTransition();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside = true;
    EvaluateAndTransition();
}
void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside = false;
    EvaluateAndTransition();
}
void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable, so a control enabled during the press shows as pressed.
    isPointerDown = true;
    EvaluateAndTransition();
}
void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    isPointerDown = false;
    EvaluateAndTransition();
}
void Selectable::OnSelect(BaseEventData&) {
    hasSelection = true;
    EvaluateAndTransition();
}
void Selectable::OnDeselect(BaseEventData&) {
    hasSelection = false;
    EvaluateAndTransition();
}

}  // namespace platform
