#pragma once
// The engine clock and the program's named time scales (strategy, battle, card, unit, scene).
class TimeUtil {
public:
    static inline float StrategyTimeScale = 1.0f;
    static inline float BattleTimeScale = 1.0f;
    static inline float CardTimeScale = 1.0f;
    static inline float UnitTimeScale = 1.0f;
    static inline float SceneTimeScale = 1.0f;

    // The engine's global time scale.
    static float TimeScale();
    static void SetTimeScale(float scale);
    static float GameTime();
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float SmoothDeltaTime();
    static float RealTime();
    static float UIDeltaTime() { return DeltaTime(); }
    static float CardDeltaTime() { return CardTimeScale * DeltaTime(); }
    static float UnitDeltaTime() { return UnitTimeScale * DeltaTime(); }
    static float SceneDeltaTime() { return SceneTimeScale * DeltaTime(); }

    // Puts every named scale back to 1 (done by a world reset).
    static void ResetScales();
};
