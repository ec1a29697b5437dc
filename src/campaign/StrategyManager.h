#pragma once
// The strategy phase between battles.
#include "core/Singleton.h"

class StrategyManager : public Singleton<StrategyManager> {
public:
    // Seconds until a strategy dialog line; -1000 when none is due.
    float DialogCountdown = -1000;
    bool IsInGuideGalaxy = false;

    // No stage runs and the game is being played.
    bool IsInStrategy() const;
    void Update();

private:
    friend class Singleton<StrategyManager>;
    StrategyManager() = default;
};
