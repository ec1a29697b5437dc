#pragma once
// The small tag on a card's face: a background, an icon and a short text (a unit's attack or range).
#include <string>

#include "ui/BaseUI.h"

class UIPopDescBox;
namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

class UIItemCardTag : public BaseUI {
public:
    static constexpr const char* TemplateName = "UIItemCardTag";

    platform::Image* BG = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Name = nullptr;
    // Tags on cards have no hover box.
    UIPopDescBox* DescBox = nullptr;
    std::string Message;

    void Init(const std::string& bg, const std::string& icon, const std::string& name);

    static void BuildTemplate(platform::GameObject& go);
    static void RegisterTemplate();
};
