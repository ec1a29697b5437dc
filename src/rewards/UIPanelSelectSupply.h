#pragma once
// The supply choice panel "PanelSelectSupply". Until its choice is built it offers nothing: it says
// so in one warning and runs the callback at once, so the effect that opened it goes on.
#include <functional>
#include <string>
#include <vector>

#include "ui/UIPanelBase.h"

class Unit;
class HexCell;
class Player;

class UIPanelSelectSupply : public UIPanelBase<UIPanelSelectSupply> {
public:
    std::vector<std::string> SupplyIDs;

    void ShowSupplies(const std::vector<std::string>& ids, Unit* triggerUnit, HexCell* triggerCell,
                      Player* caster, std::function<void()> callback);
};
