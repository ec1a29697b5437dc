#pragma once
// The running application: folders, command line, quit, focus, links and the local clock.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace platform {

struct LocalDateTime {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    int dayOfWeek = 0;  // 0 = Sunday
};

namespace Application {
// The read-only data folder (holds "Config", "Localization", "Assets", "Mods").
const std::string& dataPath();
void SetDataPath(std::string path);
// The writable save root.
const std::string& persistentDataPath();
void SetPersistentDataPath(std::string path);

const std::vector<std::string>& GetCommandLineArgs();
void SetCommandLineArgs(std::vector<std::string> args);

void Quit();
bool IsQuitting();

bool isFocused();
int AddFocusListener(std::function<void(bool)> listener);
void RemoveFocusListener(int id);
void SetFocus(bool focused);  // backend side

bool runInBackground();
void SetRunInBackground(bool run);
int targetFrameRate();
void SetTargetFrameRate(int fps);

// Links are logged, never run as a command; the last one is kept for tests.
void OpenURL(const std::string& url);
const std::string& LastOpenedURL();

const std::string& platformName();  // "Linux"
bool isMobilePlatform();

// Local date and time; tests may fix the clock.
LocalDateTime Now();
void SetFixedNow(const LocalDateTime* fixed);

void Reset();
}  // namespace Application

}  // namespace platform
