#include "rewards/UIPanelSelectSupply.h"

#include "platform/engine/Log.h"

void UIPanelSelectSupply::ShowSupplies(const std::vector<std::string>& ids, Unit* triggerUnit,
                                       HexCell* triggerCell, Player* caster, std::function<void()> callback) {
    (void)triggerUnit;
    (void)triggerCell;
    (void)caster;
    SupplyIDs = ids;
    platform::Log::Warning("The supply choice cannot be offered yet: no supply is taken");
    if (callback) callback();
}
