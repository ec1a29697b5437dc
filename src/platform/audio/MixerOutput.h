#pragma once
// The sound device of the window backend, through the SDL mixer.
#include <memory>

#include "platform/audio/SoundOutput.h"

namespace platform::audio {

// Opens the default sound device; none (with one log line) when there is no device.
std::unique_ptr<SoundOutput> OpenMixer();

}  // namespace platform::audio
