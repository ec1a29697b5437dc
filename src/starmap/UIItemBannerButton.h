#pragma once
// The look of a banner side button: its button, a "new" marker and a lock overlay.
#include "ui/BaseUI.h"

namespace platform {
class Image;
class UIViewButton;
}  // namespace platform

class UIItemBannerButton : public BaseUI {
public:
    platform::UIViewButton* Btn = nullptr;
    platform::Image* NewTag = nullptr;
    platform::Image* LockMask = nullptr;

    void OnClick();
    void ShowNewTag(bool isShow);
    void SetLock(bool isLock);

protected:
    void Awake() override;
};
