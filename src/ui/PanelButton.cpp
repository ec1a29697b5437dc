/*
 * Dresses factory-made buttons and toggles in the game's own pictures and colours. The functions
 * look up a widget's parts by component or child name and skip what they don't find, so a widget
 * with another structure keeps its factory look without an error.
 */
#include "ui/PanelButton.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Toggle.h"
#include "platform/widgets/UIFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"

platform::Button* CreatePanelButton(const char* name, platform::Transform* parent, platform::Vector2 size) {
    auto* button = platform::UIFactory::CreateButton(name, parent, "", size);
    if (auto* face = button->gameObject()->GetComponent<platform::Image>()) face->SetSprite("ui/button_panel.png");
    return button;
}

// The search passes true so that a label on an inactive child should be found as well.
void SetLightLabel(platform::Button* button, int fontSize) {
    if (auto* label = button->gameObject()->GetComponentInChildren<platform::Label>(true)) {
        label->SetFontSize(fontSize);
        label->SetColor(platform::Color::white());
    }
}

void WearPanelPlate(platform::Button* button, int fontSize) {
    if (!button) return;
    if (auto* face = button->gameObject()->GetComponent<platform::Image>()) {
        face->SetSprite("ui/button_panel.png");
        face->SetColor(platform::Color::white());
    }
    SetLightLabel(button, fontSize);
}

// Depends on the child names "Background" and, inside it, "Checkmark". A null toggle or a missing
// box ends the call, while a missing mark leaves just the box restyled.
void WearCheckBox(platform::Toggle* toggle) {
    platform::Transform* box = toggle ? toggle->transform()->Find("Background") : nullptr;
    if (!box) return;
    if (auto* face = box->gameObject()->GetComponent<platform::Image>()) {
        face->SetSprite("ui/check_box.png");
        face->SetColor(platform::Color::white());
    }
    if (platform::Transform* mark = box->Find("Checkmark"))
        if (auto* tick = mark->gameObject()->GetComponent<platform::Image>()) tick->SetColor({0.5f, 0.8f, 1, 1});
}
