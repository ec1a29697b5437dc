#pragma once
// The column of buff boxes beside a unit ("UnitInfoContent", under "PanelKeyword"): one box per
// buff, fading in, following the unit's screen point and kept inside the screen.
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"
#include "ui/BaseUI.h"

namespace platform {
class CanvasGroup;
class GameObject;
}  // namespace platform
class Unit;
class UIUnitInfoBox;

class UIUnitInfoContent : public BaseUI {
public:
    platform::CanvasGroup* Canvas = nullptr;
    platform::TweenHandle FadeTweener;
    platform::Vector3 WorldPos;
    platform::Vector3 UIOffset;
    // The buff ids shown, in the order given, and the unit they belong to.
    std::vector<std::string> ShowingBuffIDs;
    Unit* ShowingUnit = nullptr;

    // Follows the world position, moved by the screen offset.
    void Init(platform::Vector3 worldPos, platform::Vector3 offset);
    void ShowBuffs(const std::vector<std::string>& ids, Unit* owner);
    void Clear();
    std::vector<UIUnitInfoBox*> Boxes() const;

    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

protected:
    void Update() override;

private:
    void Place();
};
