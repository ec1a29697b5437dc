/*
 * Runs a counter badge that pops in, changes its number while shown and fades away. IsShow
 * separates a first show from a mere change of number, and also tells the end of a fade whether
 * the badge was wanted again meanwhile. Hide is the full reset that the other paths end in or
 * start from.
 */
#include "ui/UICounter.h"

#include "platform/text/Format.h"

#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIView.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"

namespace {
constexpr platform::Color Clear{1, 1, 1, 0};
}

// Looked up anew on each call, with null when the panel, the path or the component is missing, so
// callers must check the result.
UICounter* UICounter::Instance() {
    platform::UIView* panel = UIManager::Instance().GetPanel("PanelBattleInfo");
    platform::Transform* t = panel ? panel->transform()->Find("Count/Counter") : nullptr;
    return t ? t->gameObject()->GetComponent<UICounter>() : nullptr;
}

void UICounter::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({80, 80});
    auto* self = go.AddComponent<UICounter>();
    self->Frame = UIPieces::AddImage(go.transform(), "Frame", {80, 80});
    self->Frame->SetSprite("ui/counter_frame.png");
    self->Count = UIPieces::AddLabel(go.transform(), "Count", 36);
    // The count sits in the middle of its frame, as the round countdown's does.
    self->Count->rectTransform()->SetSizeDelta({80, 80});
    self->Count->SetAlignment(platform::TextAlignment::Center);
    self->Hide();
}

void UICounter::Awake() {
    BaseUI::Awake();
    Hide();
}

void UICounter::Hide() {
    gameObject()->SetActive(false);
    IsShow = false;
    // AddCounter counts on from this value: after a hide, adding 2 shows 2, whereas during a fade
    // from 3 it shows 5.
    NowCount = 0;
    if (Frame) Frame->SetColor(Clear);
    if (Count) Count->SetColor(Clear);
}

void UICounter::SetCountText(int count) {
    if (Count) Count->SetText(fmt::format("{}", count));
}

void UICounter::ShowCounter(int count) {
    NowCount = count;
    SetCountText(count);
    // A badge already showing gets only the new number, as popping in again at each count would
    // restart the animation.
    if (IsShow) return;
    IsShow = true;
    gameObject()->SetActive(true);
    if (!Frame || !Count) return;
    auto setting = ConfigGlobalSetting::GetConfig();
    UIPieces::PopBadgeIn(Frame, Count, UIPieces::Seconds(setting ? setting->RoundCountdownFadeInDuration : nullptr));
}

void UICounter::FadeOut() {
    // Cleared when the fade begins, not when it ends, so a ShowCounter during the fade counts as a
    // new show and pops the badge in again.
    IsShow = false;
    if (!Frame || !Count) {
        Hide();
        return;
    }
    auto setting = ConfigGlobalSetting::GetConfig();
    float d = UIPieces::Seconds(setting ? setting->RoundCountdownFadeOutDuration : nullptr);
    platform::Weak<UICounter> self(this);
    UIPieces::FadeBadgeOut(Frame, Count, d, [self] {
        // If the badge was shown again during the fade, IsShow is true and the hide is skipped.
        // The weak reference covers a counter destroyed before the fade ends.
        if (UICounter* me = self.Get(); me && !me->IsShow) me->Hide();
    });
}
