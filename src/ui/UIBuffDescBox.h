#pragma once
// The small description box of a buff icon: name and description, faded in beside the icon and
// pulled back inside the screen at the right and top edges only.
#include "platform/engine/Math.h"
#include "platform/tween/TweenHandle.h"
#include "ui/BaseUI.h"

class BuffIcon;
class Player;
class WorldEnhancementIcon;
namespace platform {
class CanvasGroup;
class GameObject;
class Label;
class VerticalLayoutGroup;
}  // namespace platform

class UIBuffDescBox : public BaseUI {
public:
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::VerticalLayoutGroup* Group = nullptr;
    platform::CanvasGroup* Canvas = nullptr;
    platform::TweenHandle FadeTweener;

    void Init(BuffIcon* buffIcon);
    // A world enhancement's box: its description ends with a line naming the side that holds it.
    void Init(WorldEnhancementIcon* icon, Player* owner);
    // `offset` in reference pixels from the icon.
    void Refresh(platform::Vector3 offset);

    static void BuildTemplate(platform::GameObject& go);
};
