#pragma once
// Starts the analytics SDK and reports the start and the end of a run of the application.
#include <string>

#include "core/Singleton.h"

class AnalyticsAgent : public Singleton<AnalyticsAgent> {
public:
    static constexpr const char* kChannel = "GooglePlay";
    // The analytics app key (24 hexadecimal characters): the environment's STARTACTICS_ANALYTICS_KEY
    // when set, else the build setting GAME_ANALYTICS_APP_KEY. Kept out of the code.
    static std::string AppKey();

    std::string m_appKey;
    std::string m_channelID;

    // Switches the SDK's own logging on, then starts it with the app key and the channel.
    void Start();
    void OnGameStart();
    void OnGameQuit();

private:
    friend class Singleton<AnalyticsAgent>;
    AnalyticsAgent() = default;
};
