#pragma once
// An emblem on the difficulty ladder, right after the rung it asks for: locked (grey), claimable
// once that rung is finished (blinking), or claimed (marked and greyed). Claiming it is permanent.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class AutoBlinkImageColor;
class AutoBlinkTextColor;
class ItemConfigEmblem;
class UIBtn;
namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

class UIItemEmblem : public BaseUI {
public:
    ::UIBtn* UIBtn = nullptr;
    platform::Image* Icon = nullptr;
    platform::Image* Lock = nullptr;
    platform::Image* Clear = nullptr;
    platform::Label* Name = nullptr;
    AutoBlinkImageColor* BlinkImage = nullptr;
    AutoBlinkTextColor* BlinkText = nullptr;
    std::shared_ptr<ItemConfigEmblem> ConfigLine;

    void Init(const std::string& id);
    void Refresh();
    bool IsEmblemAcquired() const;
    bool IsDifficultyMet() const;
    void SetLock(bool isLock);
    void SetClear(bool isClear);
    void SetInteractable(bool isInteractable);
    void SetBlink(bool isBlink);
    void OnClick();

    // The pool object "UIItemEmblem".
    static void BuildTemplate(platform::GameObject& go);
    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void ApplyBlinkNextFrame(bool isBlink, int use);
    int m_blinkUse = 0;
};
