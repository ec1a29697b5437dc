/*
 * Keeps one tab's state, toggle and background colour in step, and tells the rest of the editor
 * through open and close events. Clicks and TrySetValue both end in OnToggle, which ignores a
 * state that is already set, so one change raises one event.
 */
#include "tools/InGameEditorItemEditorConfigTab.h"

#include "core/CommonValue.h"
#include "core/GameEventDispatcher.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/ToggleGroup.h"

void InGameEditorItemEditorConfigTab::Awake() {
    if (auto* t = Toggle.Get()) t->onValueChanged.AddListener([this](bool on) { OnToggle(on); });
}

void InGameEditorItemEditorConfigTab::OnSpawned() {
    IsOn = false;
    // The reset is silent: a reused tab must not announce a close.
    if (auto* t = Toggle.Get()) t->SetIsOnWithoutNotify(false);
    if (auto* bg = Background.Get()) bg->SetColor(NormalColor);
}

void InGameEditorItemEditorConfigTab::Init(const std::string& name) {
    // The group is looked up on the parent, so the tab must already sit in its list.
    if (auto* t = Toggle.Get())
        if (auto* parent = transform()->parent())
            if (auto* group = parent->gameObject()->GetComponent<platform::ToggleGroup>()) t->SetGroup(group);
    ConfigName = name;
    // "ConfigItem" shows as "Item"; ConfigName keeps the full name, by which the tree view finds
    // the table.
    TabName = name.starts_with("Config") ? name.substr(6) : name;
    if (auto* l = Label.Get()) l->SetText(TabName);
}

void InGameEditorItemEditorConfigTab::OnToggle(bool on) {
    if (on == IsOn) return;
    IsOn = on;
    if (auto* bg = Background.Get()) bg->SetColor(on ? PressingColor : NormalColor);
    GameEventDispatcher::Instance().Dispatch(
        on ? CommonValue::GameEvent_InGameEditor_OpenTab : CommonValue::GameEvent_InGameEditor_CloseTab, this);
}

bool InGameEditorItemEditorConfigTab::TrySetValue(bool on) {
    if (on == IsOn) return false;
    if (auto* t = Toggle.Get()) t->SetIsOn(on);
    if (IsOn != on) OnToggle(on);  // a toggle that was already in that state sends nothing
    IsOn = on;
    return true;
}

void InGameEditorItemEditorConfigTab::OnPointerEnter(platform::PointerEventData&) {
    // An open tab keeps its pressing colour under the pointer.
    if (auto* bg = Background.Get(); bg && !IsOn) bg->SetColor(HoveringColor);
}

void InGameEditorItemEditorConfigTab::OnPointerExit(platform::PointerEventData&) {
    if (auto* bg = Background.Get(); bg && !IsOn) bg->SetColor(NormalColor);
}
