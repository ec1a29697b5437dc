/*
 * Flips an on/off state on a left click or a submit, and keeps the group and the graphic in step
 * with it. Both inputs pass through InternalToggle to Set, which asks the group before switching
 * off and tells it when switching on. Enabling registers the toggle with its group; disabling or
 * destroying it unregisters it.
 */
#include "platform/widgets/Toggle.h"

#include "platform/widgets/Graphic.h"
#include "platform/widgets/ToggleGroup.h"

namespace platform {

Toggle::~Toggle() {
    if (ToggleGroup* g = m_group.Get()) g->UnregisterToggle(this);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = m_group.Get()) old->UnregisterToggle(this);
    m_group = Weak<ToggleGroup>(group);
    if (group && isActiveAndEnabled()) group->RegisterToggle(this);
    if (group && m_isOn && isActiveAndEnabled()) group->NotifyToggleOn(this);
}

void Toggle::SetGraphic(Graphic* graphic) {
    m_graphic = Weak<Graphic>(graphic);
    PlayEffect();
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (ToggleGroup* g = m_group.Get()) g->RegisterToggle(this);
    PlayEffect();
}

void Toggle::OnDisable() {
    Selectable::OnDisable();
    if (ToggleGroup* g = m_group.Get()) g->UnregisterToggle(this);
}

// Setting the value it already has returns at once, so listeners hear real changes only.
void Toggle::Set(bool on, bool notify) {
    if (m_isOn == on) return;
    ToggleGroup* g = m_group.Get();
    // The last toggle on in a group that needs one stays on.
    if (!on && g && isActiveAndEnabled() && !g->allowSwitchOff() && !g->AnyOtherToggleOn(this)) return;
    m_isOn = on;
    // The group switches the others off first, so their listeners run before this toggle's own.
    if (g && on && isActiveAndEnabled()) g->NotifyToggleOn(this, notify);
    PlayEffect();
    if (notify) onValueChanged.Invoke(m_isOn);
}

void Toggle::InternalToggle() {
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!m_isOn);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    InternalToggle();
}

void Toggle::OnSubmit(BaseEventData&) {
    InternalToggle();
}

void Toggle::PlayEffect() {
    if (Graphic* g = m_graphic.Get()) g->CrossFadeAlpha(m_isOn ? 1.0f : 0.0f, 0, true);
}

}  // namespace platform
