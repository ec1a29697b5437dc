/*
 * Plays a shockwave by sampling three curves at t each frame and writing the results to the
 * renderer's material. Awake must come first, since it stores the resting position that OnEnable
 * and Update put back. Enabling rewinds t, which starts the wave again.
 */
#include "units/MyShockwave.h"

#include "platform/text/Format.h"

#include "core/CommonValue.h"
#include "core/TimeUtil.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/Transform.h"

void MyShockwave::Awake() {
    if (!mat) mat = std::make_shared<platform::Material>(ShaderName);
    if (auto* renderer = gameObject()->GetComponent<platform::MeshRenderer>()) {
        // Set before material() is asked for, so that the material written later comes from this
        // one.
        renderer->SetSharedMaterial(mat);
        m_material = renderer->material();
    } else {
        m_log.Error(fmt::format("MyShockwave \"{}\" has no mesh renderer: no wave is drawn", gameObject()->name()));
    }
    t = 0;
    EvaluateZero();
    InitPos = transform()->localPosition();
}

void MyShockwave::OnEnable() {
    t = 0;
    EvaluateZero();
    transform()->SetLocalPosition(InitPos);
}

void MyShockwave::Update() {
    if (t <= 1) {
        Evaluate(t);
        transform()->SetLocalPosition(InitPos);
    } else {
        // Past the end the curves are held at their start and the object is parked again in each
        // frame.
        Evaluate(0);
        transform()->SetPosition(CommonValue::OutOfWorldPos);
    }
    // Advanced after drawing, so the first frame shows t = 0. At speed 2 a run lasts half a
    // unit-time second; at 0 it stands still.
    if (speed != 0) t += speed * TimeUtil::UnitDeltaTime();
}

float MyShockwave::Curve(const platform::AnimationCurve& curve, const char* name, float time) {
    if (curve.length() == 0)
        m_log.Error(fmt::format("MyShockwave \"{}\" has no {}: it reads 0", gameObject()->name(), name));
    return curve.Evaluate(time);
}

void MyShockwave::Evaluate(float time) {
    SetRadius(Curve(radiusOverTime, "radiusOverTime", time));
    SetAmplitude(Curve(amplitudeOverTime, "amplitudeOverTime", time));
    SetWaveSize(Curve(waveSizeOverTime, "waveSizeOverTime", time));
}

void MyShockwave::Write(const char* property, float value) {
    if (m_material) m_material->SetFloat(property, value);
}

void MyShockwave::SetRadius(float value) {
    m_radius = value;
    Write("_Radius", value);
}
void MyShockwave::SetAmplitude(float value) {
    m_amplitude = value;
    Write("_Amplitude", value);
}
void MyShockwave::SetWaveSize(float value) {
    m_waveSize = value;
    Write("_WaveSize", value);
}
