/*
 * Lets parts of the game run at their own speed: a card, unit or scene delta is the engine's delta
 * multiplied by that part's scale. With an engine delta of 0.02 and a CardTimeScale of 0.5,
 * CardDeltaTime() gives 0.01.
 */
#pragma once
// The engine clock and the program's named time scales (strategy, battle, card, unit, scene).
#include "platform/engine/WorldState.h"

class TimeUtil {
public:
    static inline float& StrategyTimeScale = platform::WorldState::Static(1.0f);
    static inline float& BattleTimeScale = platform::WorldState::Static(1.0f);
    static inline float& CardTimeScale = platform::WorldState::Static(1.0f);
    static inline float& UnitTimeScale = platform::WorldState::Static(1.0f);
    static inline float& SceneTimeScale = platform::WorldState::Static(1.0f);

    // The engine's global time scale.
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float GameTime();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float SmoothDeltaTime();
    static float RealTime();
    // Has no scale of its own, yet it is not the unscaled delta.
    static float UIDeltaTime() { return DeltaTime(); }
    static float CardDeltaTime() { return CardTimeScale * DeltaTime(); }
    static float UnitDeltaTime() { return UnitTimeScale * DeltaTime(); }
    static float SceneDeltaTime() { return SceneTimeScale * DeltaTime(); }
};
