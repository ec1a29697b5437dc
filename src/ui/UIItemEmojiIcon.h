#pragma once
// The pooled image of one inline icon laid over an emoji placeholder.
#include "ui/BaseUI.h"

namespace platform {
class GameObject;
class Image;
}  // namespace platform

class UIItemEmojiIcon : public BaseUI {
public:
    platform::Image* Icon = nullptr;

    static void BuildTemplate(platform::GameObject& go);

protected:
    // Nothing happens per frame; the label places the icon once.
    bool WantsFrameCalls() const override { return false; }
};
