/*
 * Shows how much progress is missing to the next alert level, with that level's icon, a highlight
 * effect and a guide marker. Build assembles the widget hidden, and from then on events on the
 * game bus drive it: Init shows or hides it, and progress changes refresh the number and icon.
 * Those changes also store CurrentDeltaNumber and NextAlertConfig, from which the hover handlers
 * later compose their text. Both hover areas share one Box, so at most one description is open at
 * a time.
 */
#include "battle/UIAlertLevelInfo.h"

#include "battle/AlertLevelTexts.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/TranslatedString.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPieces.h"
#include "ui/UIPointerEnterExit.h"
#include "ui/UIPopDescBox.h"

UIAlertLevelInfo* UIAlertLevelInfo::Build(platform::Transform* parent) {
    platform::RectTransform* root = UIPieces::Child(parent, "AlertLevelInfo", {200, 80});
    // Hidden until the battle says whether its map has alert levels; made inactive only after the
    // set-up so its listeners are in place.
    auto* self = root->gameObject()->AddComponent<UIAlertLevelInfo>();
    self->Icon = UIPieces::AddImage(root->transform(), "Icon", {64, 64});
    self->Icon->SetRaycastTarget(true);
    self->Icon->rectTransform()->SetAnchoredPosition({60, 0});
    platform::Image* area = UIPieces::AddImage(root->transform(), "ClickArea", {80, 64});
    // Fully transparent but still a raycast target: it gives the number a hover surface larger
    // than its glyphs without drawing anything.
    area->SetColor({0, 0, 0, 0});
    area->SetRaycastTarget(true);
    area->rectTransform()->SetAnchoredPosition({-40, 0});
    self->ClickArea = area->rectTransform();
    self->DeltaNumber = UIPieces::AddLabel(area->transform(), "DeltaNumber", 36);
    auto* notify = platform::GameObject::Create("Notify", root->transform());
    self->Notify = notify->AddComponent<platform::ParticleSystem>();
    // The effect must wait for ShowNotify instead of starting when the object becomes active.
    self->Notify->playOnAwake = false;
    self->GuideAlertLevel = UIPieces::AddImage(root->transform(), "GuideAlertLevel", {48, 48})->gameObject();
    self->GuideAlertLevel->SetActive(false);
    // The two widgets differ only in their enter handler, passed as a member pointer; leaving
    // either one runs the same OnPointerExit.
    auto bind = [self](platform::Component* widget, void (UIAlertLevelInfo::*enter)()) {
        auto* relay = UIPointerEnterExit::Get(widget->gameObject());
        relay->EventOnPointerEnter.AddListener(
            [self, enter](platform::GameObject*, platform::PointerEventData*) { (self->*enter)(); });
        relay->EventOnPointerExit.AddListener(
            [self](platform::GameObject*, platform::PointerEventData*) { self->OnPointerExit(); });
    };
    bind(self->ClickArea, &UIAlertLevelInfo::OnPointerEnterNumber);
    bind(self->Icon, &UIAlertLevelInfo::OnPointerEnterIcon);
    root->gameObject()->SetActive(false);
    return self;
}

// Subscriptions last from Awake to OnDestroy rather than following the active state, because the
// Init event has to reach the widget while it is hidden in order to show it.
void UIAlertLevelInfo::Awake() {
    BaseUI::Awake();
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_AlertLevelInit, this, &UIAlertLevelInfo::Init);
    bus.AddListener(CommonValue::GameEvent_GamePlay_AlertLevelProgressChanged, this,
                    &UIAlertLevelInfo::OnAlertProgressChanged);
    bus.AddListener(CommonValue::GameEvent_GamePlay_ShowHighlightOfAlertLevel, this,
                    &UIAlertLevelInfo::ShowNotify);
    bus.AddListener(CommonValue::GameEvent_GamePlay_ShowGuideOfAlertLevel, this,
                    &UIAlertLevelInfo::ShowGuideOfAlertLevel);
    bus.AddListener(CommonValue::GameEvent_GamePlay_AlertLevelProgressAdded, this,
                    &UIAlertLevelInfo::OnAlertProgressAdded);
    bus.AddListener(CommonValue::GameEvent_UI_PlayerClickBtnEndTurn, this,
                    &UIAlertLevelInfo::OnClickBtnEndTurn);
}

// The bus holds this object's address, so every listener added in Awake needs its matching removal
// here. A listener added there must be added here too.
void UIAlertLevelInfo::OnDestroy() {
    CloseBox();
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_AlertLevelInit, this, &UIAlertLevelInfo::Init);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_AlertLevelProgressChanged, this,
                       &UIAlertLevelInfo::OnAlertProgressChanged);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_ShowHighlightOfAlertLevel, this,
                       &UIAlertLevelInfo::ShowNotify);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_ShowGuideOfAlertLevel, this,
                       &UIAlertLevelInfo::ShowGuideOfAlertLevel);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_AlertLevelProgressAdded, this,
                       &UIAlertLevelInfo::OnAlertProgressAdded);
    bus.RemoveListener(CommonValue::GameEvent_UI_PlayerClickBtnEndTurn, this,
                       &UIAlertLevelInfo::OnClickBtnEndTurn);
    BaseUI::OnDestroy();
}

// Entry 1 of the list supplies the icon, so a list with fewer than two entries hides it. The
// number and the hover data are not touched here; they arrive with OnAlertProgressChanged.
void UIAlertLevelInfo::Init(std::vector<ItemConfigAlertLevel*> configs, bool isShow) {
    GuideAlertLevel->SetActive(false);
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    bool hasNext = configs.size() > 1;
    Icon->gameObject()->SetActive(hasNext);
    if (hasNext) Icon->SetSprite(AlertLevelTexts::IconPath(configs[1]));
}

void UIAlertLevelInfo::OnAlertProgressChanged(ItemConfigAlertLevel* config, int needToNext,
                                              ItemConfigAlertLevel* nextConfig) {
    // Zero and negative values both mean the top is reached. A need of 3 shows "3" and stores 3; a
    // need of 0 or -1 shows the maximum text and stores 0, which OnPointerEnterNumber reads as the
    // same state.
    if (needToNext <= 0) {
        DeltaNumber->SetText(TranslatedString::Get("Common|Max")->ToString());
        CurrentDeltaNumber = 0;
    } else {
        DeltaNumber->SetText(std::to_string(needToNext));
        CurrentDeltaNumber = needToNext;
    }
    PlayDeltaNumberScaleInAnim();
    // With no next level the icon falls back to the current one, and it disappears only when both
    // are null. NextAlertConfig keeps the null, so the fallback icon opens no box on hover.
    ItemConfigAlertLevel* shown = nextConfig ? nextConfig : config;
    Icon->gameObject()->SetActive(shown != nullptr);
    if (shown) Icon->SetSprite(AlertLevelTexts::IconPath(shown));
    NextAlertConfig = nextConfig;
}

// The tween is kept alive, so later changes restart it instead of stacking a second scale
// animation on the label. The start scale and duration are therefore read from the settings only
// when a tween is built.
void UIAlertLevelInfo::PlayDeltaNumberScaleInAnim() {
    if (DeltaNumberScaleTweener.IsActive()) {
        DeltaNumberScaleTweener.Restart();
        return;
    }
    auto setting = ConfigGlobalSetting::GetConfig();
    platform::Vector3 from = setting ? setting->AlertDeltaNumberScaleIn : platform::Vector3::one();
    float seconds = UIPieces::Seconds(setting ? setting->AlertDeltaNumberScaleInDuration : nullptr);
    DeltaNumberScaleTweener =
        platform::Tween::ScaleFrom(DeltaNumber->transform(), from, seconds).SetKeepAlive(true);
}

void UIAlertLevelInfo::ShowNotify(bool isShow) {
    if (isShow)
        Notify->Play(true);
    else
        Notify->Stop(true);
}

void UIAlertLevelInfo::ShowGuideOfAlertLevel(bool isShow) {
    GuideAlertLevel->SetActive(isShow);
}

// Any added progress dismisses the guide, whatever the amount; ending the turn does the same.
void UIAlertLevelInfo::OnAlertProgressAdded(int) {
    GuideAlertLevel->SetActive(false);
}

void UIAlertLevelInfo::OnClickBtnEndTurn() {
    GuideAlertLevel->SetActive(false);
}

void UIAlertLevelInfo::OnPointerEnterNumber() {
    if (Box) return;
    // Both conditions are needed: the count must be positive and a next level must exist before
    // its row is dereferenced. With 3 missing and a next level the text counts the plays left;
    // otherwise it says that the maximum is reached.
    std::string text = CurrentDeltaNumber <= 0 || !NextAlertConfig
                           ? TranslatedString::Get("Battle|Max_Alert_Level_Reached")->ToString()
                           : AlertLevelTexts::PlaysToNextLevel(*NextAlertConfig, CurrentDeltaNumber);
    platform::Vector2 half = DeltaNumber->rectTransform()->rect().size() * 0.5f;
    Box = UIManager::Instance().PopDescBoxAtPos(DeltaNumber->transform()->position(), {half.x, half.y, 0}, "",
                                                "", text, "", 0, 0);
}

void UIAlertLevelInfo::OnPointerEnterIcon() {
    // The box describes the next level, so there is nothing to open before the first progress
    // change or at the top level.
    if (Box || !NextAlertConfig) return;
    platform::Vector2 half = Icon->rectTransform()->rect().size() * 0.5f;
    Box = UIManager::Instance().PopDescBoxAtPos(
        Icon->transform()->position(), {half.x, half.y, 0}, AlertLevelTexts::IconPath(NextAlertConfig),
        AlertLevelTexts::Name(*NextAlertConfig), AlertLevelTexts::Desc(*NextAlertConfig), "", 0, 0);
}

void UIAlertLevelInfo::OnPointerExit() {
    CloseBox();
}

// Harmless to call when nothing is open, as OnDestroy may do. Clearing the pointer matters as much
// as hiding the box, since both enter handlers refuse to open while it is set.
void UIAlertLevelInfo::CloseBox() {
    if (!Box) return;
    UIManager::Instance().HideDescBox(Box);
    Box = nullptr;
}
