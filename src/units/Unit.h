#pragma once
// A unit on a cell: a pooled scene object. So far what the interface and the cells ask of it.
#include <functional>
#include <memory>
#include <string>

#include "core/BaseGO.h"
#include "effects/Buff.h"

class BuffContainer;
class HexCell;
class ItemConfigUnit;
class Player;

class Unit : public BaseGO<Unit> {
public:
    Unit();
    ~Unit() override;

    // The side the unit fights for; none outside a battle.
    Player* Owner = nullptr;
    // The unit's row.
    std::shared_ptr<ItemConfigUnit> ConfigLine;
    // The cell the unit stands on; none while it moves between two cells.
    HexCell* Cell = nullptr;
    // The unit's buffs; none before the unit is set up.
    std::unique_ptr<::BuffContainer> BuffContainer;

    // No handle, no cell or no owner: a unit whose health ran out stays alive until it is removed.
    bool IsDead() const;
    // Whether fog of war hides the unit from the side; no fog exists yet.
    virtual bool IsCoveredByFog(Player* player) const {
        (void)player;
        return false;
    }
    // Whether the side sees the unit (owns it, or it is not stealthed, or it is exposed).
    virtual bool IsPlayerSeeMe(Player* player) const {
        (void)player;
        return true;
    }
    // Raises a buff event on the unit's own buffs through the trigger queue; without buffs the
    // callback runs at once.
    void TriggerBuff(const std::string& eventName, std::function<void()> callback, Buff::TriggerArgs args = {});
};
