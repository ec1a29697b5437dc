#pragma once
// The run's head-up display along the top of the star map: the commander's portrait, name and
// title, the health box, the two chrono weapon boxes, the money strip, the side buttons and the
// overlord box. It redraws from the run record whenever the star map is entered or the player's
// information changes.
#include "platform/engine/Object.h"
#include "platform/engine/WorldState.h"
#include "ui/UIPanelBase.h"

namespace platform {
class Image;
class Label;
class RectTransform;
class UIViewButton;
}  // namespace platform
class UIBtnCheckBoughtTeches;
class UIBtnCheckGalaxy;
class UIBtnCheckItems;
class UIBtnOpenBlackMarket;
class UIGlobalSkillInStrategy;
class UIItemWeaponIconBox;
class UIMoneyContent;
class UIPlayerHealthBox;
class UIPopDescBox;
class UIStrangelet;

class UIPanelBanner : public UIPanelBase<UIPanelBanner> {
public:
    platform::RectTransform* Node = nullptr;
    platform::UIViewButton* BtnPortrait = nullptr;
    platform::Label* NameText = nullptr;
    UIItemWeaponIconBox* Primary = nullptr;
    UIItemWeaponIconBox* Secondary = nullptr;
    platform::RectTransform* HPNow = nullptr;
    platform::RectTransform* WeaponArea = nullptr;
    platform::RectTransform* ResourceArea = nullptr;
    UIPopDescBox* DescBox = nullptr;

    UIPlayerHealthBox* HealthBox = nullptr;
    UIMoneyContent* MoneyContent = nullptr;
    UIStrangelet* Strangelet = nullptr;
    UIBtnCheckBoughtTeches* BtnCheckBoughtTeches = nullptr;
    UIBtnCheckItems* BtnCheckItems = nullptr;
    UIBtnCheckGalaxy* BtnCheckGalaxy = nullptr;
    UIBtnOpenBlackMarket* BtnOpenBlackMarket = nullptr;
    UIGlobalSkillInStrategy* GlobalSkill = nullptr;

    // The commander portrait, which attachment icons fly to. It lies beside the banner body rather
    // than in it: the body hides in battle, while icons put under the portrait show there too.
    static inline platform::Weak<platform::RectTransform>& Portrait =
        platform::WorldState::Static(platform::Weak<platform::RectTransform>{});

    static void ShowNode();
    static void HideNode();
    void RefreshStrategy();
    static void RefreshHealthBar(int now, int max);
    void OnClickBtnPortrait();
    void OnClickPrimary();
    void OnClickSecondary();

    // The banner belongs to the screen's layout: the cancel key never hides it.
    void OnShowViewStart() override {}
    void OnHideViewStart() override {}

protected:
    void BuildUI() override;
    // The body belongs to the star map: it shows while the banner lies in the star map's layer.
    void Update() override;

private:
    void BuildPortraitAndName(platform::Transform* node);
    void BuildWeapons(platform::Transform* node);
    void BuildButtons(platform::Transform* node);
    void BuildResources(platform::Transform* node);
    static void OpenCodexOn(const UIItemWeaponIconBox* box);
};
