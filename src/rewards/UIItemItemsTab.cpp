/*
 * Builds pooled category tabs and announces the chosen item type over the event bus. CreateIn
 * takes a tab from the pool and Init gives it its type, label and toggle group. A click or
 * Select(true) then dispatches the type, while the toggle's listener only redraws the tab.
 * Spawning and despawning clear the type, so Init must come after the spawn.
 */
#include "rewards/UIItemItemsTab.h"

#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "rewards/CodexLooks.h"

namespace {
constexpr platform::Vector2 kTabSize{150, 52};
}

void UIItemItemsTab::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate(PrefabName)) return;
    pools.RegisterTemplate(std::string(PrefabName), platform::PoolFiller([](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta(kTabSize);
        auto* face = go.AddComponent<platform::Image>();
        auto* tab = go.AddComponent<UIItemItemsTab>();
        tab->Toggle = go.AddComponent<platform::Toggle>();
        tab->Toggle->SetTargetGraphic(face);
        tab->Name = codex_looks::Text("Name", go.transform(), 19, {kTabSize.x - 8, kTabSize.y - 6}, {0, 0},
                                      platform::TextAlignment::Center);
        tab->Name->SetWrapping(true);
        // The centre is at -26 + 1.5 = -24.5, so the 3-unit line lies exactly on the tab's bottom
        // edge, from -26 to -23.
        tab->Line = codex_looks::Picture("Line", go.transform(), {kTabSize.x, 3}, {0, -kTabSize.y / 2 + 1.5f},
                                         codex_looks::kLine);
        tab->Toggle->onValueChanged.AddListener([tab](bool on) { tab->Refresh(on); });
        tab->Refresh(false);
    }));
}

UIItemItemsTab* UIItemItemsTab::CreateIn(platform::Transform* parent) {
    RegisterTemplate();
    platform::Transform* t = Factory::Instance().Create(PrefabName, parent);
    return t ? t->gameObject()->GetComponent<UIItemItemsTab>() : nullptr;
}

void UIItemItemsTab::Init(const std::string& itemType, const std::string& typeName) {
    Name->SetText(typeName);
    ItemType = itemType;
    platform::Transform* parent = transform()->parent();
    // Needs the tab to be parented already; a parent without a group leaves it ungrouped.
    Toggle->SetGroup(parent ? parent->gameObject()->GetComponent<platform::ToggleGroup>() : nullptr);
}

void UIItemItemsTab::Select(bool isSelect) {
    if (Toggle->isOn() != isSelect) Toggle->SetIsOn(isSelect);
    // Sent even when the tab was already on, so a view can select its current tab again to have
    // the list refilled. Deselecting sends nothing.
    if (isSelect) GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_SelectItemTab, ItemType);
}

void UIItemItemsTab::OnPointerClick(platform::PointerEventData&) {
    // Leaves the toggle alone and only reports the type.
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_SelectItemTab, ItemType);
}

void UIItemItemsTab::Refresh(bool isOn) {
    if (auto* face = gameObject()->GetComponent<platform::Image>()) face->SetColor(isOn ? SelectedColor : NotSelectedColor);
    if (Line) Line->gameObject()->SetActive(isOn);
}

void UIItemItemsTab::Clear() {
    // Leaving the group first keeps a tab in the pool out of its former siblings' choice.
    Toggle->SetGroup(nullptr);
    Toggle->SetIsOnWithoutNotify(false);
    // The silent switch above does not reach the listener, so colour and line are reset by hand.
    Refresh(false);
    ItemType.clear();
}

void UIItemItemsTab::OnSpawned() {
    BaseUI::OnSpawned();
    Clear();
}

void UIItemItemsTab::OnDespawned() {
    Clear();
    BaseUI::OnDespawned();
}
