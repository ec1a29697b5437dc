/*
 * Runs one notice from filling to removal. Init sets the content, forces the layout and starts the
 * fade-in; FadeOut marks the notice as leaving, fades it and hands it back to Factory. IsFadingOut
 * is the shared guard that callers check before FadeOut. Hovering opens at most one description
 * box, which is closed on pointer exit or on despawn.
 */
#include "ui/UISideMessage.h"

#include "core/ExtendFunc.h"
#include "core/Factory.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/ContentSizeFitter.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/LayoutRebuilder.h"
#include "platform/widgets/RectTransform.h"
#include "data/EmojiText.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "ui/UIPopDescBox.h"

void UISideMessage::BuildTemplate(platform::GameObject& go) {
    auto* rect = platform::RectTransform::GetOrAdd(&go);
    rect->SetSizeDelta({360, 48});
    // Anchors and pivot at the lower left make the anchored position count up and right from the
    // container's corner, which is how the stack computes its slots.
    rect->SetAnchors({0, 0}, {0, 0});
    rect->SetPivot({0, 0});
    auto* self = go.AddComponent<UISideMessage>();
    self->CanvasGroup = go.AddComponent<platform::CanvasGroup>();
    go.AddComponent<platform::Image>()->SetColor({0, 0, 0, 0.6f});
    self->HorizontalLayoutGroup = go.AddComponent<platform::HorizontalLayoutGroup>();
    self->HorizontalLayoutGroup->SetChildControlWidth(true);
    self->HorizontalLayoutGroup->SetChildControlHeight(true);
    self->HorizontalLayoutGroup->SetSpacing(8);
    self->ContentSizeFitter = go.AddComponent<platform::ContentSizeFitter>();
    self->ContentSizeFitter->SetHorizontalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    self->ContentSizeFitter->SetVerticalFit(platform::ContentSizeFitter::FitMode::PreferredSize);
    self->Icon = UIPieces::AddImage(go.transform(), "Icon", {40, 40});
    self->Message = UIPieces::AddLabel(go.transform(), "Message", 24);
}

void UISideMessage::Init(const std::string& icon, const std::string& msg, bool isShowDescBoxWhenMouseHover,
                         const std::string& hoverIcon, const std::string& hoverName,
                         const std::string& hoverDesc, const std::string& hoverCard) {
    // A reused notice still carries true from its last FadeOut and would otherwise ignore clicks.
    IsFadingOut = false;
    IsShowDescBoxWhenMouseHover = isShowDescBoxWhenMouseHover;
    HoverIcon = hoverIcon;
    HoverName = hoverName;
    HoverDesc = hoverDesc;
    HoverCard = hoverCard;
    if (Icon) {
        ExtendFunc::TrySetActive(Icon->gameObject(), !icon.empty());
        if (!icon.empty()) ExtendFunc::TrySetSprite(Icon, icon);
    }
    if (Message) {
        ExtendFunc::TrySetActive(Message->gameObject(), !msg.empty());
        EmojiText::Get(Message)->SetText(msg, true, nullptr, false);
    }
    // Layout is settled here and now instead of on a later pass, because the stack reads the
    // notice's size straight after Init.
    if (ContentSizeFitter) ContentSizeFitter->ForceRecompute();
    if (auto* rect = platform::RectTransform::Of(gameObject()))
        platform::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
    if (ContentSizeFitter) ContentSizeFitter->ForceRecompute();
    FadeIn();
}

void UISideMessage::FadeIn() {
    if (!CanvasGroup) return;
    CanvasGroup->SetAlpha(0);
    // A reused notice replays its existing tween, which SetKeepAlive below preserves past its end,
    // instead of creating another.
    if (FadeInTweener.IsActive()) {
        FadeInTweener.Restart();
        return;
    }
    auto setting = ConfigGlobalSetting::GetConfig();
    platform::CanvasGroup* group = CanvasGroup;
    FadeInTweener =
        platform::Tween::Fade(group, 1.0f,
                              UIPieces::Seconds(setting ? setting->SideMessageFadeInDuration : nullptr))
            .SetTarget(group)
            .SetKeepAlive(true);
}

void UISideMessage::FadeOut() {
    IsFadingOut = true;
    // Finishes the fade-in first, so that two tweens do not drive the same alpha in opposite
    // directions.
    if (FadeInTweener.IsActive()) FadeInTweener.Complete(false);
    // With nothing to fade, the notice is removed at once.
    if (!CanvasGroup) {
        Factory::Instance().Destroy(transform());
        return;
    }
    auto setting = ConfigGlobalSetting::GetConfig();
    platform::CanvasGroup* group = CanvasGroup;
    // The notice may be gone before the fade ends, so the callback holds a weak reference and does
    // nothing in that case.
    platform::Weak<UISideMessage> self(this);
    platform::Tween::Fade(group, 0.0f,
                          UIPieces::Seconds(setting ? setting->SideMessageFadeOutDuration : nullptr))
        .SetTarget(group)
        .OnComplete([self] {
            if (UISideMessage* me = self.Get()) Factory::Instance().Destroy(me->transform());
        });
}

void UISideMessage::OnPointerClick(platform::PointerEventData&) {
    // A second click during the fade must not start another fade with its own Destroy.
    if (!IsFadingOut) FadeOut();
}

void UISideMessage::OnPointerEnter(platform::PointerEventData&) {
    if (DescBox || !IsShowDescBoxWhenMouseHover) return;
    // The all-zero colour stands for white in the description box.
    DescBox = UIManager::Instance().PopDescBoxAtPos(transform()->position(), {0, 0, 0}, HoverIcon, HoverName,
                                                    HoverDesc, HoverCard, 0, 0, {0, 0, 0, 0});
}

void UISideMessage::OnPointerExit(platform::PointerEventData&) {
    CloseDescBox();
}

void UISideMessage::CloseDescBox() {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}

void UISideMessage::OnDespawned() {
    // A notice can leave while the pointer still rests on it, for instance after a click, so the
    // box is closed here as well and does not outlive it.
    CloseDescBox();
    BaseUI::OnDespawned();
}
