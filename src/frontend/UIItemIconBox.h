#pragma once
// The pooled icon box of one item row (or an empty slot) with its title. Only its fields stand so
// far; filling it comes with the screens that show items.
#include <memory>
#include <string>

#include "ui/BaseUI.h"

class ItemConfigItem;
namespace platform {
class Button;
class Image;
class Label;
}  // namespace platform

class UIItemIconBox : public BaseUI {
public:
    platform::Label* Title = nullptr;
    platform::Label* Name = nullptr;
    platform::Image* Icon = nullptr;
    platform::Button* Btn = nullptr;
    platform::Label* ClickText = nullptr;
    std::shared_ptr<ItemConfigItem> ConfigLine;
    std::string ItemType;
    bool IsCanClick = false;
};
