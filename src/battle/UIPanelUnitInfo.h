#pragma once
// The unit detail panel "PanelUnitInfo": a unit's base properties, description, buffs, keywords
// and card attachments, with one tab per unit when several share its cell.
#include <string>

#include "ui/UIPanelBase.h"

class Card;
class Unit;
class UIItemUnitBaseProperty;
class UIPopDescBox;
namespace platform {
class GameObject;
class Image;
class Label;
class Transform;
}  // namespace platform

class UIPanelUnitInfo : public UIPanelBase<UIPanelUnitInfo> {
public:
    platform::Image* Mask = nullptr;
    platform::Label* TitleText = nullptr;
    platform::Transform* BasePropertyContent = nullptr;
    platform::Transform* BuffContent = nullptr;
    platform::Transform* KeywordContent = nullptr;
    platform::Transform* AttachmentContent = nullptr;
    platform::Label* UnitDesc = nullptr;
    platform::Transform* TabContent = nullptr;
    platform::Transform* CardPos = nullptr;
    platform::GameObject* NoCardMask = nullptr;
    // The unit's card picture over the empty card place, so the panel shows what it is about.
    platform::Image* Portrait = nullptr;
    Unit* ShowingUnit = nullptr;
    UIPopDescBox* DescBox = nullptr;
    Card* BindCard = nullptr;

    // Fills the panel for the unit (tabs rebuilt when `isInitTabs`) and shows it.
    void ShowWithUnit(Unit* unit, bool isInitTabs);
    void RefreshBuff();
    void InitTabs();
    void ClearTabs();
    void ClearBuff();
    void ClearBindCard();
    // `icon` is a sprite path; empty for none.
    UIItemUnitBaseProperty* CreateBaseProperty(const std::string& icon, const std::string& name,
                                               const std::string& number, const std::string& hoveringName,
                                               const std::string& hoveringDesc);

    // Hover handlers of the property areas; `element` is the hovered area.
    void OnPointerEnterHP(platform::GameObject* element);
    void OnPointerEnterWeapon(platform::GameObject* element);
    void OnPointerEnterSpeed(platform::GameObject* element);
    void OnPointerEnterRank(platform::GameObject* element);
    void OnPointerExitHP();

    void OnShowViewStart() override;
    void OnHideViewFinished() override;

    // The rows, tabs and boxes the panel spawns.
    static void RegisterTemplates();

protected:
    void BuildUI() override;
    void OnDestroy() override;

private:
    void OnToggleUnitInfoTab(Unit* unit);
    void ClearBaseProperties();
    void AddBaseProperties(Unit* unit);
};
