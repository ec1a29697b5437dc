/*
 * Shows a card's attachment slot in one of two states, chosen by whether Init finds a config row
 * for the id. A filled slot shows the tinted icon at full alpha; a free one has its plus ready
 * under a group alpha of zero. The pooled object drops its card and row again on despawn.
 */
#include "rewards/UIItemAttachmentSlot.h"

#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/CanvasGroup.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIPieces.h"

void UIItemAttachmentSlot::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({32, 32});
    auto* self = go.AddComponent<UIItemAttachmentSlot>();
    go.AddComponent<platform::Image>()->SetRaycastTarget(false);
    // The group's alpha covers icon and plus together, so a single value hides or reveals the
    // slot.
    self->CG = go.AddComponent<platform::CanvasGroup>();
    self->Icon = UIPieces::AddImage(go.transform(), "Icon", {28, 28});
    self->Icon->SetRaycastTarget(false);
    self->Plus = UIPieces::AddImage(go.transform(), "Plus", {16, 16});
    self->Plus->SetSprite("ui/icon_plus.png");
    self->Plus->SetRaycastTarget(false);
}

void UIItemAttachmentSlot::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("ItemAttachmentSlot"))
        pools.RegisterTemplate(std::string("ItemAttachmentSlot"), platform::PoolFiller(BuildTemplate));
}

void UIItemAttachmentSlot::Init(const std::string& id, Card* owner) {
    // The id is kept even when no row matches it, so ConfigLine, not ID, tells whether an
    // attachment is shown.
    ID = id;
    Owner = owner;
    auto row = id.empty() ? nullptr : ConfigManager::Instance().GetConfig<ConfigAttachment>()->GetItem(id);
    // A row whose own ID differs from the requested one counts as no attachment.
    ConfigLine = row && row->ID == id ? row : nullptr;
    if (!ConfigLine) {
        // A free slot takes no room on the card's face; its plus waits inside for the panel.
        Icon->gameObject()->SetActive(false);
        // Alpha hides the slot while its object stays active.
        if (CG) CG->SetAlpha(0);
        if (Plus) Plus->gameObject()->SetActive(true);
        return;
    }
    const platform::Sprite* sprite = ConfigLine->Icon ? ConfigLine->Icon->Sprite() : nullptr;
    Icon->SetSprite(sprite ? sprite->imagePath : std::string());
    Icon->SetColor(ConfigLine->IconColor);
    Icon->gameObject()->SetActive(true);
    if (CG) CG->SetAlpha(1);
    if (Plus) Plus->gameObject()->SetActive(false);
}

void UIItemAttachmentSlot::OnDespawned() {
    ID.clear();
    ConfigLine = nullptr;
    // A pooled slot must not keep pointing at the card it served before.
    Owner = nullptr;
    BaseUI::OnDespawned();
}
