/*
 * Holds the logging flag, the started flag and the channel in one world-state record, and writes
 * events to a text file from it. Start has to come before OnEvent, and Reset returns to the state
 * before Start.
 */
#include "platform/analytics/AnalyticsSDK.h"

#include <filesystem>
#include <fstream>
#include <optional>

#include <fmt/format.h>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/WorldState.h"
#include "platform/kvstore/MoveAside.h"

namespace platform::analytics {
namespace {
struct State {
    bool logEnabled = false;
    bool started = false;
    std::string channel;
};
State& S() {
    static State& state = WorldState::Static<State>();
    return state;
}
}  // namespace

void AnalyticsSDK::SetLogEnabled(bool enabled) {
    S().logEnabled = enabled;
}
bool AnalyticsSDK::IsLogEnabled() {
    return S().logEnabled;
}

// A second call simply replaces the channel. The key is not stored, and only its length is logged.
void AnalyticsSDK::Start(const std::string& appKey, const std::string& channel) {
    State& s = S();
    s.started = true;
    s.channel = channel;
    if (s.logEnabled)
        Log::Info(fmt::format("analytics started, key of {} characters, channel {}", appKey.size(), channel));
}

bool AnalyticsSDK::IsStarted() {
    return S().started;
}

std::string AnalyticsSDK::EventsFilePath() {
    return (std::filesystem::path(Application::persistentDataPath()) / kEventsFileName).string();
}

void AnalyticsSDK::OnEvent(const std::string& eventName) {
    State& s = S();
    if (!s.started) return;
    std::filesystem::path path = EventsFilePath();
    // The error code keeps these file calls from throwing; a folder that could not be made shows
    // up when the file is opened.
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    // Opening a pipe or a folder there would block or fail for ever: it is moved aside once.
    auto status = std::filesystem::symlink_status(path, ec);
    // The status is that of the path itself, so a symbolic link is moved aside too, even one
    // leading to a regular file. A missing file passes.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status)) {
        std::optional<std::filesystem::path> aside = MoveAsideToFreeName(path);
        if (!aside) {
            Log::Warning(fmt::format("analytics: {} is not a file and cannot be moved aside", path.string()));
            return;
        }
        Log::Warning(fmt::format("analytics: {} is not a file; it was moved to {}", path.string(), aside->string()));
    }
    // Opened and closed for each event, so the line is written out before the method returns.
    // Binary mode keeps the line end a single byte on Windows.
    std::ofstream out(path, std::ios::app | std::ios::binary);
    // A failing analytics SDK never changes the game: a write error is only logged.
    if (!out) {
        Log::Warning(fmt::format("analytics: cannot append to {}", path.string()));
        return;
    }
    out << eventName << '\t' << s.channel << '\n';
    if (s.logEnabled) Log::Info(fmt::format("analytics event {}", eventName));
}

// Logging is switched off as well.
void AnalyticsSDK::Reset() {
    S() = State{};
}

}  // namespace platform::analytics
