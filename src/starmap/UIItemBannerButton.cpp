/*
 * A click hides the new marker, and other code can switch the marker and the lock overlay; a
 * button, marker or overlay that is not set is skipped.
 */
#include "starmap/UIItemBannerButton.h"

#include "core/ExtendFunc.h"
#include "platform/engine/GameObject.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Image.h"

void UIItemBannerButton::Awake() {
    BaseUI::Awake();
    if (Btn) Btn->onClick.AddListener([this] { OnClick(); });
}

void UIItemBannerButton::OnClick() {
    ShowNewTag(false);
}

void UIItemBannerButton::ShowNewTag(bool isShow) {
    if (NewTag) ExtendFunc::TrySetActive(NewTag->gameObject(), isShow);
}

void UIItemBannerButton::SetLock(bool isLock) {
    if (LockMask) ExtendFunc::TrySetActive(LockMask->gameObject(), isLock);
}
