#pragma once
// One pending supply pick ("ItemPanelSelectSupply"): the offered supplies and a take-nothing entry.
// The player may take them one after the other; the list closes when only take-nothing is left
// or when that is taken, and then runs its callback once.
#include <functional>
#include <string>
#include <vector>

#include "ui/BaseUI.h"

class Card;
class HexCell;
class Player;
class Unit;
class UIItemSupply;
namespace platform {
class GameObject;
class RectTransform;
class ScrollRect;
}  // namespace platform

class UIItemPanelSelectSupply : public BaseUI {
public:
    std::string PrefabName = "ItemSupply";
    platform::GameObject* Mask = nullptr;
    platform::ScrollRect* Scroll = nullptr;
    platform::RectTransform* Content = nullptr;
    std::function<void()> Callback;
    Unit* TriggerUnit = nullptr;
    HexCell* TriggerCell = nullptr;
    Player* Caster = nullptr;
    UIItemSupply* ItemClicking = nullptr;
    bool IsReadyToRemoveCard = false;

    static void RegisterTemplate();
    void ShowSupplies(const std::vector<std::string>& ids, Unit* triggerUnit, HexCell* triggerCell, Player* caster,
                      std::function<void()> callback);
    void OnClickItemSupply(UIItemSupply* entry);
    void OnClickCardInPopShow(Card* card);
    void OnInstantBonus(UIItemSupply* entry);
    void ClearAndHide();
    // Entries still offered, take-nothing included.
    int EntryCount() const;

    void OnSpawned() override;
    void OnDespawned() override;

private:
    bool IsInList(const UIItemSupply* entry) const;
    void GrantCard(UIItemSupply* entry);
    void GrantEffect(UIItemSupply* entry);
    void Done(UIItemSupply* entry);
    void OnCardsPanelHidden();
};
