/*
 * Shows a number in a framed badge, lowers it by one per call and takes the badge away at zero.
 * IsShow switches between the paths: ShowCountdown sets it and starts the pop-in, while CountOne
 * works only while it is set and clears it when the fade-out begins. Hide is the common resting
 * state, reached from Awake and at the end of the fade.
 */
#include "battle/UIRoundCountdown.h"

#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/text/Format.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"

UIRoundCountdown* UIRoundCountdown::Instance() {
    auto& ui = UIManager::Instance();
    return ui.GetPanel("PanelBattleInfo") ? ui.GetUIRoundCountdown() : nullptr;
}

void UIRoundCountdown::Awake() {
    BaseUI::Awake();
    if (!Frame) {
        Frame = UIPieces::AddImage(transform(), "Frame", {80, 80});
        Frame->SetSprite("ui/countdown_frame.png");
    }
    if (!Count) {
        Count = UIPieces::AddLabel(transform(), "Count", 36);
        Count->rectTransform()->SetSizeDelta({80, 80});
        Count->SetAlignment(platform::TextAlignment::Center);
    }
    Hide();
}

void UIRoundCountdown::Hide() {
    gameObject()->SetActive(false);
    IsShow = false;
    RestOfCount = 0;
    const platform::Color clear{1, 1, 1, 0};
    if (Frame) Frame->SetColor(clear);
    if (Count) Count->SetColor(clear);
}

void UIRoundCountdown::SetCountText(int count) {
    if (Count) Count->SetText(fmt::format("{}", count));
}

void UIRoundCountdown::ShowCountdown(int count) {
    RestOfCount = count;
    SetCountText(count);
    // A badge already on screen takes just the new number, so the pop-in is not replayed. During a
    // fade-out IsShow is already false, and the badge pops in again.
    if (IsShow) return;
    IsShow = true;
    gameObject()->SetActive(true);
    auto setting = ConfigGlobalSetting::GetConfig();
    UIPieces::PopBadgeIn(Frame, Count, UIPieces::Seconds(setting ? setting->RoundCountdownFadeInDuration : nullptr));
}

// From 3, successive calls leave 2, 1 and 0 and return false, false and true; a fourth finds
// IsShow false and changes nothing.
bool UIRoundCountdown::CountOne() {
    if (!IsShow) return false;
    --RestOfCount;
    SetCountText(RestOfCount);
    if (RestOfCount > 0) return false;
    IsShow = false;
    auto setting = ConfigGlobalSetting::GetConfig();
    platform::Weak<UIRoundCountdown> self(this);
    // A new countdown shown during the fade keeps its badge.
    UIPieces::FadeBadgeOut(Frame, Count, UIPieces::Seconds(setting ? setting->RoundCountdownFadeOutDuration : nullptr),
                           [self] {
                               if (UIRoundCountdown* me = self.Get(); me && !me->IsShow) me->Hide();
                           });
    return true;
}
