#include "rewards/UIPanelSelectSupply.h"

#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "rewards/UIItemPanelSelectSupply.h"
#include "rewards/UIItemSupply.h"

void UIPanelSelectSupply::BuildUI() {
    UIItemPanelSelectSupply::RegisterTemplate();
    UIItemSupply::RegisterTemplate();
    Content = platform::UIFactory::CreateObject("Content", transform());
    Content->SetSizeDelta({1800, 900});
    auto* row = Content->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    row->SetSpacing(40);
    row->SetChildAlignment(platform::TextAnchor::MiddleCenter);
    row->SetChildControlWidth(false);
    row->SetChildControlHeight(false);
    row->SetChildForceExpandWidth(false);
    row->SetChildForceExpandHeight(false);
    GameEventDispatcher::Instance().AddListener(CommonValue::GameEvent_GamePlay_PlayerHidePanelSupply, this,
                                                &UIPanelSelectSupply::OnPlayerHidePanelSupply);
}

void UIPanelSelectSupply::ShowSupplies(const std::vector<std::string>& ids, Unit* triggerUnit, HexCell* triggerCell,
                                       Player* caster, std::function<void()> callback) {
    if (ids.empty()) return;
    platform::Transform* t = Factory::Instance().Create("ItemPanelSelectSupply", Content->transform());
    auto* list = t ? t->gameObject()->GetComponent<UIItemPanelSelectSupply>() : nullptr;
    if (!list) {
        if (callback) callback();
        return;
    }
    Show();
    list->ShowSupplies(ids, triggerUnit, triggerCell, caster, std::move(callback));
}

void UIPanelSelectSupply::OnPlayerHidePanelSupply(UIItemPanelSelectSupply* list) {
    if (!list) return;
    Factory::Instance().Destroy(list->transform());
    if (Content->transform()->childCount() == 0) Hide();
}
