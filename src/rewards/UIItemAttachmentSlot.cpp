#include "rewards/UIItemAttachmentSlot.h"

#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/RectTransform.h"
#include "ui/UIPieces.h"

void UIItemAttachmentSlot::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({32, 32});
    auto* self = go.AddComponent<UIItemAttachmentSlot>();
    go.AddComponent<platform::Image>()->SetRaycastTarget(false);
    self->Icon = UIPieces::AddImage(go.transform(), "Icon", {28, 28});
    self->Icon->SetRaycastTarget(false);
}

void UIItemAttachmentSlot::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("ItemAttachmentSlot"))
        pools.RegisterTemplate(std::string("ItemAttachmentSlot"), platform::PoolFiller(BuildTemplate));
}

void UIItemAttachmentSlot::Init(const std::string& id, Card* owner) {
    ID = id;
    Owner = owner;
    auto row = id.empty() ? nullptr : ConfigManager::Instance().GetConfig<ConfigAttachment>()->GetItem(id);
    if (!row || row->ID != id) {
        Icon->gameObject()->SetActive(false);
        return;
    }
    const platform::Sprite* sprite = row->Icon ? row->Icon->Sprite() : nullptr;
    Icon->SetSprite(sprite ? sprite->imagePath : std::string());
    Icon->SetColor(row->IconColor);
    Icon->gameObject()->SetActive(true);
}

void UIItemAttachmentSlot::OnDespawned() {
    ID.clear();
    Owner = nullptr;
    BaseUI::OnDespawned();
}
