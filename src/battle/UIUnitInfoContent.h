#pragma once
// The column of buff boxes shown beside a unit. So far it keeps which buffs it shows, for which
// unit and where; the unit information panels fill in the boxes.
#include <string>
#include <vector>

#include "platform/engine/Math.h"
#include "ui/BaseUI.h"

namespace platform {
class CanvasGroup;
class GameObject;
}  // namespace platform
class Unit;

class UIUnitInfoContent : public BaseUI {
public:
    platform::CanvasGroup* Canvas = nullptr;
    platform::Vector3 WorldPos;
    platform::Vector3 UIOffset;
    // The buff ids shown, in the order given, and the unit they belong to.
    std::vector<std::string> ShowingBuffIDs;
    Unit* ShowingUnit = nullptr;

    // Places the column at the world position, moved by the screen offset.
    void Init(platform::Vector3 worldPos, platform::Vector3 offset);
    void ShowBuffs(const std::vector<std::string>& ids, Unit* owner);
    void Clear();

    static void BuildTemplate(platform::GameObject& go);
};
