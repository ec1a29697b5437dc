// The table the executable finds the window module by.
#include "platform/audio/MixerOutput.h"
#include "platform/render/WindowModule.h"
#include "platform/render/sdl/SdlBackend.h"

namespace {
using platform::Backend;
using platform::SdlBackend;

// Fills a constant table with functions that create an SDL window and act on it, and hands out its
// address through one exported C symbol.
std::unique_ptr<Backend> CreateWindow(std::string* error) {
    return SdlBackend::Create({}, error);
}

// The downcast holds only for a window that CreateWindow made; SaveScreenshot relies on the same.
std::string VideoDriver(const Backend& window) {
    return static_cast<const SdlBackend&>(window).videoDriver();
}

bool SaveScreenshot(Backend& window, const std::string& path) {
    return static_cast<SdlBackend&>(window).SaveScreenshot(path);
}

const platform::WindowModule kModule{platform::WindowModule::kVersion, &CreateWindow, &VideoDriver,
                                     &SaveScreenshot, &platform::audio::OpenMixer};
}  // namespace

// C linkage keeps the symbol name unmangled, so it can be looked up by its plain text.
extern "C" __attribute__((visibility("default"))) const platform::WindowModule* StartacticsWindowModule() {
    return &kModule;
}
