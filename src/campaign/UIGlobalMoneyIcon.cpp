/*
 * Shows the amount held of one currency and animates its changes. Add and reduce events start a
 * tween that counts from the old amount to the new one while the text fades from a flash colour
 * back to its resting colour. However the tween ends through StopTweener, the colour is restored
 * and the text is read afresh from MoneyManager, so the counter does not depend on the last tween
 * step.
 */
#include "campaign/UIGlobalMoneyIcon.h"

#include <algorithm>
#include <cmath>

#include "campaign/MoneyManager.h"
#include "campaign/UIMoneyContent.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/tables/ConfigGlobalSetting.h"
#include "data/tables/SmallTables.h"
#include "data/MyValue.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/tween/Tween.h"
#include "platform/views/UIView.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIManager.h"
#include "ui/UIPanelEvent.h"

void UIGlobalMoneyIcon::BuildTemplate(platform::GameObject& go) {
    go.AddComponent<UIGlobalMoneyIcon>();
    UIMoneyIcon::BuildTemplate(go);
}

// The event panel wins only while its money group is not fully transparent. Once a panel is chosen
// there is no second try: if its strip lacks the currency, the result is null even if the other
// panel has it.
platform::Transform* UIGlobalMoneyIcon::GetGlobalMoneyIconTran(const std::string& id) {
    platform::Transform* panel = nullptr;
    UIPanelEvent* event = UIPanelEvent::Get();
    if (event && event->IsVisible() && event->Money && event->Money->alpha() > 0) panel = event->transform();
    if (!panel)
        if (platform::UIView* banner = UIManager::Instance().GetPanel("PanelBanner")) panel = banner->transform();
    if (!panel) return nullptr;
    auto* strip = panel->gameObject()->GetComponentInChildren<UIMoneyContent>(true);
    if (!strip || !strip->Content) return nullptr;
    for (int i = 0; i < strip->Content->transform()->childCount(); ++i) {
        platform::Transform* child = strip->Content->transform()->GetChild(i);
        auto* counter = child->gameObject()->GetComponent<UIGlobalMoneyIcon>();
        if (counter && counter->MoneyID() == id) return child;
    }
    return nullptr;
}

void UIGlobalMoneyIcon::Init(const std::string& id, int count) {
    UIMoneyIcon::Init(id, count);
    // Remembers the resting colour, which StopTweener puts back even if no tween has run.
    if (Count) TextStartTweenerColor = Count->color();
}

void UIGlobalMoneyIcon::Refresh() {
    // ConfigLine is null after a despawn, and then the text is left alone.
    if (ConfigLine) UIMoneyIcon::Refresh(MoneyManager::Instance().GetMoney(ConfigLine->ID));
}

void UIGlobalMoneyIcon::OnEnable() {
    UIMoneyIcon::OnEnable();
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyAdd, this, &UIGlobalMoneyIcon::OnMoneyAdd);
    bus.AddListener(CommonValue::GameEvent_GamePlay_MoneyReduce, this, &UIGlobalMoneyIcon::OnMoneyReduce);
    // Changes made while the counter was disabled sent it no events, so the amount is read again.
    Refresh();
}

void UIGlobalMoneyIcon::OnDisable() {
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_MoneyAdd, this, &UIGlobalMoneyIcon::OnMoneyAdd);
    bus.RemoveListener(CommonValue::GameEvent_GamePlay_MoneyReduce, this, &UIGlobalMoneyIcon::OnMoneyReduce);
    UIMoneyIcon::OnDisable();
}

void UIGlobalMoneyIcon::OnDespawned() {
    ConfigLine.reset();
    UIMoneyIcon::OnDespawned();
}

void UIGlobalMoneyIcon::OnMoneyAdd(std::string id, int pre, int after) {
    if (!ConfigLine || id != ConfigLine->ID) return;
    // Equal amounts have nothing to count, and they would make the tween step divide by zero.
    if (pre == after) {
        StopTweener();
        return;
    }
    auto s = ConfigGlobalSetting::GetConfig();
    StartTweener(pre, after, s ? s->AddMoneyTextTweenerColor : platform::Color::white(),
                 s ? ValueOr(s->AddMoneyTextTweenerDuration) : 0.0f);
}

void UIGlobalMoneyIcon::OnMoneyReduce(std::string id, int pre, int after) {
    if (!ConfigLine || id != ConfigLine->ID) return;
    if (pre == after) {
        StopTweener();
        return;
    }
    auto s = ConfigGlobalSetting::GetConfig();
    StartTweener(pre, after, s ? s->ReduceMoneyTextTweenerColor : platform::Color::white(),
                 s ? ValueOr(s->ReduceMoneyTextTweenerDuration) : 0.0f);
}

void UIGlobalMoneyIcon::OnMoneyUpdate(std::string id, int) {
    // A running tween overwrites this text on its next step; StopTweener writes the real amount at
    // the end.
    if (ConfigLine && id == ConfigLine->ID) Refresh();
}

void UIGlobalMoneyIcon::StartTweener(int pre, int after, platform::Color color, float duration) {
    // Must come before the colour is read: it restores the resting colour, which would otherwise
    // be sampled in mid-flash and kept for good.
    StopTweener();
    if (!Count) return;
    TextStartTweenerColor = Count->color();
    Count->SetColor(color);
    const platform::Color start = TextStartTweenerColor;
    platform::Label* label = Count;
    MoneyTweener = platform::Tween::Value(static_cast<float>(pre), static_cast<float>(after), duration,
                                          [label, color, start, pre, after](float value) {
                                              // The share of the way covered, for either
                                              // direction. From 100 to 150 at value 120, t is
                                              // 20/50 = 0.4; from 150 to 100 at 120 it is 30/50 =
                                              // 0.6. The clamp covers an ease that overshoots.
                                              const float t = std::clamp(
                                                  std::fabs(value - pre) / std::fabs(static_cast<float>(after - pre)),
                                                  0.0f, 1.0f);
                                              label->SetColor(platform::Color::Lerp(color, start, t));
                                              label->SetText(std::to_string(static_cast<int>(value)));
                                          })
                       .SetEase(platform::Tween::DefaultEase())
                       .SetLink(gameObject())
                       .OnComplete([this] { StopTweener(); });
}

void UIGlobalMoneyIcon::StopTweener() {
    // This is also the tween's completion handler, so the handle may already be inactive here.
    if (MoneyTweener.IsActive()) MoneyTweener.Kill(false);
    MoneyTweener = {};
    if (Count) Count->SetColor(TextStartTweenerColor);
    Refresh();
}
