#include "units/DamageNumberBar.h"

#include <utility>

void DamageNumberBar::Init(platform::Sprite icon, std::string dmg, bool isCrit, bool isHeal,
                           std::optional<platform::Color> customTextColor) {
    Icon = std::move(icon);
    Text = std::move(dmg);
    IsCrit = isCrit;
    IsHeal = isHeal;
    CustomTextColor = customTextColor;
    IsMoving = false;
}

void DamageNumberBar::StartMove(platform::Vector3 worldPos, platform::Vector3 offset) {
    StartWorldPos = worldPos;
    Offset = offset;
    IsMoving = true;
}
