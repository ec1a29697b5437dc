#pragma once
// The dynamic battle tier of a run: how hard the next battles are, kept in the run record. It moves
// after won battles and scales the health of the opponent's side and units.
class DynamicBattleTier {
public:
    int Tier = 0;
    // The human side's health when the tier was last synchronised.
    int LastPlayerHP = 0;

    static DynamicBattleTier Get(int nowPlayerHP) { return DynamicBattleTier{0, nowPlayerHP}; }
    void Init(int nowPlayerHP) {
        Tier = 0;
        LastPlayerHP = nowPlayerHP;
    }

    // ---- graded from the galaxy and stage rows by the battle (DynamicBattleTier.cpp) ----
    // The factor on opponent health of the current tier; 1 when the galaxy lists none for it.
    float HPFactor() const { return GetFactor(); }
    float GetFactor() const;
    // Moves the tier after a won battle by how long it took and how much health was lost.
    void Sync(int turnIndex, int nowPlayerHP, int maxPlayerHP);
};
