#pragma once
// A floating damage, heal or shield number that pops from a point on the battlefield, drifts away
// in a random direction and fades; the unit manager removes it when its drift ends.
#include <optional>
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/SpriteRenderer.h"
#include "ui/BaseUI.h"

namespace platform {
class CanvasGroup;
class ContentSizeFitter;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class Label;
class RectTransform;
}  // namespace platform

class DamageNumberBar : public BaseUI {
public:
    platform::CanvasGroup* Canvas = nullptr;
    platform::ContentSizeFitter* GroupSizeFitter = nullptr;
    platform::ContentSizeFitter* TextSizeFitter = nullptr;
    platform::HorizontalLayoutGroup* Group = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Number = nullptr;
    // Moves and scales; the bar itself stays on the projected point.
    platform::RectTransform* MoveNode = nullptr;
    bool IsCrit = false;
    platform::Vector3 WorldPos;
    platform::Vector3 UIOffset;

    // A sprite without a picture hides the icon; customTextColor wins over the settings' colours.
    void Init(platform::Sprite icon, std::string text, bool isCrit, bool isHeal,
              std::optional<platform::Color> customTextColor);
    // The offset plays no part: the number pops from the point itself.
    void StartMove(platform::Vector3 worldPos, platform::Vector3 offset);

    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

protected:
    void Update() override;

private:
    void RefreshPos();
};
