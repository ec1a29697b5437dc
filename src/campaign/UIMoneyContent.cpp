/*
 * Builds a horizontal strip of currency counters and refills it from the ConfigMoney table. Build
 * wires the object tree by hand, Awake subscribes to two save events, and both lead to
 * OnSaveLoaded, which empties Content and creates a counter for each row flagged for display.
 * OnDestroy drops the same two subscriptions, so they do not outlive the strip.
 */
#include "campaign/UIMoneyContent.h"

#include "campaign/UIGlobalMoneyIcon.h"
#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/MyBool.h"
#include "data/tables/SmallTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/HorizontalLayoutGroup.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/UIFactory.h"
#include "ui/UIManager.h"

UIMoneyContent* UIMoneyContent::Build(platform::Transform* parent) {
    auto* root = platform::UIFactory::CreateObject("MoneyContent", parent);
    root->SetSizeDelta({310, 40});
    auto* content = platform::UIFactory::CreateObject("Content", root->transform());
    content->StretchToParent();
    auto* row = content->gameObject()->AddComponent<platform::HorizontalLayoutGroup>();
    row->SetSpacing(14);
    row->SetChildAlignment(platform::TextAnchor::MiddleLeft);
    // The component is attached while the root is inactive, so Content is already assigned by the
    // time the root is switched on. OnSaveLoaded returns at once while Content is null.
    root->gameObject()->SetActive(false);
    auto* strip = root->gameObject()->AddComponent<UIMoneyContent>();
    strip->Content = content;
    root->gameObject()->SetActive(true);
    return strip;
}

void UIMoneyContent::Awake() {
    auto& bus = GameEventDispatcher::Instance();
    bus.AddListener(CommonValue::GameEvent_Saves_SaveLoaded, this, &UIMoneyContent::OnSaveLoaded);
    bus.AddListener(CommonValue::GameEvent_Saves_MoneyLoaded, this, &UIMoneyContent::OnSaveLoaded);
    BaseUI::Awake();
}

void UIMoneyContent::OnDestroy() {
    auto& bus = GameEventDispatcher::Instance();
    bus.RemoveListener(CommonValue::GameEvent_Saves_SaveLoaded, this, &UIMoneyContent::OnSaveLoaded);
    bus.RemoveListener(CommonValue::GameEvent_Saves_MoneyLoaded, this, &UIMoneyContent::OnSaveLoaded);
    BaseUI::OnDestroy();
}

// Clearing comes before the table lookup, so a second event replaces the counters instead of
// doubling them, and a missing table leaves the strip empty.
void UIMoneyContent::OnSaveLoaded() {
    if (!Content) return;
    Factory::Instance().DestroyChildren(Content->transform());
    auto* table = ConfigManager::Instance().GetConfig<ConfigMoney>();
    if (!table) return;
    for (const auto& [id, row] : table->GetAllItems()) {
        if (!row || !MyBool::IsTrue(row->IsShowInUI)) continue;
        // PrefabName defaults to "GlobalMoneyIcon", the name that UIMoneyIcon::RegisterTemplates
        // gives to the pool.
        platform::Transform* t = Factory::Instance().Create(PrefabName, platform::Vector3::zero(),
                                                            platform::Quaternion::identity(), Content->transform());
        auto* counter = t ? t->gameObject()->GetComponent<UIGlobalMoneyIcon>() : nullptr;
        if (!counter) continue;
        counter->Init(id, 0);
        counter->Refresh();
    }
    // One rebuild after the loop serves all the counters just added.
    UIManager::Instance().ForceRebuildLayoutImmediate(Content->transform());
}
