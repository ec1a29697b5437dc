/*
 * Spreads point lights along the object's local z axis and drives their brightness from two
 * curves. Init creates the lights once and sets up the row; Update then works out the count,
 * brightness and size again each frame. The number lit is the smaller of positionArrayLenght and
 * the lights created.
 */
#include "units/RailgunLight.h"

#include <algorithm>

#include "platform/text/Format.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/Transform.h"

// The order matters: CreateLights reads roundedMaxLength, and UpdateLaserParts reads the count and
// resultProgress set before it.
void RailgunLight::Init() {
    roundedMaxLength = platform::Mathf::RoundToInt(maxLength);
    CreateLights();
    InitRailgunLight();
    ActivateLights();
    LaserControl();
    UpdateLaserParts();
    m_isInitDone = true;
}

void RailgunLight::CreateLights() {
    if (m_isLightsCreated) return;
    // Set before the template check, so a missing template is not tried again and a repeated Init
    // adds no second row.
    m_isLightsCreated = true;
    if (!lightPrefab) {
        m_log.Error(fmt::format("RailgunLight \"{}\" has no light template: no light is drawn", gameObject()->name()));
        return;
    }
    for (int i = 0; i < roundedMaxLength; ++i) {
        platform::GameObject* go = platform::GameObject::Create("RailgunPointLight", transform());
        lightPrefab(*go);
        auto* light = go->GetOrAddComponent<platform::Light>();
        go->SetActive(false);
        light->color = finalColor;
        lights.push_back(light);
    }
}

// A length of 32 with a spacing of 2 gives 16 lights; a spacing of 0 gives none instead of
// dividing by zero.
void RailgunLight::InitRailgunLight() {
    positionArrayLenght =
        distanceBetweenLights > 0 ? platform::Mathf::RoundToInt(maxLength / static_cast<float>(distanceBetweenLights)) : 0;
    pointLightSpawnPositions.assign(static_cast<size_t>(std::max(0, positionArrayLenght)), platform::Vector3::zero());
}

void RailgunLight::ActivateLights() {
    // Everything goes dark first, so a shorter row leaves no light on past its end.
    for (platform::Light* light : lights) light->gameObject()->SetActive(false);
    int lit = std::min(positionArrayLenght, static_cast<int>(lights.size()));
    for (int j = 0; j < lit; ++j) {
        lights[static_cast<size_t>(j)]->color = finalColor;
        lights[static_cast<size_t>(j)]->gameObject()->SetActive(true);
    }
}

void RailgunLight::LaserControl() {
    if (shaderProgressCurve.length() == 0 || shaderImpactCurve.length() == 0)
        m_log.Error(fmt::format("RailgunLight \"{}\" lacks a progress curve: its lights stay dark", gameObject()->name()));
    progress = shaderProgressCurve.Evaluate(globalProgress);
    impactProgress = shaderImpactCurve.Evaluate(globalimpactProgress);
    // The curves add up: 0.6 and 0.2 light the row at 0.8 of lightIntensity.
    resultProgress = progress + impactProgress;
}

void RailgunLight::UpdateLaserParts() {
    int lit = std::min(positionArrayLenght, static_cast<int>(lights.size()));
    for (int j = 0; j < lit; ++j) {
        platform::Light* light = lights[static_cast<size_t>(j)];
        // With a spacing of 2, the third light (j = 2) sits at z 4.
        light->transform()->SetLocalPosition({0, 0, static_cast<float>(distanceBetweenLights * j)});
        light->intensity = lightIntensity * resultProgress;
        light->range = finalSize * lightRange;
    }
}

void RailgunLight::Update() {
    if (!m_isInitDone) return;
    if (scalingWithSize) finalSize = transform()->lossyScale().x;
    InitRailgunLight();
    LaserControl();
    int active = 0;
    for (platform::Light* light : lights)
        if (light->gameObject()->activeSelf()) ++active;
    // Switching objects is kept for a changed count or colour; position, intensity and range are
    // written every frame.
    if (active != positionArrayLenght || currentColor != finalColor) ActivateLights();
    UpdateLaserParts();
    currentColor = finalColor;
}
