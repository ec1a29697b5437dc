#pragma once
// A hidden offscreen window for looks tests: fixed frame length, no frame-rate limit, the same
// pixels with or without a desktop.
#include <cstdlib>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/render/sdl/PixelImage.h"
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

// The window's last frame saved under the running test's name, in RENDER_TEST_OUT when it is set and
// in `dir` otherwise, and read back; empty when it could not be saved.
inline platform::PixelImage SavedScreenshot(platform::SdlBackend& window, const std::string& dir) {
    const char* keep = std::getenv("RENDER_TEST_OUT");
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    for (char& c : name)
        if (c == '/') c = '_';
    const std::string path = (keep ? std::string(keep) : dir) + "/" + name + ".png";
    EXPECT_TRUE(window.SaveScreenshot(path));
    auto img = platform::PixelImage::Load(path);
    return img ? *img : platform::PixelImage{};
}

}  // namespace testing_support
