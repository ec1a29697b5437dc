#pragma once
// Shakes a set of cameras: each shake is a number of swings whose size falls by the decay after
// every swing, along a fixed curve of directions. Shakes may overlap; their offsets add up. Each
// shake calls its end callback once, from a later frame, after it has left the active list; a
// destroyed component calls none.
#include <functional>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace platform {

enum class ShakeType {
    LocalPosition,  // the offset is in each camera's parent space
    Position,       // the offset is in world space
};

struct ShakeSettings {
    ShakeType type = ShakeType::LocalPosition;
    int numberOfShakes = 2;
    Vector3 shakeAmount = Vector3::one();     // per-axis scale of the position offset
    Vector3 rotationAmount = Vector3::one();  // per-axis degrees at full size
    float distance = 0.1f;                    // length of a full-size position swing
    float speed = 50;                         // swings per second
    float decay = 0.2f;                       // share of the size lost after each swing, 0 to 1
    float uiShakeModifier = 1;                // how much of the position offset the interface takes
    bool multiplyByTimeScale = true;          // scaled or real frame time
};

class CameraShake : public Component {
public:
    // The cameras this component moves; destroyed ones are skipped.
    std::vector<Weak<Camera>> cameras;

    void Shake(const ShakeSettings& settings, std::function<void()> callback = nullptr);
    void Shake(ShakeType type, int numberOfShakes, Vector3 shakeAmount, Vector3 rotationAmount,
               float distance, float speed, float decay, float uiShakeModifier, bool multiplyByTimeScale,
               std::function<void()> callback);
    bool IsShaking() const { return !m_shakes.empty(); }

    // Offsets applied to the cameras this frame, and the interface's share of the position offset.
    Vector3 positionOffset() const { return m_local + m_world; }
    Vector3 rotationOffset() const { return m_rotation; }
    Vector3 uiOffset() const { return m_ui; }

protected:
    void LateUpdate() override;
    void OnDestroy() override { m_shakes.clear(); }

private:
    struct Running {
        ShakeSettings settings;
        std::function<void()> callback;
        int swingsLeft;
        float size = 1;
        float phase = 0;  // 0 to 1 through the current swing
        Vector3 direction;
        Vector3 turn;
    };
    static void NextSwing(Running& shake);
    void Apply(Vector3 local, Vector3 world, Vector3 rotation);

    std::vector<Running> m_shakes;
    Vector3 m_local, m_world, m_rotation, m_ui;
};

}  // namespace platform
