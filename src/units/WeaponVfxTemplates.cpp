#include "units/WeaponVfxTemplates.h"

#include <memory>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Light.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/engine/MeshRenderer.h"
#include "platform/engine/MeshShapes.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/pool/PoolManager.h"
#include "units/EMPulse.h"
#include "units/Laser.h"
#include "units/MyDistortion.h"
#include "units/MyShockwave.h"
#include "units/Railgun.h"
#include "units/RailgunController.h"
#include "units/RailgunLight.h"
#include "units/RailgunLine.h"
#include "units/SmartWaveController.h"

using platform::AnimationCurve;
using platform::GameObject;

namespace {

constexpr int kTransparentQueue = 3000;

std::shared_ptr<platform::Material> Transparent(const std::string& shader) {
    auto material = std::make_shared<platform::Material>(shader);
    material->SetRenderQueue(kTransparentQueue);
    return material;
}

void Register(const char* name, platform::PoolFiller fill) {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate(name)) pools.RegisterTemplate(std::string(name), std::move(fill));
}

// Particles a script lays out and drives: nothing is emitted and nothing ages out on its own.
platform::ParticleSystem* ScriptedParticles(GameObject& go) {
    auto* ps = go.AddComponent<platform::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->emissionRate = 0;
    ps->startSpeed = 0;
    ps->startLifetime = 3600;
    ps->simulationSpace = platform::ParticleSystemSimulationSpace::Local;
    return ps;
}

// The root system of a one-shot effect: it keeps the effect out for `seconds`, then lets it go.
void EffectLifetime(GameObject& go, float seconds) {
    auto* ps = go.AddComponent<platform::ParticleSystem>();
    ps->loop = false;
    ps->duration = seconds;
    ps->emissionRate = 0;
}

// A system whose particles the wave emits itself, one per play.
platform::ParticleSystem* EmittedOnce(GameObject& go, float speed) {
    auto* ps = go.AddComponent<platform::ParticleSystem>();
    ps->playOnAwake = false;
    ps->loop = false;
    ps->duration = 1;
    ps->emissionRate = 0;
    ps->startLifetime = 1;
    ps->startSpeed = speed;
    return ps;
}

void BuildLaser(GameObject& go) {
    auto* line = go.AddComponent<platform::LineRenderer>();
    line->SetSharedMaterial(Transparent("Custom/Laser"));
    go.AddComponent<Laser>();
}

RailgunLine* BuildRailgunLine(GameObject& controller, const char* name, float meshLength) {
    GameObject* go = GameObject::Create(name, controller.transform());
    ScriptedParticles(*go);
    go->AddComponent<platform::ParticleSystemRenderer>()->SetSharedMaterial(Transparent("Custom/RailgunLine"));
    auto* line = go->AddComponent<RailgunLine>();
    line->particleMeshLength = static_cast<int>(meshLength);
    // The streak flashes in over the first fifth of its run and dies away.
    line->shaderProgressCurve = AnimationCurve{{0, 0}, {0.2f, 1}, {1, 0}};
    line->shaderImpactCurve = AnimationCurve{{0, 1}, {1, 0}};
    return line;
}

void BuildRailgun(GameObject& go) {
    GameObject* controllerObject = GameObject::Create("RailgunController", go.transform());
    auto* controller = controllerObject->AddComponent<RailgunController>();
    controller->RailgunLineList = {BuildRailgunLine(*controllerObject, "Core", 1),
                                   BuildRailgunLine(*controllerObject, "Glow", 2)};
    GameObject* lightsObject = GameObject::Create("RailgunLight", controllerObject->transform());
    auto* lights = lightsObject->AddComponent<RailgunLight>();
    lights->maxLength = 8;
    lights->distanceBetweenLights = 2;
    lights->shaderProgressCurve = AnimationCurve{{0, 1}, {1, 0}};
    lights->shaderImpactCurve = AnimationCurve::Constant(0);
    lights->lightPrefab = [](GameObject& light) { light.AddComponent<platform::Light>()->type = platform::LightType::Point; };
    go.AddComponent<Railgun>();
}

void BuildShockDistortion(GameObject& go) {
    go.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Transparent("Custom/ShockDistortion"));
    go.AddComponent<MyDistortion>();
    // Without a distorting shader the window shows the ring itself, faintly; it is made in the ring's
    // own plane, which the spawn turn lays flat.
    namespace shapes = platform::MeshShapes;
    platform::MeshRenderer* ring = shapes::AddMeshChild(
        go, "Ring", shapes::Ring(shapes::RegularPolygon(32, 0.5f), shapes::RegularPolygon(32, 0.42f), 0,
                                 platform::Color{0.8f, 0.9f, 1, 0.18f}),
        platform::Color::white(), kTransparentQueue);
    ring->transform()->SetLocalEulerAngles({-90, 0, 0});
}

// Sparks where a shot lands: a glow rising towards the camera for a second.
void BuildHitSparks(GameObject& go) {
    EffectLifetime(go, 0.2f);
    GameObject* sparks = GameObject::Create("Texture", go.transform());
    sparks->transform()->SetLocalEulerAngles({-90, 0, 0});
    auto* ps = sparks->AddComponent<platform::ParticleSystem>();
    ps->loop = false;
    ps->duration = 0.2f;
    ps->emissionRate = 0;
    ps->startLifetime = 1;
    ps->startSpeed = 0.6f;
    ps->startSize = 0.45f;
    ps->startColor = platform::Color{0.35f, 1, 0.78f, 1};
    // A fixed count, so a shot draws nothing from the game's random numbers.
    ps->bursts = {{0, 6, 6, 1, 0.01f}};
    sparks->AddComponent<platform::ParticleSystemRenderer>();
}

void BuildPulse(GameObject& go) {
    EffectLifetime(go, 0.6f);
    auto material = Transparent("Custom/EMPulse");
    material->SetColor("_Color", {0.4f, 0.8f, 1, 1});
    material->SetColor("_TextureColor", {1, 1, 1, 0.8f});
    go.AddComponent<platform::MeshRenderer>()->SetSharedMaterial(material);
    go.AddComponent<EMPulse>()->Time = 0.6f;
}

void BuildShockWave(GameObject& go) {
    EffectLifetime(go, 1);
    // On a child: the wave comes back to its place under the effect, wherever the effect is played.
    GameObject* body = GameObject::Create("Wave", go.transform());
    body->AddComponent<platform::MeshRenderer>();
    auto* wave = body->AddComponent<MyShockwave>();
    wave->radiusOverTime = AnimationCurve{{0, 0}, {1, 4}};
    wave->amplitudeOverTime = AnimationCurve{{0, 1}, {1, 0}};
    wave->waveSizeOverTime = AnimationCurve{{0, 0.6f}, {1, 0.1f}};
}

void BuildSmartWave(GameObject& go) {
    EffectLifetime(go, 1);
    auto* wave = go.AddComponent<SmartWaveController>();
    GameObject* control = GameObject::Create("Control", go.transform());
    wave->controlPS = EmittedOnce(*control, 3);
    GameObject* sphere = GameObject::Create("Sphere", go.transform());
    wave->distortionSpherePS = EmittedOnce(*sphere, 0);
    GameObject* body = GameObject::Create("Wave", go.transform());
    body->AddComponent<platform::MeshRenderer>()->SetSharedMaterial(Transparent("Custom/SmartWave"));
    wave->ac = AnimationCurve{{0, 0}, {1, 1}};
    wave->Duration = 1;
}

}  // namespace

namespace WeaponVfxTemplates {

void Register() {
    ::Register("Laser_1", BuildLaser);
    ::Register("Railgun_1", BuildRailgun);
    ::Register("ShockDistortion", BuildShockDistortion);
    ::Register("EMPulse_1", BuildPulse);
    ::Register("HitSparks", BuildHitSparks);
    ::Register("ShockWave_1", BuildShockWave);
    ::Register("SmartWave_1", BuildSmartWave);
}

}  // namespace WeaponVfxTemplates
