#pragma once
// A world-space shockwave: its material's radius, amplitude and wave size follow curves over one
// run of t from 0 to 1, after which the wave waits out of sight until it is enabled again.
#include <memory>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Material.h"
#include "platform/engine/Math.h"
#include "units/LogOnce.h"

class MyShockwave : public platform::Component {
public:
    static constexpr const char* ShaderName = "Custom/ShockWave(WorldSpace)";

    platform::Vector3 InitPos;
    // The template's material, if it brings one; otherwise made from the shockwave shader.
    std::shared_ptr<platform::Material> mat;
    float speed = 1;
    float t = 0;
    platform::AnimationCurve radiusOverTime;
    platform::AnimationCurve amplitudeOverTime;
    platform::AnimationCurve waveSizeOverTime;
    float timePreview_InEditModeOnly = 0;

    float radius() const { return m_radius; }
    void SetRadius(float value);
    float amplitude() const { return m_amplitude; }
    void SetAmplitude(float value);
    float waveSize() const { return m_waveSize; }
    void SetWaveSize(float value);

    void Evaluate(float time);
    void EvaluateZero() { Evaluate(0); }
    // The renderer's own material the wave writes (none without a mesh renderer).
    platform::Material* material() const { return m_material; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Write(const char* property, float value);
    float Curve(const platform::AnimationCurve& curve, const char* name, float time);
    float m_radius = 0;
    float m_amplitude = 0;
    float m_waveSize = 0;
    platform::Material* m_material = nullptr;
    LogOnce m_log;
};
