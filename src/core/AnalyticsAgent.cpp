/*
 * Passes the start and end of a run to the analytics SDK as named events, once Start has fixed the
 * app key and channel.
 */
#include "core/AnalyticsAgent.h"

#include <cstdlib>

#include "platform/analytics/AnalyticsSDK.h"

#ifndef GAME_ANALYTICS_APP_KEY
#define GAME_ANALYTICS_APP_KEY ""
#endif

std::string AnalyticsAgent::AppKey() {
    // A variable that is set but empty counts as unset, so the build setting applies.
    if (const char* env = std::getenv("STARTACTICS_ANALYTICS_KEY"); env && *env) return env;
    return GAME_ANALYTICS_APP_KEY;
}

void AnalyticsAgent::Start() {
    m_appKey = AppKey();
    m_channelID = kChannel;
    platform::analytics::AnalyticsSDK::SetLogEnabled(true);
    platform::analytics::AnalyticsSDK::Start(m_appKey, m_channelID);
}

void AnalyticsAgent::OnGameStart() {
    platform::analytics::AnalyticsSDK::OnEvent("GameStart");
}

void AnalyticsAgent::OnGameQuit() {
    platform::analytics::AnalyticsSDK::OnEvent("GameQuit");
}
