/*
 * Fades one shader value on the object's renderer by a tween that reads and writes m_strength.
 */
#include "units/MyDistortion.h"

#include "platform/text/Format.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/tween/Tween.h"

namespace {
constexpr const char* kStrength = "_DistortionStrength";
}

void MyDistortion::Awake() {
    Renderer = gameObject()->GetComponent<platform::Renderer>();
}

float MyDistortion::Strength() const {
    return Renderer && Renderer->sharedMaterial() ? Renderer->sharedMaterial()->GetFloat(kStrength) : 0;
}

void MyDistortion::SetStrength(float strength) {
    // Kept here as well as in the material, so the tween has a current value to read even without
    // a renderer.
    m_strength = strength;
    if (Renderer)
        Renderer->material()->SetFloat(kStrength, strength);
    else
        m_log.Error(fmt::format("MyDistortion \"{}\" has no renderer: no distortion is drawn", gameObject()->name()));
}

void MyDistortion::StartAnim() {
    // Without this a restart would leave two tweens writing the strength in turn.
    platform::Tween::Kill(this);
    SetStrength(StartStrength);
    platform::Tween::To([this] { return m_strength; }, [this](float s) { SetStrength(s); }, FinalStrength, Time)
        .SetEase(EaseType)
        .SetTarget(this);
}

void MyDistortion::OnDisable() {
    platform::Tween::Kill(this);
}
