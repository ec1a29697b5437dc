#pragma once
// The window, its drawing and the sound device are built into a module of their own, loaded when a
// window is wanted: a headless run never maps the window and sound libraries, which cost about a
// fifth of its start-up.
#include <memory>
#include <string>

#include "platform/audio/SoundOutput.h"
#include "platform/render/Backend.h"

namespace platform {

struct WindowModule {
    // Raised when the module's side of this table changes shape, so a stale module is refused.
    static constexpr int kVersion = 1;
    int version = kVersion;
    // A window backend; null, with the reason in `error`, when no window can be made.
    std::unique_ptr<Backend> (*createWindow)(std::string* error) = nullptr;
    // The window library's video driver of a window made here ("x11", "offscreen", ...).
    std::string (*videoDriver)(const Backend& window) = nullptr;
    // Writes the window's current frame as a PNG; false, with an error line, when it fails.
    bool (*saveScreenshot)(Backend& window, const std::string& path) = nullptr;
    // The default sound device; null (with one log line) when there is none.
    std::unique_ptr<audio::SoundOutput> (*openMixer)() = nullptr;
};

// The module's file name, looked for in the "lib" folder beside the executable.
inline constexpr const char* kWindowModuleFile = "libstartactics_window.so";

// Loads the module once per process; null, with the reason in `error`, when it cannot be loaded.
const WindowModule* LoadWindowModule(std::string* error = nullptr);

}  // namespace platform
