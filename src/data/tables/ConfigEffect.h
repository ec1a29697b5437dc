#pragma once
// The effect table: every card, weapon, buff, world enhancement, structure, tech, item and white
// hole acts by naming its rows. Its rows are converted one at a time on first request, so the
// largest rows (EffectColumns.def) cost nothing until an effect is used.
#include <memory>

#include "data/ColumnTypes.h"
#include "data/ConfigBase.h"
#include "data/ItemConfigBase.h"

#define COLUMN_LIST "data/columns/EffectColumns.def"
#include "data/columns/DeclareColumns.inc"

class HexCell;
class Player;
class Unit;
template <class T>
class MonoPointer;

// The efficiency operations read units, sides and the run; they live with the effects
// (effects/EffectEfficiency.cpp).
class ItemConfigEffect : public ItemConfigEffectColumns {
public:
    using UnitHandle = std::shared_ptr<MonoPointer<Unit>>;

    // Empty or starting with "Player": the row acts on a side, not on cells or units.
    bool IsToPlayer() const;
    // The efficiency of one pass; nothing is changed.
    float GetEfficiencyToPlayer(float nowEff, float originalEff, Player* caster, HexCell* targetCell,
                                Unit* attacker) const;
    float GetEfficiencyToLocation(float nowEff, float originalEff, Player* caster, HexCell* cell,
                                  Unit* attacker) const;
    float GetEfficiencyToUnit(float nowEff, float originalEff, Player* caster, const UnitHandle& unit,
                              const UnitHandle& effTarget, Unit* attacker) const;
    static bool IsUnitDead(const UnitHandle& handle);

private:
    // The side and card sources shared by all three forms, then the multipliers and the operator.
    float ApplySideSources(float v, float originalEff, Player* caster) const;
    float CountOfSelected(Player* side, HexCell* center, Unit* attacker) const;
};
class ConfigEffect : public ConfigBase<ItemConfigEffect> {};
