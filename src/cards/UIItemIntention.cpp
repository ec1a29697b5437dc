/*
 * Fills and animates one intention widget. Either Init sets the sprite, text, colours and pulse
 * timer and then slides the box in; Update runs that timer down and Pulse sends out a growing,
 * fading copy of the icon. Description takes the hover text from Owner or, without one, from
 * CustomInfoIfOwnerIsNull, which is why both Init overloads write both fields. The movie events
 * move the symbols away and back, and OnDespawned drops the card, the hover box and the running
 * slide before the widget is filled again.
 */
#include "cards/UIItemIntention.h"

#include "cards/UIOpponentIntention.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "core/TimeUtil.h"
#include "data/ImagePath.h"
#include "data/MyBool.h"
#include "data/MyFloat.h"
#include "data/MyInt.h"
#include "data/MyString.h"
#include "data/MyValue.h"
#include "data/TranslatedString.h"
#include "data/tables/CardTables.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UINonRaycastTargetImage.h"
#include "ui/UIPieces.h"

namespace {
constexpr const char* kPulseTemplate = "NonRaycastTargetImage";
constexpr const char* kBandwidthCardType = "main_cardtype_2";

// Reads one float setting through a member pointer; the fallback covers both a missing config and
// an unset field.
float SettingOr(MyFloatPtr ItemConfigGlobalSetting::*field, float fallback) {
    auto s = ConfigGlobalSetting::GetConfig();
    return s && (*s).*field ? ValueOr((*s).*field, fallback) : fallback;
}

// Gives an empty string when the path or its sprite is missing, so callers need no null check.
std::string SpriteOf(const std::shared_ptr<ImagePath>& path) {
    const platform::Sprite* sprite = path ? path->Sprite() : nullptr;
    return sprite ? sprite->imagePath : std::string();
}
}  // namespace

void UIItemIntention::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({120, 120});
    auto* self = go.AddComponent<UIItemIntention>();
    auto* box = UIPieces::AddImage(go.transform(), "Box", {120, 120});
    box->SetSprite("ui/intention_box.png");
    // The frame takes the pointer for the hover box.
    box->SetRaycastTarget(true);
    self->Box = box;
    // Icon, text and symbols are children of the box, so SlideIn moves them all by moving the box
    // alone.
    auto* icon = UIPieces::AddImage(box->transform(), "Icon", {72, 72});
    icon->SetRaycastTarget(false);
    self->Icon = icon;
    auto* text = UIPieces::AddLabel(box->transform(), "Text", 20);
    text->SetRaycastTarget(false);
    platform::RectTransform::Of(text->gameObject())->SetAnchoredPosition({0, -48});
    self->Text = text;
    auto* symbols = platform::GameObject::Create("Symbols", box->transform());
    symbols->AddComponent<platform::ParticleSystem>();
    symbols->SetActive(false);
    self->Symbols = symbols;
}

void UIItemIntention::Awake() {
    BaseUI::Awake();
    // Added once for the widget's whole life; a parked widget ignores them.
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_UI_ShowMovieUI, this, &UIItemIntention::OnShowMovieUI);
    bus.AddListener(CommonValue::GameEvent_UI_HideMovieUI, this, &UIItemIntention::OnHideMovieUI);
}

void UIItemIntention::OnDestroy() {
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_UI_ShowMovieUI, this, &UIItemIntention::OnShowMovieUI);
    bus.RemoveListener(CommonValue::GameEvent_UI_HideMovieUI, this, &UIItemIntention::OnHideMovieUI);
    BaseUI::OnDestroy();
}

void UIItemIntention::Init(Card* card) {
    Owner = card;
    // Must be emptied here: Description falls back to this text when Owner is null, and a reused
    // widget would show an earlier explanation.
    CustomInfoIfOwnerIsNull.clear();
    // A null card is accepted: it leaves an empty sprite, hidden text, white colour, no symbols
    // and no pulse.
    auto type = card ? card->TypeConfigLine : nullptr;
    auto row = card ? card->ConfigLine : nullptr;
    if (auto* icon = Icon.Get()) icon->SetSprite(type ? SpriteOf(type->Icon) : std::string());
    if (auto* text = Text.Get()) {
        const bool hasText = row && row->IntentionText && !row->IntentionText->ToString(false).empty();
        text->gameObject()->SetActive(hasText);
        text->SetText(hasText ? row->IntentionText->ToStringWithObject(card) : std::string());
    }
    const platform::Color color = type ? type->IntentionColor : platform::Color::white();
    if (auto* icon = Icon.Get()) icon->SetColor(color);
    if (auto* text = Text.Get()) text->SetColor(color);
    if (auto* box = Box.Get()) box->SetColor(color);
    // Coloured before ShowSymbols, so newly shown symbols already have the type's colour.
    SetSymbolsColor(color);
    ShowSymbols(type && MyBool::ToBool(type->IsShowIntentionHighlight));
    SlideIn();
    // Starts at a full period, so the first pulse comes one period after filling, not at once;
    // NoPulse keeps Update idle.
    IconAnimTimer = type && MyBool::ToBool(type->IsIntentionAnim)
                        ? SettingOr(&ItemConfigGlobalSetting::DirectAttackIntentionAnimPeriod, 1)
                        : NoPulse;
}

void UIItemIntention::Init(const std::string& icon, const std::string& text, const std::string& customInfo) {
    Owner = nullptr;
    CustomInfoIfOwnerIsNull = customInfo;
    if (auto* image = Icon.Get()) image->SetSprite(icon);
    if (auto* label = Text.Get()) {
        label->gameObject()->SetActive(!text.empty());
        label->SetText(text);
    }
    // Resets the tint a card type may have left on a reused widget; the loop checks for null
    // because either image may be gone.
    for (auto* image : {Icon.Get(), Box.Get()})
        if (image) image->SetColor(platform::Color::white());
    if (auto* label = Text.Get()) label->SetColor(platform::Color::white());
    ShowSymbols(false);
    SlideIn();
    IconAnimTimer = NoPulse;
}

int UIItemIntention::GetPriority() const {
    Card* card = Owner.Get();
    return card && card->TypeConfigLine ? MyInt::ToIntOrZero(card->TypeConfigLine->Priority) : 0;
}

void UIItemIntention::ShowSymbols(bool isShow) {
    if (auto* symbols = Symbols.Get()) symbols->SetActive(isShow);
}

void UIItemIntention::SetSymbolsColor(platform::Color color) {
    if (auto* symbols = Symbols.Get())
        for (auto* system : symbols->GetComponentsInChildren<platform::ParticleSystem>(true))
            system->startColor = color;
}

void UIItemIntention::SlideIn() {
    auto* box = Box.Get();
    auto* rect = box ? platform::RectTransform::Of(box->gameObject()) : nullptr;
    if (!rect) return;
    // Ends a slide still running from an earlier Init; otherwise two tweens would write the same
    // y.
    platform::Tween::Kill(rect);
    // Starts one box height above the resting place: a box 120 high slides from y 120 to 0, while
    // the setter keeps x as it is.
    rect->SetAnchoredPosition({0, rect->rect().height});
    platform::Tween::To([rect] { return rect->anchoredPosition().y; },
                        [rect](float y) { rect->SetAnchoredPosition({rect->anchoredPosition().x, y}); }, 0.0f,
                        SettingOr(&ItemConfigGlobalSetting::BattleResultRewardTitleFadeInDuration, 0.3f))
        .SetTarget(rect);
}

void UIItemIntention::Update() {
    // Three ranges: above 0 counts down, from 0 down to just above -999 fires, and NoPulse (-1000)
    // does nothing. With 0.01 left and a frame of 0.016 the timer drops to -0.006, and the next
    // frame restarts it and pulses.
    if (IconAnimTimer > 0) {
        IconAnimTimer -= TimeUtil::DeltaTime();
    } else if (IconAnimTimer > -999) {
        IconAnimTimer = SettingOr(&ItemConfigGlobalSetting::DirectAttackIntentionAnimPeriod, 1);
        Pulse();
    }
}

void UIItemIntention::Pulse() {
    platform::Image* icon = Icon.Get();
    if (!icon) return;
    // Created under the icon first, so that position {0, 0} below puts the copy right on it.
    platform::Transform* t = Factory::Instance().Create(kPulseTemplate, icon->transform());
    auto* pulse = t ? t->gameObject()->GetComponent<UINonRaycastTargetImage>() : nullptr;
    if (!pulse || !pulse->Icon) return;
    pulse->Icon->SetSprite(icon->sprite());
    pulse->Icon->SetColor(icon->color());
    t->SetLocalScale(platform::Vector3::one());
    if (auto* rect = platform::RectTransform::Of(t)) {
        rect->SetSizeDelta(platform::RectTransform::Of(icon->gameObject())->rect().size());
        rect->SetAnchoredPosition({0, 0});
    }
    // Moved only after size and position are set, since those are relative to the icon; without a
    // container the copy stays under the icon.
    if (auto* container = UIOpponentIntention::Instance().IntentionIconContainer.Get())
        t->SetParent(container->transform(), true);
    const float duration = SettingOr(&ItemConfigGlobalSetting::BattleResultRewardTitleFadeInDuration, 0.3f);
    platform::Image* image = pulse->Icon;
    platform::Color clear = image->color();
    // Only alpha differs from the current colour, so the copy fades without changing hue.
    clear.a = 0;
    platform::Tween::To([image] { return image->color(); }, [image](platform::Color c) { image->SetColor(c); }, clear,
                        duration)
        .SetEase(platform::Ease::Linear)
        .SetTarget(pulse);
    // Growth to double size and fade share one duration, so the copy is fully transparent by the
    // time completion hands it back to the factory.
    platform::Tween::Scale(t, 2.0f, duration)
        .SetEase(platform::Ease::Linear)
        .SetTarget(pulse)
        .OnComplete([t] { Factory::Instance().Destroy(t); });
}

// Without an owner the custom text is the answer. A card of the bandwidth type gets its type's
// prefix formatted with name and cost, or the bare name if there is no prefix; other cards use
// their own description, or nothing if the row has none.
std::string UIItemIntention::Description() const {
    Card* card = Owner.Get();
    if (!card) return CustomInfoIfOwnerIsNull;
    auto type = card->TypeConfigLine;
    auto row = card->ConfigLine;
    if (type && type->ID == kBandwidthCardType) {
        const std::string name = row && row->Name ? row->Name->ToString() : std::string();
        const int cost = card->RankConfigLine ? MyInt::ToIntOrZero(card->RankConfigLine->BandwidthCost) : 0;
        return type->IntentionPrefix ? type->IntentionPrefix->ToStringFormat(name, std::to_string(cost)) : name;
    }
    return row && row->Desc ? row->Desc->ToStringWithObject(card) : std::string();
}

void UIItemIntention::OnPointerEnter(platform::PointerEventData&) {
    // A second enter while the box is open is ignored, so the one pointer kept here is never
    // overwritten and its box can still be closed.
    if (DescBox) return;
    const std::string desc = Description();
    if (desc.empty()) return;
    auto* rect = platform::RectTransform::Of(gameObject());
    // Half the height shifts the box to the widget's lower edge: 60 down for a height of 120.
    const float half = rect ? rect->rect().height / 2 : 0;
    DescBox = UIManager::Instance().PopDescBoxAtPos(transform()->position(), {0, -half, 0}, "", "", desc, "", 0.5f, 1);
}

void UIItemIntention::OnPointerExit(platform::PointerEventData&) {
    CloseDescBox();
}

void UIItemIntention::CloseDescBox() {
    // Reached from both pointer exit and despawn; clearing the pointer makes the later call do
    // nothing.
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}

void UIItemIntention::OnShowMovieUI() {
    auto* symbols = Symbols.Get();
    if (!symbols || !gameObject()->activeInHierarchy()) return;
    // Saved before the move, because OnHideMovieUI restores exactly this position. Moving the
    // symbols instead of deactivating them leaves the state set by ShowSymbols untouched.
    TempPos = symbols->transform()->position();
    symbols->transform()->SetPosition(CommonValue::OutOfWorldPos);
}

void UIItemIntention::OnHideMovieUI() {
    auto* symbols = Symbols.Get();
    if (!symbols || !gameObject()->activeInHierarchy()) return;
    symbols->transform()->SetPosition(TempPos);
}

void UIItemIntention::OnDespawned() {
    Owner = nullptr;
    CloseDescBox();
    // The slide's target is the box's rect, so the kill must use that same rect to find it.
    if (auto* box = Box.Get()) platform::Tween::Kill(platform::RectTransform::Of(box->gameObject()));
    CustomInfoIfOwnerIsNull.clear();
    ShowSymbols(false);
    // Not the base hook: that would drop the movie-mode listeners a parked widget keeps.
}
