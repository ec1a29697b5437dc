#pragma once
// One alert level's icon with an arrow beside it; hovering names the level. Pooled as
// "AlertLevelIcon".
#include "platform/tween/TweenHandle.h"
#include "ui/BaseUI.h"

class ItemConfigAlertLevel;
class UIPopDescBox;
namespace platform {
class CanvasGroup;
class GameObject;
class Image;
}  // namespace platform

class UIAlertLevelIcon : public BaseUI {
public:
    platform::Image* Icon = nullptr;
    platform::CanvasGroup* Arrow = nullptr;
    ItemConfigAlertLevel* ConfigLine = nullptr;
    UIPopDescBox* Box = nullptr;
    platform::TweenHandle FadeTweener;

    void Init(ItemConfigAlertLevel* config);
    void ShowArrow(bool isShow, bool isInstantly);

    void OnPointerEnter();
    void OnPointerExit();
    void OnDespawned() override;

    static void BuildTemplate(platform::GameObject& go);

protected:
    void Awake() override;
};
