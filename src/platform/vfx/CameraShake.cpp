#include "platform/vfx/CameraShake.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

namespace platform {

namespace {
// Below this size a swing moves nothing a player could see.
constexpr float MinimumSize = 1e-4f;
}  // namespace

void CameraShake::Shake(const ShakeSettings& settings, std::function<void()> callback) {
    Running shake{settings, std::move(callback), settings.numberOfShakes, 1, 0, {}, {}};
    shake.settings.decay = std::clamp(settings.decay, 0.0f, 1.0f);
    NextSwing(shake);
    m_shakes.push_back(std::move(shake));
}

void CameraShake::Shake(ShakeType type, int numberOfShakes, Vector3 shakeAmount, Vector3 rotationAmount,
                        float distance, float speed, float decay, float uiShakeModifier,
                        bool multiplyByTimeScale, std::function<void()> callback) {
    Shake(ShakeSettings{type, numberOfShakes, shakeAmount, rotationAmount, distance, speed, decay,
                        uiShakeModifier, multiplyByTimeScale},
          std::move(callback));
}

void CameraShake::NextSwing(Running& shake) {
    // A fixed curve: each swing turns the direction by the golden angle and tips it up and down, so
    // shakes look alike on every run and draw nothing from the game's random numbers.
    constexpr float GoldenAngle = 2.39996323f;
    const float swing = static_cast<float>(shake.settings.numberOfShakes - shake.swingsLeft);
    const float around = swing * GoldenAngle;
    const float tip = (static_cast<int>(swing) % 2 == 0 ? 0.35f : -0.35f);
    shake.direction = Vector3{std::cos(around), tip, std::sin(around)}.Normalized();
    shake.turn = Vector3{std::sin(around), std::cos(around), tip}.Normalized();
}

void CameraShake::LateUpdate() {
    if (m_shakes.empty()) return;
    Vector3 local, world, rotation, ui;
    std::vector<std::function<void()>> ended;
    for (auto it = m_shakes.begin(); it != m_shakes.end();) {
        Running& shake = *it;
        const ShakeSettings& s = shake.settings;
        float delta = s.multiplyByTimeScale ? Time::deltaTime() : Time::unscaledDeltaTime();
        // A shake that cannot move (no swings, no speed) still ends, so its caller goes on.
        bool done = shake.swingsLeft <= 0 || s.speed <= 0;
        if (!done) shake.phase += delta * s.speed;
        while (!done && shake.phase >= 1) {
            shake.phase -= 1;
            shake.size *= 1 - s.decay;
            done = --shake.swingsLeft <= 0 || shake.size < MinimumSize;
            if (!done) NextSwing(shake);
        }
        if (done) {
            ended.push_back(std::move(shake.callback));
            it = m_shakes.erase(it);
            continue;
        }
        float swing = shake.size * std::sin(std::numbers::pi_v<float> * shake.phase);
        Vector3 offset = Vector3::Scale(s.shakeAmount, shake.direction) * (s.distance * swing);
        (s.type == ShakeType::LocalPosition ? local : world) += offset;
        rotation += Vector3::Scale(s.rotationAmount, shake.turn) * swing;
        ui += offset * s.uiShakeModifier;
        ++it;
    }
    Apply(local, world, rotation);
    m_ui = ui;
    // Callbacks run last: one may start a new shake or ask whether another still runs.
    for (auto& call : ended)
        if (call) call();
}

void CameraShake::Apply(Vector3 local, Vector3 world, Vector3 rotation) {
    Quaternion undo = Quaternion::Inverse(Quaternion::Euler(m_rotation));
    Quaternion turn = Quaternion::Euler(rotation);
    for (auto& weak : cameras) {
        Camera* camera = weak.Get();
        if (!camera) continue;
        Transform* t = camera->transform();
        t->SetLocalPosition(t->localPosition() - m_local + local);
        if (m_world != world) t->SetPosition(t->position() - m_world + world);
        t->SetLocalRotation(t->localRotation() * undo * turn);
    }
    m_local = local;
    m_world = world;
    m_rotation = rotation;
}

}  // namespace platform
