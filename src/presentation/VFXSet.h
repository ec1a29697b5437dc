#pragma once
// Effects played without a table row: a particle template after a delay (VFXSet), and a list of
// those with sound-group sounds (VSFXSet). Copied by value.
#include <string>
#include <vector>

#include "data/cells/SFXSet.h"
#include "platform/engine/Math.h"

namespace platform {
class ParticleSystem;
}

struct VFXSet {
    float Delay = 0;  // seconds of game time
    std::string VFXName;  // a particle template
    platform::Vector3 m_pos;
    platform::Quaternion m_rot = platform::Quaternion::identity();

    // Remembers where, then spawns now or, for a positive delay, a copy later.
    void Play(platform::Vector3 position, platform::Quaternion rotation);
    // The template as a one-shot effect at the remembered place, with no parent; none when it has
    // no template.
    platform::ParticleSystem* OnPlay() const;
};

struct VSFXSet {
    std::vector<VFXSet> VFX;
    std::vector<SFXSet> SFX;

    // Every effect in order, then every sound, at the position.
    void Play(platform::Vector3 position, platform::Quaternion rotation);
};
