#pragma once
// The sound service. Only its after-frame step is here so far: the per-frame record of played
// sounds, which keeps one sound from starting twice in a frame, is emptied every frame by the root.
#include <string>
#include <vector>

#include "core/Singleton.h"

class AudioManager : public Singleton<AudioManager> {
public:
    // Sound ids started during the current frame.
    std::vector<std::string> SoundsPlayedInFrame;

    void LateUpdate();

private:
    friend class Singleton<AudioManager>;
    AudioManager() = default;
};
