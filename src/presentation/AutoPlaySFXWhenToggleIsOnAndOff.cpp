/*
 * Caches the toggle in Awake and reads its state at click time to choose the sound.
 */
#include "presentation/AutoPlaySFXWhenToggleIsOnAndOff.h"

#include "data/cells/SFXPlayer.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Toggle.h"

void AutoPlaySFXWhenToggleIsOnAndOff::Awake() {
    m_toggle = gameObject()->GetComponent<platform::Toggle>();
}

void AutoPlaySFXWhenToggleIsOnAndOff::OnPointerClick(platform::PointerEventData&) {
    platform::Toggle* toggle = m_toggle.Get();
    // A missing toggle counts as off.
    const bool on = toggle && toggle->isOn();
    SFXPlayer(on ? OnSFX : OffSFX).Play(nullptr);
}
