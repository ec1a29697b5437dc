/*
 * Fills a pooled icon from an item's config row and opens the item panel on that item when
 * clicked. The template is registered once, Init gives each spawned icon its item, and OnDespawned
 * drops the ID before the object is used again.
 */
#include "frontend/UIItemNewItemIcon.h"

#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/engine/SpriteRenderer.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "rewards/UIPanelItems.h"

void UIItemNewItemIcon::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({64, 64});
    auto* item = go.AddComponent<UIItemNewItemIcon>();
    // The frame takes the click; the icon sits inside it.
    platform::UIFactory::CreateImage("Frame", go.transform(), {64, 64}, platform::Color(0.15f, 0.2f, 0.35f, 0.9f));
    item->Icon = platform::UIFactory::CreateImage("Icon", go.transform(), {52, 52});
    item->Icon->SetRaycastTarget(false);
}

void UIItemNewItemIcon::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("UIItemNewItemIcon"))
        pools.RegisterTemplate(std::string("UIItemNewItemIcon"), platform::PoolFiller(BuildTemplate));
}

void UIItemNewItemIcon::Init(const std::string& id) {
    // Stored ahead of the lookup, so a click still passes the ID on when the row or its picture is
    // missing.
    ID = id;
    auto* items = ConfigManager::Instance().GetConfig<ConfigItem>();
    auto row = items && items->IsIDExist(id) ? items->GetItem(id) : nullptr;
    // Missing table, unknown ID and row without an icon all end as a null sprite, which hides the
    // icon object below instead of leaving a recycled picture showing.
    const platform::Sprite* sprite = row && row->Icon ? row->Icon->Sprite() : nullptr;
    if (!Icon) return;
    // No picture rather than a blank square.
    if (sprite) Icon->SetSprite(sprite->imagePath);
    Icon->gameObject()->SetActive(sprite != nullptr);
}

void UIItemNewItemIcon::OnPointerClick(platform::PointerEventData&) {
    if (UIPanelItems* codex = UIPanelItems::Get()) codex->ShowWithSelectItem("", ID, true);
}

void UIItemNewItemIcon::OnDespawned() {
    ID = "";
}
