#pragma once
// One particle beam of a railgun streak: a row of particles along the object's forward axis up to the
// streak's length, and a shader fed the beam's progress, ends and size every frame.
#include <vector>

#include "platform/engine/AnimationCurve.h"
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/ParticleSystem.h"
#include "units/LogOnce.h"

namespace platform {
class ParticleSystemRenderer;
}

class RailgunLine : public platform::Component {
public:
    // Template settings.
    float maxLength = 1;
    platform::AnimationCurve shaderProgressCurve;
    platform::AnimationCurve shaderImpactCurve;
    float moveHitToSource = 0.5f;
    int particleMeshLength = 1;
    bool scalingWithSize = true;
    float finalSize = 1;

    // Size at the last particle layout.
    float preSize = 0;
    float HitLength = 0;
    platform::ParticleSystem* ps = nullptr;
    platform::ParticleSystemRenderer* psr = nullptr;
    platform::Vector3 positionForExplosion;
    platform::Vector3 endPoint;
    std::vector<platform::Vector3> particleSpawnPositions;
    float globalProgress = 0;
    float globalimpactProgress = 0;
    std::vector<platform::Particle> particles;
    int positionArrayLength = 0;
    // Set once the line has laid out its particles.
    bool tempFix = false;

    void Init();
    void InitRailgun();
    void LaserControl();
    void UpdateLaserParts();
    void SetGlobalProgress(float progress) { globalProgress = progress; }
    void SetGlobalImpactProgress(float progress) { globalimpactProgress = progress; }
    platform::Vector3 GetEndPointPosition() const { return positionForExplosion; }

protected:
    void Start() override;
    void Update() override;

private:
    // A curve without keys reads 0: said once per line.
    float EvaluateCurve(const platform::AnimationCurve& curve, const char* name, float t);
    LogOnce m_log;
};
