/*
 * Shows one attachment slot as a large tile, with either the attachment's icon or a plus, and
 * opens a description box while the pointer is over a filled one. Init picks the state through
 * ConfigLine, which the hover code reads again for its texts. DescBox is the handle of the open
 * box and is released on pointer exit or despawn.
 */
#include "rewards/UIItemBigCardAttachmentSlot.h"

#include "data/ConfigManager.h"
#include "data/ImagePath.h"
#include "data/tables/CardTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "ui/UIManager.h"

void UIItemBigCardAttachmentSlot::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate("UIItemBigCardAttachmentSlot")) return;
    pools.RegisterTemplate(std::string("UIItemBigCardAttachmentSlot"), platform::PoolFiller([](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({96, 96});
        go.AddComponent<platform::Image>()->SetColor(platform::Color(0.16f, 0.22f, 0.34f, 1));
        auto* self = go.AddComponent<UIItemBigCardAttachmentSlot>();
        self->Icon = platform::UIFactory::CreateImage("Icon", go.transform(), {80, 80});
        // The pictures ignore the pointer, leaving the root's background to receive enter and exit
        // over the whole tile.
        self->Icon->SetRaycastTarget(false);
        self->Plus = platform::UIFactory::CreateImage("Plus", go.transform(), {40, 40});
        self->Plus->SetRaycastTarget(false);
        self->Plus->SetSprite("ui/icon_plus.png");
    }));
}

void UIItemBigCardAttachmentSlot::Init(const std::string& id) {
    auto table = ConfigManager::Instance().GetConfig<ConfigAttachment>();
    // An empty id, a missing table and an unknown id all end as a free slot.
    ConfigLine = !id.empty() && table ? table->GetItem(id) : nullptr;
    const platform::Sprite* sprite = ConfigLine && ConfigLine->Icon ? ConfigLine->Icon->Sprite() : nullptr;
    Icon->gameObject()->SetActive(ConfigLine != nullptr);
    if (ConfigLine) {
        if (sprite) Icon->SetSprite(sprite->imagePath);
        Icon->SetColor(ConfigLine->IconColor);
    }
    // The exact opposite of the icon's condition, so one of the two is always on.
    Plus->gameObject()->SetActive(ConfigLine == nullptr);
}

void UIItemBigCardAttachmentSlot::OnPointerEnter(platform::PointerEventData&) {
    // A free slot has nothing to describe, and a box already open is kept rather than doubled.
    if (DescBox || !ConfigLine) return;
    // Half the width, so the 96 wide tile shifts the box 48 to the left of its position.
    const float half = platform::RectTransform::Of(gameObject())->sizeDelta().x / 2;
    DescBox = UIManager::Instance().PopDescBoxAtPos(transform()->position(), {-half, 0, 0}, "",
                                                   ConfigLine->Name ? ConfigLine->Name->ToString() : ConfigLine->ID,
                                                   ConfigLine->GetDesc(), "", 1, 0);
}

void UIItemBigCardAttachmentSlot::OnPointerExit(platform::PointerEventData&) {
    CloseDescBox();
}

void UIItemBigCardAttachmentSlot::CloseDescBox() {
    // Makes a second call harmless, as when a despawn follows a pointer exit.
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    DescBox = nullptr;
}

void UIItemBigCardAttachmentSlot::OnDespawned() {
    // A slot may be despawned with the pointer still over it, so it closes its box itself instead
    // of waiting for an exit.
    CloseDescBox();
    ConfigLine = nullptr;
    BaseUI::OnDespawned();
}
