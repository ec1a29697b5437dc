/*
 * Shows one portrait with its name and reports a click on it as a game event. RegisterTemplate
 * builds the pooled object, Awake attaches the click handler, and Init swaps in the config row
 * that the handler reads. The choice itself is left to whoever listens for the event.
 */
#include "frontend/UIItemPortrait.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/TranslatedString.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "presentation/UISoundButton.h"
#include "ui/UIPointerClick.h"

using platform::Color;
using platform::UIFactory;

void UIItemPortrait::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate(PrefabName)) return;
    pools.RegisterTemplate(std::string(PrefabName), platform::PoolFiller([](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({180, 220});
        go.AddComponent<platform::Image>()->SetColor(Color(0.12f, 0.16f, 0.24f, 1));
        auto* item = go.AddComponent<UIItemPortrait>();
        item->Icon = UIFactory::CreateImage("Icon", go.transform(), {150, 150});
        // The icon and the name let the pointer through, so clicks land on the root, where the
        // handler sits.
        item->Icon->SetRaycastTarget(false);
        item->Icon->rectTransform()->SetAnchoredPosition({0, 22});
        item->Name = UIFactory::CreateLabel("Name", go.transform(), "", 20, {170, 32});
        item->Name->SetAlignment(platform::TextAlignment::Center);
        item->Name->SetColor(Color(0.92f, 0.95f, 1, 1));
        item->Name->SetRaycastTarget(false);
        item->Name->rectTransform()->SetAnchoredPosition({0, -82});
        go.AddComponent<UISoundButton>();
    }));
}

void UIItemPortrait::Awake() {
    BaseUI::Awake();
    // The handler reads ConfigLine at the time of the click, so one subscription serves every
    // later Init. An entry without a row sends nothing.
    UIPointerClick::Get(gameObject())->EventOnPointerClick.AddListener([this](platform::GameObject*, platform::PointerEventData*) {
        if (ConfigLine) GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_SelectPortrait, ConfigLine->ID);
    });
}

void UIItemPortrait::Init(const std::string& id) {
    auto* table = ConfigManager::Instance().GetConfig<ConfigRolePortrait>();
    ConfigLine = table ? table->GetItem(id) : nullptr;
    const platform::Sprite* sprite = ConfigRolePortrait::GetPortraitSprite(id);
    // Both the sprite and the name are written even when nothing was found, so a recycled entry
    // does not keep the previous portrait.
    if (Icon) Icon->SetSprite(sprite ? sprite->imagePath : std::string());
    if (Name) Name->SetText(ConfigLine && ConfigLine->Name ? ConfigLine->Name->ToString() : std::string());
}
