#pragma once
// A sound-group sound of a visual-effect set: played at a position after a delay, straight by the
// sound-group package (no row, no per-frame cap, no middleware). Copied by value.
#include <string>

#include "platform/engine/Math.h"

struct SFXSet {
    float Delay = 0;  // seconds of game time
    std::string SFXName;  // the package's group
    float Volume = 1;  // fraction 0..1
    platform::Vector3 m_pos;

    // Defined by the sound service of the presentation layer.
    void Play(platform::Vector3 position);
};
