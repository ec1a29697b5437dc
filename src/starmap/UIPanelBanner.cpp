#include "starmap/UIPanelBanner.h"

#include "campaign/UIMoneyContent.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/SpriteRenderer.h"
#include "save/SaveData.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "starmap/UIStarNodeIcon.h"

void UIPanelBanner::RefreshHealthBar(int now, int max) {
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_GamePlay_PlayerHealthChanged, now, max);
}

void UIPanelBanner::BuildUI() {
    auto* bar = platform::UIFactory::CreateObject("Bar", transform());
    // The top left corner, narrow enough to stay clear of the battle's round countdown on 4:3 screens.
    bar->SetAnchors({0, 1}, {0, 1});
    bar->SetPivot({0, 1});
    bar->SetSizeDelta({330, 92});
    bar->SetAnchoredPosition({20, -12});
    Bar = bar->gameObject();
    auto* bg = platform::UIFactory::CreateImage("BG", bar->transform(), {330, 92}, platform::Color(0.05f, 0.07f, 0.12f, 0.85f));
    bg->rectTransform()->StretchToParent();
    MoneyContent = UIMoneyContent::Build(bar->transform());
    auto* money = platform::RectTransform::Of(MoneyContent->gameObject());
    money->SetAnchors({0, 1}, {0, 1});
    money->SetPivot({0, 1});
    money->SetSizeDelta({310, 40});
    money->SetAnchoredPosition({12, -4});
    Strangelet = UIStrangelet::Build(bar->transform());
    auto* strangelet = platform::RectTransform::Of(Strangelet->gameObject());
    strangelet->SetAnchors({0, 0}, {0, 0});
    strangelet->SetPivot({0, 0});
    strangelet->SetAnchoredPosition({12, 6});
    // Beside the bar, not in it: the bar hides in battle, while attachment icons fly here there too.
    auto* portrait = platform::UIFactory::CreateImage("Portrait", transform(), {80, 80}, platform::Color::white());
    auto* rect = portrait->rectTransform();
    rect->SetAnchors({0, 1}, {0, 1});
    rect->SetPivot({0, 1});
    rect->SetAnchoredPosition({356, -12});
    portrait->SetRaycastTarget(false);
    portrait->SetEnabled(false);
    Portrait = rect;
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_Strategy_EnterStrategy, this, &UIPanelBanner::RefreshStrategy);
    bus.AddListener(CommonValue::GameEvent_Strategy_RefreshPlayerInfo, this, &UIPanelBanner::RefreshStrategy);
}

void UIPanelBanner::RefreshStrategy() {
    platform::RectTransform* rect = Portrait.Get();
    auto* image = rect ? rect->gameObject()->GetComponent<platform::Image>() : nullptr;
    if (!image) return;
    // A run without a chosen portrait shows none and needs no portrait table.
    const std::string id = SaveData::Data ? SaveData::Data->RolePortrait : std::string{};
    const platform::Sprite* sprite = id.empty() ? nullptr : ConfigRolePortrait::GetPortraitSprite(id);
    image->SetSprite(sprite ? sprite->imagePath : std::string{});
}

void UIPanelBanner::Update() {
    platform::Transform* layer = transform()->parent();
    const bool onStarMap = layer && layer->gameObject()->name() == "StrategyLayer";
    if (Bar && Bar->activeSelf() != onStarMap) Bar->SetActive(onStarMap);
    if (platform::RectTransform* rect = Portrait.Get()) {
        auto* image = rect->gameObject()->GetComponent<platform::Image>();
        if (image && image->enabled() != (onStarMap && image->hasSprite())) image->SetEnabled(onStarMap && image->hasSprite());
    }
}
