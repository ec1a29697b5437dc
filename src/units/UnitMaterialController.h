#pragma once
// Swaps and tints of a unit's materials, and their restoring when the unit goes back to its pool.
#include "platform/engine/Component.h"

class Unit;

class UnitMaterialController : public platform::Component {
public:
    ::Unit* Unit = nullptr;
    // How many restores ran; nothing is swapped or tinted yet, so a restore has nothing to undo.
    int RestoreMaterialCount = 0;
    int RestoreMainColorCount = 0;

    void Init(::Unit* unit) { Unit = unit; }
    void RestoreMaterial() { ++RestoreMaterialCount; }
    void RestoreMainColor() { ++RestoreMainColorCount; }

protected:
    bool WantsFrameCalls() const override { return false; }
};
