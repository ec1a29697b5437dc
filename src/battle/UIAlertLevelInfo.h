#pragma once
// The alert level widget of the battle: how many more face-up plays push the alert level to its
// next step, that step's icon, a highlight and a tutorial pointer, with hover boxes explaining the
// next level.
#include <vector>

#include "platform/tween/TweenHandle.h"
#include "ui/BaseUI.h"

class ItemConfigAlertLevel;
class UIPopDescBox;
namespace platform {
class GameObject;
class Image;
class Label;
class ParticleSystem;
class RectTransform;
class Transform;
}  // namespace platform

class UIAlertLevelInfo : public BaseUI {
public:
    platform::Image* Icon = nullptr;
    platform::RectTransform* ClickArea = nullptr;
    platform::Label* DeltaNumber = nullptr;
    platform::ParticleSystem* Notify = nullptr;
    platform::GameObject* GuideAlertLevel = nullptr;
    platform::TweenHandle DeltaNumberScaleTweener;
    int CurrentDeltaNumber = 0;
    ItemConfigAlertLevel* NextAlertConfig = nullptr;
    UIPopDescBox* Box = nullptr;

    void Init(std::vector<ItemConfigAlertLevel*> configs, bool isShow);
    void OnAlertProgressChanged(ItemConfigAlertLevel* config, int needToNext,
                                ItemConfigAlertLevel* nextConfig);
    void ShowNotify(bool isShow);
    void ShowGuideOfAlertLevel(bool isShow);
    void OnAlertProgressAdded(int now);
    void OnClickBtnEndTurn();
    void PlayDeltaNumberScaleInAnim();

    void OnPointerEnterNumber();
    void OnPointerEnterIcon();
    void OnPointerExit();

    // Builds the widget "AlertLevelInfo" under `parent`.
    static UIAlertLevelInfo* Build(platform::Transform* parent);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void CloseBox();
};
