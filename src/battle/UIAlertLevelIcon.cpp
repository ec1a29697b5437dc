/*
 * Shows an alert level's icon and opens a description box while the pointer is over it.
 * BuildTemplate creates the widgets, Awake connects the pointer events, and Init must supply the
 * level before hovering has any effect. Box doubles as the open flag: entering sets it, while
 * leaving or despawning closes the box and clears it.
 */
#include "battle/UIAlertLevelIcon.h"

#include "battle/AlertLevelTexts.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "ui/UIPointerEnterExit.h"
#include "ui/UIPopDescBox.h"

void UIAlertLevelIcon::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({64, 64});
    auto* self = go.AddComponent<UIAlertLevelIcon>();
    self->Icon = go.AddComponent<platform::Image>();
    platform::RectTransform* arrow = UIPieces::Child(go.transform(), "Arrow", {24, 24});
    arrow->SetAnchoredPosition({0, -44});
    self->Arrow = arrow->gameObject()->AddComponent<platform::CanvasGroup>();
    UIPieces::AddImage(arrow->transform(), "Picture", {24, 24});
}

void UIAlertLevelIcon::Awake() {
    BaseUI::Awake();
    auto* relay = UIPointerEnterExit::Get(gameObject());
    relay->EventOnPointerEnter.AddListener(
        [this](platform::GameObject*, platform::PointerEventData*) { OnPointerEnter(); });
    relay->EventOnPointerExit.AddListener(
        [this](platform::GameObject*, platform::PointerEventData*) { OnPointerExit(); });
}

void UIAlertLevelIcon::Init(ItemConfigAlertLevel* config) {
    ConfigLine = config;
    Icon->SetSprite(AlertLevelTexts::IconPath(config));
    // A reused icon may still show the arrow from its last use, so each Init starts with it
    // hidden.
    ShowArrow(false, true);
}

// Hiding always takes effect at once; isInstantly matters only when showing, where it chooses
// between full alpha and a fade.
void UIAlertLevelIcon::ShowArrow(bool isShow, bool isInstantly) {
    Arrow->gameObject()->SetActive(isShow);
    if (!isShow) return;
    if (isInstantly) {
        Arrow->SetAlpha(1);
        return;
    }
    auto setting = ConfigGlobalSetting::GetConfig();
    UIPieces::FadeIn(Arrow, FadeTweener,
                     UIPieces::Seconds(setting ? setting->KeywordBoxFadeInDuration : nullptr));
}

void UIAlertLevelIcon::OnPointerEnter() {
    if (Box || !ConfigLine) return;
    auto* rect = platform::RectTransform::Of(gameObject());
    // Half the icon's size is passed as the box's offset: the template's 64 by 64 gives 32 and 32.
    platform::Vector2 half = rect->rect().size() * 0.5f;
    Box = UIManager::Instance().PopDescBoxAtPos(transform()->position(), {half.x, half.y, 0}, "",
                                                AlertLevelTexts::Name(*ConfigLine),
                                                AlertLevelTexts::Desc(*ConfigLine), "", 0, 0);
}

void UIAlertLevelIcon::OnPointerExit() {
    if (!Box) return;
    UIManager::Instance().HideDescBox(Box);
    Box = nullptr;
}

void UIAlertLevelIcon::OnDespawned() {
    // The icon can go back to the pool while still hovered, with no exit event to close its box.
    OnPointerExit();
    BaseUI::OnDespawned();
}
