/*
 * Shows one unit's name as a toggle and announces the unit when the toggle is turned on. Init
 * fills the tab and joins it to the toggle group on its parent; from then on OnValueChanged
 * recolours the name and dispatches the event that makes the detail panel switch units. IsOK keeps
 * that path shut while the tab is being set up or lies in the pool.
 */
#include "battle/UIItemUnitInfoTab.h"

#include "battle/UIUnitInfoShared.h"
#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "data/tables/UnitWeaponTables.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"
#include "ui/UIPieces.h"
#include "units/Unit.h"

void UIItemUnitInfoTab::BuildTemplate(platform::GameObject& go) {
    platform::RectTransform::GetOrAdd(&go)->SetSizeDelta({200, 56});
    auto* bg = go.AddComponent<platform::Image>();
    bg->SetColor({0.2f, 0.2f, 0.2f, 1});
    // Added before UIItemUnitInfoTab, so the component's Awake finds the toggle whenever it runs.
    auto* toggle = go.AddComponent<platform::Toggle>();
    toggle->SetTargetGraphic(bg);
    auto* self = go.AddComponent<UIItemUnitInfoTab>();
    auto* mark = UIPieces::AddImage(go.transform(), "OnMark", {200, 6});
    mark->SetRaycastTarget(false);
    toggle->SetGraphic(mark);
    self->Name = UIPieces::AddLabel(go.transform(), "Name");
    self->Name->SetRaycastTarget(false);
}

void UIItemUnitInfoTab::Awake() {
    BaseUI::Awake();
    Toggle = gameObject()->GetComponent<platform::Toggle>();
    if (Toggle) Toggle->onValueChanged.AddListener([this](bool isOn) { OnValueChanged(isOn); });
}

void UIItemUnitInfoTab::Init(Unit* unit, bool isOn) {
    // Joining a group can change a toggle's value, so events are ignored until the tab is
    // completely set up; otherwise filling the list could switch the panel's unit.
    IsOK = false;
    ShowingUnit = unit;
    Name->SetText(unit && unit->ConfigLine ? unit_info::TextOf(unit->ConfigLine->Name) : "");
    Toggle->SetIsOnWithoutNotify(isOn);
    SetOnColor(isOn);
    platform::Transform* parent = transform()->parent();
    Toggle->SetGroup(parent ? parent->gameObject()->GetComponent<platform::ToggleGroup>() : nullptr);
    IsOK = true;
}

void UIItemUnitInfoTab::SetOnColor(bool isOn) {
    Name->SetColor(isOn ? OnTextColor : OffTextColor);
}

void UIItemUnitInfoTab::OnValueChanged(bool isOn) {
    if (!ShowingUnit || !IsOK) return;
    SetOnColor(isOn);
    // Turning a tab off only dims its name. The tab turned on in its place sends the single event.
    if (isOn) GameEventDispatcher::Instance().Dispatch(CommonValue::GameEvent_UI_ToggleUnitInfoTab, ShowingUnit);
}

void UIItemUnitInfoTab::OnDespawned() {
    ShowingUnit = nullptr;
    IsOK = false;
    // Leaves the group so that a pooled tab no longer takes part in the choice between the live
    // ones.
    if (Toggle) Toggle->SetGroup(nullptr);
    BaseUI::OnDespawned();
}
