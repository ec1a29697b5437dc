#pragma once
// The property bar above a unit: attack value, hits per attack, weapon icon, rank icon and the
// experience bar, with tooltips on the two icons.
#include <memory>

#include "units/BaseUnitBar.h"

class ItemConfigBattleEXP;
class UIPopDescBox;
namespace platform {
class GameObject;
class Image;
class Label;
class PointerEventData;
}  // namespace platform

class PropertyBar : public BaseUnitBar {
public:
    platform::Image* AttackNumberBG = nullptr;
    platform::Image* AmmoCountBG = nullptr;
    platform::Image* WeaponIcon = nullptr;
    platform::Image* EXPBar = nullptr;
    platform::Image* EXPIcon = nullptr;
    platform::Label* AttackNumber = nullptr;
    platform::Label* AmmoCount = nullptr;
    // The attack value shown by Init.
    int InitAttack = 0;
    // The one open tooltip of this bar.
    UIPopDescBox* WeaponDescBox = nullptr;

    void Init(Unit* unit);
    void RefreshWeaponIcon() override;
    // Shows the attack value a plain attack would have and returns it.
    int InitRefresh();
    void Refresh() override;
    // The damage this unit's attack would do to `target`.
    void RefreshWithEnemy(Unit* target);
    void SetBarColor() override;
    void SetSelectedColor(bool isSelected) override;
    void SetTextColor(platform::Color color);
    void RefreshEXP(int now, const std::shared_ptr<ItemConfigBattleEXP>& nowConfig,
                    const std::shared_ptr<ItemConfigBattleEXP>& nextConfig);
    void OnPointerEnterWeaponIcon(platform::PointerEventData* data);
    void OnPointerEnterEXPIcon(platform::PointerEventData* data);
    void OnPointerExitWeaponIcon(platform::PointerEventData* data);
    void OnPointerExitEXPIcon(platform::PointerEventData* data);
    void OnCanvasGroupFadeOut() override;

    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

private:
    void ShowHitCount();
    void HideDescBox();
    bool CanOpenTooltip() const;
};
