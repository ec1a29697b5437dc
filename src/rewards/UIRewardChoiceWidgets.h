#pragma once
// The pooled choice widgets of a reward: a reward of a choice of rewards, an attachment gained,
// a profession to join the run, and one of the run's professions to draw cards from.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class ItemConfigAttachment;
class ItemConfigProfession;
class ItemConfigReward;
namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

class UIItemRewardSelect : public BaseUI {
public:
    platform::Button* Btn = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    std::shared_ptr<ItemConfigReward> ConfigLine;

    static void RegisterTemplate();
    void Init(const std::string& id, const std::string& parameter);
    void OnClick();
};

class UIItemRewardAttachment : public BaseUI {
public:
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    platform::Label* Desc = nullptr;
    std::shared_ptr<ItemConfigAttachment> ConfigLine;

    static void RegisterTemplate();
    void Init(const std::string& id);
    void OnClick();
};

class UIItemRewardProfessionContainer : public BaseUI {
public:
    platform::Button* Btn = nullptr;
    platform::Image* Portrait = nullptr;
    platform::Label* Name = nullptr;
    platform::Button* CheckDetail = nullptr;
    std::shared_ptr<ItemConfigProfession> ConfigLine;

    static void RegisterTemplate();
    void Init(const std::string& id);
    void OnClickBtn();
    void OnClickCheckDetail();
};

class UIItemCertainProfession : public BaseUI {
public:
    platform::Image* Icon = nullptr;
    platform::Label* Label = nullptr;
    std::shared_ptr<ItemConfigProfession> ConfigLine;

    static void RegisterTemplate();
    void Init(std::shared_ptr<ItemConfigProfession> profession);
    void OnClick();
};
