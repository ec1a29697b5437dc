/*
 * Builds pooled guide entries and carries the player's choice of a guide to the rest of the codex.
 * RegisterTemplate wires the widgets, CreateIn takes an entry from the pool, Init binds it to an
 * item row and Refresh draws its ownership and new state. A pointer click and Select(true) both
 * end in Click, which sends the stored ID over the event bus. Spawning and despawning empty that
 * ID, so Init belongs after the spawn.
 */
#include "rewards/UIItemGuideItem.h"

#include "core/CommonValue.h"
#include "core/Factory.h"
#include "core/GameEventDispatcher.h"
#include "data/ConfigManager.h"
#include "data/TranslatedString.h"
#include "data/tables/PresentationTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "rewards/CodexItemQueries.h"
#include "rewards/CodexLooks.h"

namespace {
constexpr platform::Vector2 kGuideSize{380, 60};
}

void UIItemGuideItem::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (pools.HasTemplate(PrefabName)) return;
    pools.RegisterTemplate(std::string(PrefabName), platform::PoolFiller([](platform::GameObject& go) {
        platform::RectTransform::GetOrAdd(&go)->SetSizeDelta(kGuideSize);
        auto* face = go.AddComponent<platform::Image>();
        auto* item = go.AddComponent<UIItemGuideItem>();
        item->Toggle = go.AddComponent<platform::Toggle>();
        item->Toggle->SetTargetGraphic(face);
        item->Name = codex_looks::Text("Name", go.transform(), 20, {330, 52}, {0, 0});
        item->Name->SetWrapping(true);
        item->Lock = codex_looks::Picture("Lock", go.transform(), {kGuideSize.x - 8, kGuideSize.y - 8}, {0, 0},
                                          codex_looks::kLock);
        codex_looks::LockGlyph(item->Lock->transform(), 32);
        // The tag's centre is at (190 - 14, 30 - 14) = (176, 16), which leaves 7 units between the
        // 14-unit square and the top and right edges.
        item->NewTag = codex_looks::Picture("NewTag", go.transform(), {14, 14}, {kGuideSize.x / 2 - 14, kGuideSize.y / 2 - 14},
                                            platform::Color(0.95f, 0.25f, 0.25f, 1));
        item->Toggle->onValueChanged.AddListener([item](bool on) { item->Tint(on); });
        item->Tint(false);
    }));
}

UIItemGuideItem* UIItemGuideItem::CreateIn(platform::Transform* parent) {
    RegisterTemplate();
    platform::Transform* t = Factory::Instance().Create(PrefabName, parent);
    return t ? t->gameObject()->GetComponent<UIItemGuideItem>() : nullptr;
}

void UIItemGuideItem::Init(const std::string& id) {
    // A missing row or name leaves the label blank, but the ID is stored all the same.
    auto row = ConfigManager::Instance().GetConfig<ConfigItem>()->GetItem(id);
    Name->SetText(row && row->Name ? row->Name->ToString() : std::string());
    ID = id;
    platform::Transform* parent = transform()->parent();
    // The group is looked up on the direct parent, so the entry must already be parented; without
    // a group there it stays ungrouped.
    Toggle->SetGroup(parent ? parent->gameObject()->GetComponent<platform::ToggleGroup>() : nullptr);
}

// Clear does not touch the lock or the tag, so a reused entry needs this after Init to lose its
// former state.
void UIItemGuideItem::Refresh() {
    SetLock(!codex_items::IsOwned(ID));
    ShowTagNew(codex_items::IsNew(ID));
}

void UIItemGuideItem::SetLock(bool isLock) {
    Lock->gameObject()->SetActive(isLock);
    Name->gameObject()->SetActive(!isLock);
    Toggle->SetInteractable(!isLock);
}

void UIItemGuideItem::ShowTagNew(bool isNew) {
    NewTag->gameObject()->SetActive(isNew);
}

void UIItemGuideItem::Select(bool isSelect) {
    if (Toggle->isOn() != isSelect) Toggle->SetIsOn(isSelect);
    // Runs even if the toggle was already on, so selecting the same guide again sends the event
    // again.
    if (isSelect) Click();
}

void UIItemGuideItem::OnPointerClick(platform::PointerEventData&) {
    Click();
}

void UIItemGuideItem::Click() {
    // SetLock makes a locked entry non-interactable, which stops both clicks and Select from
    // announcing it or clearing its new mark.
    if (!Toggle->interactable()) return;
    ShowTagNew(false);
    codex_items::RemoveNew(ID);
    GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_SelectGuideItem, ID);
}

void UIItemGuideItem::Tint(bool isOn) {
    if (auto* face = gameObject()->GetComponent<platform::Image>()) face->SetColor(isOn ? SelectedColor : NotSelectedColor);
}

void UIItemGuideItem::Clear() {
    Toggle->SetGroup(nullptr);
    // Setting the toggle silently skips the listener that tints, hence the explicit Tint after it.
    Toggle->SetIsOnWithoutNotify(false);
    Tint(false);
    ID.clear();
}

void UIItemGuideItem::OnSpawned() {
    BaseUI::OnSpawned();
    Clear();
}

void UIItemGuideItem::OnDespawned() {
    Clear();
    BaseUI::OnDespawned();
}
