#include "presentation/VFXSet.h"

#include "core/Factory.h"
#include "core/Logger.h"
#include "core/TimerManager.h"

void VFXSet::Play(platform::Vector3 position, platform::Quaternion rotation) {
    m_pos = position;
    m_rot = rotation;
    if (Delay <= 0) {
        OnPlay();
        return;
    }
    VFXSet copy = *this;
    TimerManager::Instance().SetTimer(Delay, [copy] { copy.OnPlay(); });
}

platform::ParticleSystem* VFXSet::OnPlay() const {
    // A set names no layer of its own: the effect stands wherever it is spawned.
    Logger::LogError("未指定特效层级");
    return Factory::Instance().ShowParticleOneShot(VFXName, m_pos, m_rot, nullptr);
}

void VSFXSet::Play(platform::Vector3 position, platform::Quaternion rotation) {
    for (VFXSet& set : VFX) set.Play(position, rotation);
    for (SFXSet& set : SFX) set.Play(position);
}
