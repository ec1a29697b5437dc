#pragma once
// Feeds a wave effect's materials the positions and sizes of five control particles and the wave's
// progress, which runs from 0 to 1 over its duration each time the effect is enabled.
#include <array>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tween/Ease.h"
#include "units/LogOnce.h"

namespace platform {
class Renderer;
}

class SmartWaveController : public platform::Component {
public:
    static constexpr int ControlCount = 5;

    platform::ParticleSystem* controlPS = nullptr;
    platform::ParticleSystem* distortionSpherePS = nullptr;
    // The start progress over the wave's progress.
    platform::AnimationCurve ac;
    float Duration = 1;
    platform::Ease EaseType = platform::Ease::Linear;
    float globalProgress = 0;
    std::vector<platform::Renderer*> renderers;

    void SetGlobalProgress(float gp) { globalProgress = gp; }
    const std::array<platform::Vector4, ControlCount>& ControlPositions() const { return m_positions; }
    const std::array<float, ControlCount>& ControlSizes() const { return m_sizes; }

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    std::vector<platform::Particle> m_buffer;
    std::array<platform::Vector4, ControlCount> m_positions{};
    std::array<float, ControlCount> m_sizes{};
    float m_timer = 0;
    LogOnce m_log;
};
