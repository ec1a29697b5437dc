#pragma once
// A hidden offscreen window for looks tests: fixed frame length, no frame-rate limit, the same
// pixels with or without a desktop.
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/render/sdl/SdlBackend.h"

namespace testing_support {

inline std::unique_ptr<platform::SdlBackend> OpenOffscreenWindow(int width, int height, std::string* error) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    platform::SdlBackendOptions o;
    o.width = width;
    o.height = height;
    o.hidden = true;
    o.limitFrameRate = false;
    o.fixedDelta = 1.0f / 60.0f;
    return platform::SdlBackend::Create(o, error);
}

}  // namespace testing_support
