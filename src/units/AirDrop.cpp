#include "units/AirDrop.h"

#include <utility>

#include "units/UnitManager.h"

void AirDrop::Init(const std::string& id, HexCell* castCell, Player* owner, Unit* unit, Card* card,
                   float efficiency) {
    ID = id;
    CastCell = castCell;
    Owner = owner;
    OwnerUnit = unit;
    SourceCard = card;
    Efficiency = efficiency;
}

void AirDrop::StartMove(HexCell*, std::function<void()> callback, bool isAutoRemove) {
    if (callback) callback();
    Kill(isAutoRemove);
}

void AirDrop::Kill(bool isRemove) {
    if (isRemove) UnitManager::Instance().RemoveAirDrop(this);
}
