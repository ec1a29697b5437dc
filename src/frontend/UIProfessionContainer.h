#pragma once
// The full card of a profession: portrait, texts, the abilities its first techs give and its
// radar chart. A click reports the card with whether it was not yet chosen.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class ItemConfigProfession;
class UIRadarMap;
namespace platform {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Label;
class RectTransform;
}  // namespace platform

class UIProfessionContainer : public BaseUI {
public:
    platform::Button* Btn = nullptr;
    platform::Image* Portrait = nullptr;
    platform::Image* Check = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    platform::Label* Tactics = nullptr;
    platform::Label* Quote = nullptr;
    platform::Label* Nickname = nullptr;
    UIRadarMap* RadarMap = nullptr;
    platform::GameObject* HoveringLineBorder = nullptr;
    platform::RectTransform* AbilityDescContent = nullptr;
    platform::Label* AbilityDescTitle = nullptr;
    platform::CanvasGroup* CanvasGroup = nullptr;
    std::shared_ptr<ItemConfigProfession> ConfigLine;

    // A card of 280 by 640 under `parent`.
    static UIProfessionContainer* Build(platform::Transform* parent);

    void Init(const std::shared_ptr<ItemConfigProfession>& row);
    void Init(const std::string& id);
    void SetCheck(bool isCheck);
    void OnClick();
    void OnPointerEnter();
    void OnPointerExit();

    void OnSpawned() override;

protected:
    void Awake() override;
};
