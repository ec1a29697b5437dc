/*
 * Each frame copies the control system's particles into five fixed slots and writes those, the
 * transform's position and a curve value to the material of every renderer found in Start. A tween
 * begun in OnEnable drives m_timer and globalProgress from 0 to 1, and Update samples the curve at
 * that progress. The tween carries this object as its target, which is how OnDisable ends it.
 */
#include "units/SmartWaveController.h"

#include <string>
#include <utility>

#include "platform/text/Format.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"

namespace {
// The numbered property names, made once.
template <size_t... K>
std::array<std::string, sizeof...(K)> Numbered(const char* stem, std::index_sequence<K...>) {
    // One string per index, so five controls give the stem followed by 0 to 4.
    return {fmt::format("{}{}", stem, K)...};
}
const auto& PositionNames() {
    static const auto names =
        Numbered("_ControlParticlePosition", std::make_index_sequence<SmartWaveController::ControlCount>{});
    return names;
}
const auto& SizeNames() {
    static const auto names = Numbered("_ControlParticleSize", std::make_index_sequence<SmartWaveController::ControlCount>{});
    return names;
}
}  // namespace

void SmartWaveController::Start() {
    m_positions = {};
    m_sizes = {};
    renderers = gameObject()->GetComponentsInChildren<platform::Renderer>(true);
}

void SmartWaveController::OnEnable() {
    m_timer = 0;
    globalProgress = 0;
    // The tween reads its start value through the first lambda, so m_timer has to be back at 0
    // before this call.
    platform::Tween::To([this] { return m_timer; },
                        [this](float t) {
                            m_timer = t;
                            SetGlobalProgress(t);
                        },
                        1.0f, Duration)
        .SetEase(EaseType)
        .SetTarget(this);
    if (distortionSpherePS) distortionSpherePS->Emit(1);
    if (controlPS) controlPS->Emit(1);
}

void SmartWaveController::OnDisable() {
    platform::Tween::Kill(this);
}

void SmartWaveController::Update() {
    // A missing particle reads as a point of no size at the origin.
    platform::Particle cleared;
    cleared.size = 0;
    // Refilled before each read, so a slot that GetParticles leaves alone holds size 0 and not
    // last frame's particle.
    m_buffer.assign(ControlCount, cleared);
    float scale = 0;
    if (controlPS) {
        controlPS->GetParticles(m_buffer);
        scale = controlPS->transform()->lossyScale().x;
    } else {
        m_log.Error(fmt::format("SmartWaveController \"{}\" has no control particles: the wave has no shape",
                                gameObject()->name()));
    }
    for (int k = 0; k < ControlCount; ++k) {
        const platform::Particle& p = m_buffer[static_cast<size_t>(k)];
        m_positions[static_cast<size_t>(k)] = {p.position.x, p.position.y, p.position.z, 0};
        // Scaled by the world x scale only. Without a control system the scale stays 0, and with
        // it each size.
        m_sizes[static_cast<size_t>(k)] = p.size * scale;
    }
    platform::Vector3 at = transform()->position();
    float start = ac.Evaluate(globalProgress);
    for (platform::Renderer* renderer : renderers) {
        platform::Material* material = renderer->material();
        for (int k = 0; k < ControlCount; ++k) {
            size_t i = static_cast<size_t>(k);
            material->SetVector(PositionNames()[i], m_positions[i]);
            material->SetFloat(SizeNames()[i], m_sizes[i]);
        }
        material->SetVector("_StartLaserPosition", {at.x, at.y, at.z, 0});
        material->SetFloat("_StartLaserProgress", start);
        material->SetFloat("_PSLossyScale", scale);
    }
}
