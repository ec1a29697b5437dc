#pragma once
// A craft an effect sends over a cell: pooled and listed by the unit manager, it flies the path of
// its air-drop row and fires the row's weapons at the cell on their delays while it flies. The
// completion waits for the weapons, not for the flight.
#include <functional>
#include <memory>
#include <string>

#include "core/BaseGO.h"

class Card;
class HDRColor;
class HexCell;
class ItemConfigAirDrop;
class Player;
class Unit;
struct LoopVFX;

class AirDrop : public BaseGO<AirDrop> {
public:
    std::shared_ptr<ItemConfigAirDrop> ConfigLine;
    // The side that sent it, master of its weapons.
    Player* Owner = nullptr;
    LoopVFX* Trail = nullptr;
    HexCell* TargetCell = nullptr;
    std::function<void()> Callback;
    float Efficiency = 1;
    int WeaponCounter = 0;
    Card* CastCard = nullptr;
    // Owner unit of its weapons, or none.
    Unit* CastUnit = nullptr;
    HexCell* CastCell = nullptr;

    void Init(const std::string& id, HexCell* castCell, Player* owner, Unit* unit, Card* card, float efficiency);
    // The callback runs once, after the last weapon's attack (at once without weapons); with
    // isAutoRemove the craft leaves the battlefield when its flight ends.
    void StartMove(HexCell* targetCell, std::function<void()> callback, bool isAutoRemove);
    void FireWeapon(const std::string& id);
    void ResetMaterialColor();
    void SetAllMaterialColor(const std::shared_ptr<HDRColor>& hdrColor);
    // End effects; with isRemove the craft leaves the unit manager's list and goes back to its pool.
    void Kill(bool isRemove);

    // A craft returned early (the battle's clearing) stops flying.
    void OnDespawned() override;

private:
    void OnWeaponCompleted();
};
