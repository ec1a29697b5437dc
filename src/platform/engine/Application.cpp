/*
 * Holds the process-wide application settings and state behind free functions. They all work on
 * one AppState reached through S(), so a value set in one place is seen everywhere. SetFocus also
 * notifies listeners, and Now can be pinned to a fixed time.
 */
#include "platform/engine/Application.h"

#include <ctime>
#include <utility>

#include "platform/engine/Log.h"

namespace platform::Application {
namespace {
struct AppState {
    std::string dataPath, persistentPath;
    std::vector<std::string> args;
    bool quitting = false;
    bool focused = true;
    std::vector<std::pair<int, std::function<void(bool)>>> focusListeners;
    int nextId = 1;
    bool runInBackground = false;
    int targetFrameRate = -1;
    std::string lastUrl;
    bool fixedNow = false;
    LocalDateTime now;
};
// Built on first use, so it is ready even when called during static initialisation.
AppState& S() {
    static AppState s;
    return s;
}
}  // namespace

const std::string& dataPath() { return S().dataPath; }
void SetDataPath(std::string path) { S().dataPath = std::move(path); }
const std::string& persistentDataPath() { return S().persistentPath; }
void SetPersistentDataPath(std::string path) { S().persistentPath = std::move(path); }
const std::vector<std::string>& GetCommandLineArgs() { return S().args; }
void SetCommandLineArgs(std::vector<std::string> args) { S().args = std::move(args); }
void Quit() { S().quitting = true; }
bool IsQuitting() { return S().quitting; }
bool isFocused() { return S().focused; }
int AddFocusListener(std::function<void(bool)> listener) {
    // Ids start at 1 and are not reused until Reset.
    int id = S().nextId++;
    S().focusListeners.emplace_back(id, std::move(listener));
    return id;
}
void RemoveFocusListener(int id) {
    std::erase_if(S().focusListeners, [id](auto& p) { return p.first == id; });
}
void SetFocus(bool focused) {
    // Listeners hear only real changes, not repeats of the current state.
    if (S().focused == focused) return;
    S().focused = focused;
    // Iterating over a copy lets a listener add or remove listeners. One removed during the round
    // is still called this time.
    auto listeners = S().focusListeners;
    for (auto& [id, l] : listeners) l(focused);
}
bool runInBackground() { return S().runInBackground; }
void SetRunInBackground(bool run) { S().runInBackground = run; }
int targetFrameRate() { return S().targetFrameRate; }
void SetTargetFrameRate(int fps) { S().targetFrameRate = fps; }
// Only records and logs the address; no browser is started.
void OpenURL(const std::string& url) {
    S().lastUrl = url;
    Log::Info("OpenURL: " + url);
}
const std::string& LastOpenedURL() { return S().lastUrl; }
const std::string& platformName() {
    static const std::string name = "Linux";
    return name;
}
bool isMobilePlatform() { return false; }
LocalDateTime Now() {
    if (S().fixedNow) return S().now;
    auto tp = std::chrono::system_clock::now();
    std::time_t t = std::chrono::system_clock::to_time_t(tp);
    std::tm tm{};
    localtime_r(&t, &tm);
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(tp.time_since_epoch()).count() % 1000;
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets. The weekday is passed as it
    // is, with Sunday as 0.
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, static_cast<int>(ms),
            tm.tm_wday};
}
// Copies the time, so the caller's object need not live on; null returns to the system clock.
void SetFixedNow(const LocalDateTime* fixed) {
    S().fixedNow = fixed != nullptr;
    if (fixed) S().now = *fixed;
}
void Reset() {
    // Both paths are copied out before the state is overwritten and so survive. Listeners are
    // dropped and ids restart at 1, so an id from before must not be used for removal afterwards.
    auto data = S().dataPath, save = S().persistentPath;
    S() = AppState{};
    S().dataPath = data;
    S().persistentPath = save;
}
}  // namespace platform::Application
