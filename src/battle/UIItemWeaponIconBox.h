#pragma once
// The box of a chrono weapon item: hovering it explains the weapon as the profile holds it.
#include "frontend/UIItemIconBox.h"

class UIPopDescBox;

class UIItemWeaponIconBox : public UIItemIconBox {
public:
    // Set by the box's owner: the primary or the secondary weapon.
    bool IsPrimary = false;
    UIPopDescBox* DescBox = nullptr;

    void OnPointerEnter();
    void OnPointerExit();
    void OnDespawned() override;

protected:
    void Awake() override;
    void OnDisable() override;
};
