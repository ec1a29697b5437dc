#pragma once
// The supply choice panel "PanelSelectSupply": it hosts one list per pending supply pick.
#include <functional>
#include <string>
#include <vector>

#include "ui/UIPanelBase.h"

class HexCell;
class Player;
class Unit;
class UIItemPanelSelectSupply;
namespace platform {
class RectTransform;
}

class UIPanelSelectSupply : public UIPanelBase<UIPanelSelectSupply> {
public:
    platform::RectTransform* Content = nullptr;

    // Nothing for an empty list; otherwise a new list under Content.
    void ShowSupplies(const std::vector<std::string>& ids, Unit* triggerUnit, HexCell* triggerCell, Player* caster,
                      std::function<void()> callback);
    void OnPlayerHidePanelSupply(UIItemPanelSelectSupply* list);
    // The cancel key leaves the lists alone: each ends through its own take-nothing entry, which
    // is what lets the effect that opened it go on.
    void OnShowViewStart() override {}
    void OnHideViewStart() override {}

protected:
    void BuildUI() override;
};
