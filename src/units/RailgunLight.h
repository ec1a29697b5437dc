#pragma once
// A row of point lights along a railgun streak, lit by the streak's progress curves.
#include <functional>
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "units/LogOnce.h"

namespace platform {
class GameObject;
class Light;
}

class RailgunLight : public platform::Component {
public:
    // Template settings.
    float maxLength = 32;
    platform::AnimationCurve shaderProgressCurve;
    platform::AnimationCurve shaderImpactCurve;
    float moveHitToSource = 0.5f;
    int distanceBetweenLights = 1;
    bool scalingWithSize = true;
    float finalSize = 1;
    // Builds one point light on the object it is given; every light of the row is a copy.
    std::function<void(platform::GameObject&)> lightPrefab;
    float lightRange = 5;
    float lightIntensity = 1;
    platform::Color finalColor = platform::Color::white();
    bool scaleDensityWithSize = false;

    platform::Color currentColor = platform::Color::white();
    std::vector<platform::Vector3> pointLightSpawnPositions;
    float globalProgress = 0;
    float globalimpactProgress = 0;
    int positionArrayLenght = 0;
    std::vector<platform::Light*> lights;
    int roundedMaxLength = 0;
    float progress = 0;
    float impactProgress = 0;
    float resultProgress = 0;

    void Init();
    void CreateLights();
    void InitRailgunLight();
    void ActivateLights();
    void LaserControl();
    void UpdateLaserParts();
    void SetFinalColor(platform::Color color) { finalColor = color; }
    void SetGlobalProgress(float value) { globalProgress = value; }
    void SetGlobalImpactProgress(float value) { globalimpactProgress = value; }

protected:
    // The template's own set-up: the lights exist before the first frame.
    void Start() override { Init(); }
    void Update() override;

private:
    bool m_isLightsCreated = false;
    bool m_isInitDone = false;
    LogOnce m_log;
};
