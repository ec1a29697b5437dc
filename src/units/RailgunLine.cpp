/*
 * Rebuilds one beam from maxLength and the object's scale. InitRailgun works out the particle
 * count and end point, LaserControl hands progress and ends to the material, and UpdateLaserParts
 * writes the particles; the last two read what the first one set. Progress given to
 * SetGlobalProgress reaches the shader at the next LaserControl.
 */
#include "units/RailgunLine.h"

#include "platform/text/Format.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystemRenderer.h"
#include "platform/engine/Transform.h"

using platform::Vector3;

namespace {
platform::Vector4 ToVector4(Vector3 v) {
    return {v.x, v.y, v.z, 0};
}
}  // namespace

void RailgunLine::Start() {
    ps = gameObject()->GetComponent<platform::ParticleSystem>();
    psr = gameObject()->GetComponent<platform::ParticleSystemRenderer>();
    HitLength = 0;
    InitRailgun();
    LaserControl();
    UpdateLaserParts();
    tempFix = true;
}

// Does nothing before Start, which fetches the particle system and renderer and does the first
// layout itself.
void RailgunLine::Init() {
    if (!tempFix) return;
    InitRailgun();
    LaserControl();
    UpdateLaserParts();
}

void RailgunLine::InitRailgun() {
    HitLength = maxLength;
    float step = finalSize * static_cast<float>(particleMeshLength);
    // A line of no width (or no mesh length) has nothing to lay out, rather than endless particles.
    int n = step > 0 ? platform::Mathf::RoundToInt(maxLength / step) : 0;
    // Rounding down would leave the end uncovered: with a step of 1, a length of 4.3 rounds to 4
    // and gets a fifth particle.
    if (step > 0 && maxLength > static_cast<float>(n)) ++n;
    positionArrayLength = n;
    particleSpawnPositions.assign(static_cast<size_t>(n), Vector3::zero());
    Vector3 from = transform()->position();
    // The point 1000 units ahead only gives a direction; MoveTowards stops after maxLength.
    endPoint = Vector3::MoveTowards(from, from + transform()->forward() * 1000.0f, maxLength);
    positionForExplosion = endPoint;
}

float RailgunLine::EvaluateCurve(const platform::AnimationCurve& curve, const char* name, float t) {
    if (curve.length() == 0)
        m_log.Error(fmt::format("RailgunLine \"{}\" has no {}: the line is drawn without progress",
                                gameObject()->name(), name));
    return curve.Evaluate(t);
}

void RailgunLine::LaserControl() {
    float progress = EvaluateCurve(shaderProgressCurve, "shaderProgressCurve", globalProgress);
    float impact = EvaluateCurve(shaderImpactCurve, "shaderImpactCurve", globalimpactProgress);
    // Checked after the curves are read, so a missing curve is logged even without a renderer.
    if (!psr) return;
    platform::Material* material = psr->material();
    material->SetFloat("_Progress", progress);
    material->SetFloat("_ImpactProgress", impact);
    material->SetVector("_StartPosition", ToVector4(transform()->position()));
    material->SetVector("_EndPosition", ToVector4(endPoint));
    material->SetFloat("_Distance", HitLength);
    material->SetFloat("_MaxDist", HitLength);
    material->SetFloat("_FinalSize", finalSize);
}

// Particle i sits at size times mesh length times i: size 2, mesh length 1 and i = 3 give z 6.
void RailgunLine::UpdateLaserParts() {
    particles.assign(static_cast<size_t>(positionArrayLength), platform::Particle{});
    for (int i = 0; i < positionArrayLength; ++i) {
        platform::Particle& p = particles[static_cast<size_t>(i)];
        p.position = {0, 0, finalSize * static_cast<float>(particleMeshLength * i)};
        p.size = finalSize;
        p.color = platform::Color::white();
        p.lifetime = ps ? ps->startLifetime : 0;
    }
    if (ps) ps->SetParticles(particles);
}

void RailgunLine::Update() {
    if (scalingWithSize) finalSize = transform()->lossyScale().x;
    InitRailgun();
    LaserControl();
    int count = ps ? ps->particleCount() : 0;
    // Particles are rewritten only when the live count or the size differs. preSize starts at 0,
    // so the first frame with a nonzero size writes them.
    if (count != positionArrayLength || finalSize != preSize) UpdateLaserParts();
    preSize = finalSize;
}
