/*
 * Registers three beam templates with the pool, each a name paired with a function that fills a
 * game object. Such a function adds the platform's mesh or bolt first and the presentation
 * component last; the two ray beams differ only in that last component.
 */
#include "presentation/BeamTemplates.h"

#include <string>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Material.h"
#include "platform/pool/PoolManager.h"
#include "platform/vfx/BezierRayMesh.h"
#include "platform/vfx/LightningBoltPath.h"
#include "presentation/Lightning.h"
#include "presentation/LinkRayRenderer.h"
#include "presentation/RayRenderer.h"

using platform::GameObject;

namespace {

constexpr int TransparentQueue = 3000;

// Two rays: a wide faint glow and a narrow bright core over it, thinner towards the ends.
void AddRays(GameObject& go) {
    auto* mesh = go.AddComponent<platform::BezierRayMesh>();
    platform::Material glow("RayAdditive", "RayGlow");
    glow.SetRenderQueue(TransparentQueue);
    glow.SetColor(platform::Color{1, 1, 1, 0.35f});
    platform::Material core("RayAdditive", "RayCore");
    core.SetRenderQueue(TransparentQueue);
    core.SetColor(platform::Color::white());
    mesh->AddRay(glow, 1).Renderer->SetWidthCurve(platform::AnimationCurve::Constant(1));
    platform::AnimationCurve taper;
    // Width along the ray: 0.25 at both ends, 0.4 between 15 and 85 percent of its length.
    taper.SetKeys({{0, 0.25f}, {0.15f, 0.4f}, {0.85f, 0.4f}, {1, 0.25f}});
    mesh->AddRay(core, 1).Renderer->SetWidthCurve(std::move(taper));
}

void BuildLinkRay(GameObject& go) {
    AddRays(go);
    go.AddComponent<LinkRayRenderer>();
}

void BuildRay(GameObject& go) {
    AddRays(go);
    go.AddComponent<RayRenderer>();
}

void BuildLightning(GameObject& go) {
    auto* bolt = go.AddComponent<platform::LightningBoltPath>();
    platform::Material material("LightningAdditive", "LightningBolt");
    material.SetRenderQueue(TransparentQueue);
    // Copied to the heap, since the local material ends with this function.
    bolt->SetSharedMaterial(std::make_shared<platform::Material>(material));
    go.AddComponent<Lightning>();
}

// A name that already has a template keeps it, so registering twice changes nothing.
void Register(const char* name, void (*build)(GameObject&)) {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate(name)) pools.RegisterTemplate(std::string(name), platform::PoolFiller(build));
}

}  // namespace

namespace BeamTemplates {

// The leading :: is needed: a plain Register in here would find this function and not the helper
// above.
void Register() {
    ::Register("LinkRay", BuildLinkRay);
    ::Register("Ray_1", BuildRay);
    ::Register("Lightning_1", BuildLightning);
}

}  // namespace BeamTemplates
