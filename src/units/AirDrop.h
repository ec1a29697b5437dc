#pragma once
// A drop pod flying from its start point to a cell, pooled and listed by the unit manager. The
// flight comes with the air drops themselves; until then a drop lands as soon as it starts.
#include <functional>
#include <string>

#include "core/BaseGO.h"

class Card;
class HexCell;
class Player;
class Unit;

class AirDrop : public BaseGO<AirDrop> {
public:
    std::string ID;
    HexCell* CastCell = nullptr;
    Player* Owner = nullptr;
    Unit* OwnerUnit = nullptr;
    Card* SourceCard = nullptr;
    float Efficiency = 1;

    void Init(const std::string& id, HexCell* castCell, Player* owner, Unit* unit, Card* card, float efficiency);
    // The callback runs once, on landing; with isAutoRemove the drop then leaves the battlefield.
    void StartMove(HexCell* targetCell, std::function<void()> callback, bool isAutoRemove);
    // With isRemove the drop leaves the unit manager's list and goes back to its pool.
    void Kill(bool isRemove);
};
