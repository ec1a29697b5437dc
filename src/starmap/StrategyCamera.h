#pragma once
// The star map's camera rig: the overview, as the scene starts, and an orbital view of one node,
// flown to while the node's detail panel is open. Four transforms share the pose: FocusNode goes to
// the node, SeeCenterNode turns from it to the world origin, RotateNode holds the orbit angles and
// OffsetNode the camera's offset.
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace platform {
class Transform;
}
class StarNode;

class StrategyCamera : public platform::Component {
public:
    platform::Transform* FocusNode = nullptr;
    platform::Transform* SeeCenterNode = nullptr;
    platform::Transform* RotateNode = nullptr;
    platform::Transform* OffsetNode = nullptr;
    platform::Vector3 OrbitalViewRotation{30, -25, 25};
    platform::Vector3 OrbitalViewOffset{150, -50, -800};
    float CameraFilterFadeInTimePer = 0.34f;
    float CameraFilterFadeOutTimePer = 0.67f;
    float CameraFilterAlpha = 0.3f;
    float CameraFilterInRadius = 0.1f;
    float CameraFilterOutRadius = 0.7f;
    // The overview pose, remembered on the first frame.
    platform::Quaternion OriginalRot = platform::Quaternion::identity();
    platform::Vector3 OriginalOffset{};
    // The pending appear effect of the last flight; 0 when none.
    uint32_t Timer = 0;

    void FocusStarNode(StarNode* starNode, float time);
    void Restore(float time, bool isInstantly);

    // The rig under `parent`: the four transforms in a chain and the camera at its end.
    static StrategyCamera* Build(platform::Transform* rig, platform::Transform* camera);

protected:
    void Start() override;
    bool WantsFrameCalls() const override { return false; }

private:
    void StopTweens();
};

// A ring whose size stands for a node's distance from the world origin.
class StrategyOrbitalViewRay : public platform::Component {
public:
    platform::Transform* Orbital = nullptr;
    // The distance at which the ring has scale 1.
    float MaxDist = 2500;
    int Accuracy = 360;

    void Show(StarNode* starNode, float time);
    void Hide();

protected:
    void Start() override { Hide(); }
    bool WantsFrameCalls() const override { return false; }
};
