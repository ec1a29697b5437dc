#pragma once
// The backend with a real window: input and window events feed the engine's input, screen and
// application state, the window follows the screen settings, and each frame draws the scene
// through the cameras and then the interface tree. With the window library's offscreen driver
// (SDL_VIDEODRIVER=offscreen) it runs without a display, so CI can render and take screenshots.
#include <memory>
#include <string>

#include "platform/render/Backend.h"
#include "platform/render/sdl/PixelImage.h"

namespace platform {

struct SdlBackendOptions {
    int width = 0;  // 0: the screen settings' size, kept inside the desktop
    int height = 0;
    std::string title = "StarTactics";
    bool hidden = false;    // no window on the desktop (tests, benchmarks)
    bool software = false;  // the software renderer even where a faster one exists
    // Sleep to the frame cap (vertical sync or Application::targetFrameRate); off to run flat out.
    bool limitFrameRate = true;
    float fixedDelta = 0;  // > 0: every frame lasts this long, as headless, for reproducible captures
};

struct SdlFrameStats {
    int sceneItems = 0;
    int graphics = 0;
    int triangles = 0;
    int batches = 0;
};

class SdlBackend : public Backend {
public:
    // Null (with the reason in `error`) when no window can be made.
    static std::unique_ptr<SdlBackend> Create(const SdlBackendOptions& options = {},
                                              std::string* error = nullptr);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void PollEvents() override;
    float NextDelta() override;
    void Present() override;
    bool IsHeadless() const override { return false; }

    // Draws the current state of the world into the frame being built, without showing it.
    void Draw();
    // Clears and shows a frame with nothing drawn: the floor under every frame's cost.
    void PresentEmpty();
    // The current state as pixels, and as a PNG file (false, with an error line, when it fails).
    PixelImage CaptureFrame();
    bool SaveScreenshot(const std::string& path);

    int width() const;
    int height() const;
    std::string videoDriver() const;
    std::string rendererName() const;
    long long presentedFrames() const;
    const SdlFrameStats& lastFrameStats() const;

private:
    SdlBackend();
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace platform
