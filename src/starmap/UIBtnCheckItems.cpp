/*
 * Two bus events put a red dot on this button's transform and take it off again, while a click
 * shows the items panel if there is one.
 */
#include "starmap/UIBtnCheckItems.h"

#include "data/TranslatedString.h"
#include "rewards/UIPanelItems.h"
#include "ui/RedDotManager.h"

void UIBtnCheckItems::Awake() {
    // This override replaces the base Awake, so the base part has to be called by hand.
    UIBannerSideButton::Awake();
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_UI_IsHaveRestOfNewUnlockItem, this,
                    [this] { RedDotManager::Instance().CreateRedDot(transform()); });
    bus.AddListener(CommonValue::GameEvent_UI_IsNotHaveRestOfNewUnlockItem, this,
                    [this] { RedDotManager::Instance().RemoveRedDot(transform()); });
}

void UIBtnCheckItems::OnClick() {
    if (UIPanelItems* codex = UIPanelItems::Get()) codex->Show();
}

std::string UIBtnCheckItems::GetDescBoxDesc() {
    return TranslatedString::Get("Strategy|Check_Items")->ToString();
}
