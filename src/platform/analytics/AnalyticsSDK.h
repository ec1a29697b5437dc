#pragma once
// The analytics SDK, as a local stand-in: started with an app key and a channel, it appends each
// named event with the channel to a file in the save root and sends nothing anywhere.
#include <string>

namespace platform::analytics {

class AnalyticsSDK {
public:
    // The events file, relative to the save root.
    static constexpr const char* kEventsFileName = "analytics/events.log";

    static void SetLogEnabled(bool enabled);
    static bool IsLogEnabled();
    static void Start(const std::string& appKey, const std::string& channel);
    static bool IsStarted();
    // One line "<event>\t<channel>"; before Start the event is dropped, as a real SDK would.
    static void OnEvent(const std::string& eventName);

    static std::string EventsFilePath();
    static void Reset();
};

}  // namespace platform::analytics
