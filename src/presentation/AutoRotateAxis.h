#pragma once
// Spins its object about an axis at a steady speed in unit time; the chaotic kind wobbles, changing
// its speed factor towards a new random target every few seconds.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Transform.h"

class AutoRotateAxis : public platform::Component {
public:
    platform::Vector3 Axis{0, 1, 0};
    float Speed = 0;  // degrees per second
    bool IsClockwise = false;
    platform::Space RelativeSpace = platform::Space::World;
    platform::Vector3 RotateAxis{};

protected:
    void OnEnable() override {}
    void Start() override;
    void LateUpdate() override;
    float Direction() const { return IsClockwise ? 1.0f : -1.0f; }
};

class AutoRotateAxisChaos : public AutoRotateAxis {
public:
    // Least and most seconds between two targets; (0, 0) stands for (3, 5).
    platform::Vector2 ChaosRating{};
    float ChaosSpeed = 1;
    float Factor = 0;
    float Limit = 0;
    float Timer = 0;
    float RndRating = 0;

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float DrawRating() const;
};
