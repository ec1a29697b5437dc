#pragma once
// The dynamic battle tier of a run: how hard the next battles are, kept in the run record.
class DynamicBattleTier {
public:
    int Tier = 0;
    int LastPlayerHP = 0;

    static DynamicBattleTier Get(int nowPlayerHP) { return DynamicBattleTier{0, nowPlayerHP}; }
    // The factor on opponent health; the battle subsystem grades it from the tier rows.
    float HPFactor() const { return 1.0f; }

    // ---- called by the stage's end; the tier's own body replaces this ----
    void Sync(int turnIndex, int nowPlayerHP, int maxPlayerHP);
};
