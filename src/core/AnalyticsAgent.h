#pragma once
// The analytics SDK glue.
#include "core/Singleton.h"

class AnalyticsAgent : public Singleton<AnalyticsAgent> {
public:
    // Reports that the player leaves the game.
    void OnGameQuit();

private:
    friend class Singleton<AnalyticsAgent>;
    AnalyticsAgent() = default;
};
