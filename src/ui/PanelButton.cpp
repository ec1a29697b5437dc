#include "ui/PanelButton.h"

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIFactory.h"
#include "platform/engine/GameObject.h"

platform::Button* CreatePanelButton(const char* name, platform::Transform* parent, platform::Vector2 size) {
    auto* button = platform::UIFactory::CreateButton(name, parent, "", size);
    if (auto* face = button->gameObject()->GetComponent<platform::Image>()) face->SetSprite("ui/button_panel.png");
    return button;
}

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
