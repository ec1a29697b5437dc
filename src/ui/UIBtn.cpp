/*
 * Joins a view button to the pooled element's life cycle. The inner listener is added once in
 * Awake and forwards to OnClick, while listeners on EventOnClick last for one use and are cleared
 * at both spawn and despawn.
 */
#include "ui/UIBtn.h"

#include "core/ExtendFunc.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/views/UIViewButton.h"
#include "platform/widgets/Label.h"

void UIBtn::Awake() {
    BaseUI::Awake();
    auto* btn = gameObject()->GetComponent<platform::UIViewButton>();
    Btn = btn;
    if (btn) btn->onClick.AddListener([this] { OnClick(); });
}

void UIBtn::OnSpawned() {
    BaseUI::OnSpawned();
    if (auto* btn = Btn.Get())
        if (auto* label = btn->label()) label->SetText("");
    // Callers must add their listeners after the spawn, since earlier ones are dropped here.
    EventOnClick.RemoveAllListeners();
    transform()->SetLocalScale({1, 1, 1});
}

void UIBtn::OnDespawned() {
    EventOnClick.RemoveAllListeners();
    transform()->SetLocalScale({1, 1, 1});
    BaseUI::OnDespawned();
}

void UIBtn::SetText(const std::string& text) {
    auto* btn = Btn.Get();
    if (!btn) return;
    if (auto* label = btn->label()) ExtendFunc::SetText(label, text, true, nullptr, true, false);
}

void UIBtn::SetInteractable(bool isOK) {
    if (auto* btn = Btn.Get()) btn->SetInteractable(isOK);
}
