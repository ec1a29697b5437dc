/*
 * Runs one pooled toggle of a galaxy option group and the description box shown while the pointer
 * is over it. A change of the toggle ends in OnValueChanged, which recolours the label and
 * dispatches the change event only while IsOK is true. OnSpawned and Init lower that flag around
 * the values they set themselves. The open box is kept in DescBox and given back on pointer exit,
 * value change, disable and despawn.
 */
#include "frontend/UIItemDiffGalaOption.h"

#include "core/GameEventDispatcher.h"
#include "frontend/DifficultyMenuLooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/pool/PoolManager.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/LayoutElement.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "presentation/UISoundButton.h"
#include "ui/UIManager.h"

using namespace difficulty_menu_looks;
using platform::Color;
using platform::UIFactory;

void UIItemDiffGalaOption::BuildTemplate(platform::GameObject& go) {
    const platform::Vector2 size{116, 44};
    auto* face = ItemFace(go, size, kItem);
    auto* item = go.AddComponent<UIItemDiffGalaOption>();
    // A bar under the label while the option is chosen.
    auto* bar = UIFactory::CreateImage("Selected", go.transform(), {116, 4}, kGold);
    // The option is 44 high, so its lower edge is at -22; a bar 4 high centred at -20 fills -22 to
    // -18.
    bar->rectTransform()->SetAnchoredPosition({0, -20});
    bar->SetRaycastTarget(false);
    item->Toggle = go.AddComponent<platform::Toggle>();
    item->Toggle->SetTargetGraphic(face);
    item->Toggle->SetGraphic(bar);
    go.AddComponent<UISoundButton>();
    item->ToggleText = Line("ToggleText", go.transform(), 18, {112, 40}, {0, 1}, item->NormalColor);
}

void UIItemDiffGalaOption::RegisterTemplate() {
    auto& pools = platform::PoolManager::Get();
    if (!pools.HasTemplate("UIItemDiffGalaOption"))
        pools.RegisterTemplate(std::string("UIItemDiffGalaOption"), platform::PoolFiller(BuildTemplate));
}

void UIItemDiffGalaOption::Awake() {
    BaseUI::Awake();
    if (Toggle) Toggle->onValueChanged.AddListener([this](bool on) { OnValueChanged(on); });
    OnSpawned();
}

// The group is left before the toggle goes off, so the reset concerns this option alone. IsOK ends
// true, ready for the player.
void UIItemDiffGalaOption::OnSpawned() {
    BaseUI::OnSpawned();
    IsOK = false;
    SetToggleGroup(nullptr);
    if (Toggle) Toggle->SetIsOn(false);
    IsOK = true;
}

// Leaving the group keeps a pooled option from staying a member of it, and IsOK stays false until
// the next spawn.
void UIItemDiffGalaOption::OnDespawned() {
    SetToggleGroup(nullptr);
    IsOK = false;
    HideDescBox();
    BaseUI::OnDespawned();
}

void UIItemDiffGalaOption::OnDisable() {
    HideDescBox();
}

// Switches the toggle on but never off: with isInitOn false it keeps the off state that OnSpawned
// gave it.
void UIItemDiffGalaOption::Init(const std::string& text, platform::ToggleGroup* group, bool isInitOn,
                                const std::string& hoveringText) {
    HoveringText = hoveringText;
    if (ToggleText) ToggleText->SetText(text);
    SetToggleGroup(group);
    if (isInitOn) {
        // The stored choice is shown, not announced.
        IsOK = false;
        Select(true);
        IsOK = true;
    }
}

void UIItemDiffGalaOption::Select(bool isSelect) {
    if (Toggle) Toggle->SetIsOn(isSelect);
}

void UIItemDiffGalaOption::SetToggleGroup(platform::ToggleGroup* group) {
    if (Toggle) Toggle->SetGroup(group);
}

void UIItemDiffGalaOption::OnValueChanged(bool value) {
    if (ToggleText) ToggleText->SetColor(value ? SelectingColor : NormalColor);
    if (IsOK) GameEventDispatcher::Instance().Dispatch("GameEvent_UI_GalaxyOptionChanged");
    HideDescBox();
}

void UIItemDiffGalaOption::OnPointerEnter(platform::PointerEventData&) {
    if (DescBox || HoveringText.empty()) return;
    auto* rect = platform::RectTransform::Of(gameObject());
    // Half the option's height in world units: 44 high at a world scale of 0.5 gives 44 * 0.5 *
    // 0.5 = 11.
    const float half = rect ? rect->rect().height * 0.5f * transform()->lossyScale().y : 0;
    DescBox = UIManager::Instance().PopDescBoxAtPos(transform()->position(), {0, half, 0}, "", "", HoveringText, "",
                                                    0, 0);
}

void UIItemDiffGalaOption::OnPointerExit(platform::PointerEventData&) {
    HideDescBox();
}

void UIItemDiffGalaOption::HideDescBox() {
    if (!DescBox) return;
    UIManager::Instance().HideDescBox(DescBox);
    // Cleared so that a second call does nothing and the next pointer enter can open a new box.
    DescBox = nullptr;
}
