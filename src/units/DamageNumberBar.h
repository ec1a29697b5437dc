#pragma once
// A floating damage or heal number that rises from a point on the battlefield.
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/SpriteRenderer.h"
#include "ui/BaseUI.h"

class DamageNumberBar : public BaseUI {
public:
    platform::Sprite Icon;
    std::string Text;
    bool IsCrit = false;
    bool IsHeal = false;
    std::optional<platform::Color> CustomTextColor;
    platform::Vector3 StartWorldPos;
    platform::Vector3 Offset;
    bool IsMoving = false;

    void Init(platform::Sprite icon, std::string dmg, bool isCrit, bool isHeal,
              std::optional<platform::Color> customTextColor);
    // The rise and fade come with the bars; the start point is kept.
    void StartMove(platform::Vector3 worldPos, platform::Vector3 offset);
};
