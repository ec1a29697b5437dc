#pragma once
// Screen and quality settings. The backend reports what the display offers and applies changes.
#include <string>
#include <vector>

namespace platform {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
    bool operator==(const Resolution&) const = default;
};

namespace Screen {
int width();
int height();
float dpi();
Resolution currentResolution();
std::vector<Resolution> resolutions();
bool fullScreen();
void SetResolution(int width, int height, bool fullScreen);
void SetFullScreen(bool fullScreen);

// Backend side.
void SetSupportedResolutions(std::vector<Resolution> list, Resolution current);
void SetWindowSize(int width, int height);  // the window was resized by the user
int ChangeCount();  // grows whenever the game changes a screen setting, so backends can apply it
void Reset();
}  // namespace Screen

namespace QualitySettings {
int GetQualityLevel();
void SetQualityLevel(int level);
std::vector<std::string> names();
int vSyncCount();
void SetVSyncCount(int count);
}  // namespace QualitySettings

}  // namespace platform
