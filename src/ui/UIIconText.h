#pragma once
// A small pooled element of an icon beside a text ("ItemIconText": icon first; "ItemTextIcon": text
// first), each shown only when given.
#include <string>

#include "platform/engine/Math.h"
#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class Image;
class Label;
}  // namespace platform

class UIIconText : public BaseUI {
public:
    platform::Image* BG = nullptr;
    platform::Image* Icon = nullptr;
    platform::Label* Text = nullptr;

    // `icon` is a sprite path; empty for none.
    void Set(const std::string& icon, const std::string& text);
    void SetBGColor(platform::Color color);
    void SetTextColor(platform::Color color);

    static void BuildTemplate(platform::GameObject& go, bool isIconAtTheFront);
};
