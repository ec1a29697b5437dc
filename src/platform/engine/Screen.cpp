/*
 * Holds the screen and quality settings in one shared state that both namespaces read and write.
 * The game's setters store a value and raise one common change count, which tells a backend that
 * there is something to apply. What the backend itself reports, the supported modes and the window
 * size, is stored without raising that count.
 */
#include "platform/engine/Screen.h"

#include <algorithm>

namespace platform {
namespace {
struct ScreenState {
    std::vector<Resolution> resolutions = {{1280, 720, 60}, {1600, 900, 60}, {1920, 1080, 60}};
    Resolution current{1920, 1080, 60};
    int width = 1920, height = 1080;
    bool fullScreen = false;
    int changes = 0;
    int quality = 2;
    int vsync = 1;
};
ScreenState& S() {
    static ScreenState s;
    return s;
}
}  // namespace

namespace Screen {
int width() { return S().width; }
int height() { return S().height; }
float dpi() { return 96.0f; }
Resolution currentResolution() { return S().current; }
std::vector<Resolution> resolutions() { return S().resolutions; }
bool fullScreen() { return S().fullScreen; }
void SetResolution(int w, int h, bool fs) {
    auto& s = S();
    s.width = w;
    s.height = h;
    s.fullScreen = fs;
    s.changes++;
}
void SetFullScreen(bool fs) {
    S().fullScreen = fs;
    S().changes++;
}
void SetSupportedResolutions(std::vector<Resolution> list, Resolution current) {
    S().resolutions = std::move(list);
    S().current = current;
}
// The count stays as it is, because the window already has this size and there is nothing left to
// apply.
void SetWindowSize(int w, int h) {
    S().width = w;
    S().height = h;
}
int ChangeCount() { return S().changes; }
void Reset() { S() = ScreenState{}; }
}  // namespace Screen

namespace QualitySettings {
int GetQualityLevel() { return S().quality; }
void SetQualityLevel(int level) {
    auto n = static_cast<int>(names().size());
    // The clamp needs at least one name, or its upper bound would fall below 0. With four names a
    // level of 7 becomes 3.
    S().quality = std::clamp(level, 0, n - 1);
    S().changes++;
}
std::vector<std::string> names() { return {"Low", "Medium", "High", "Ultra"}; }
int vSyncCount() { return S().vsync; }
void SetVSyncCount(int count) {
    S().vsync = std::clamp(count, 0, 4);
    S().changes++;
}
}  // namespace QualitySettings
}  // namespace platform
