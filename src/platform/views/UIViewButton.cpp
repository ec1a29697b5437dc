/*
 * Puts a view button on top of the toolkit Button of the same object. Construction enters it in
 * the UIViews lists and destruction takes it out, while its category and name are set afterwards
 * by Create or the setters. A click passes from the Button's onClick through one forwarding
 * listener, hooked by the first call of button(), to this component's own onClick.
 */
#include "platform/views/UIViewButton.h"

#include "platform/engine/GameObject.h"
#include "platform/views/UIViews.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/UIFactory.h"

namespace platform {

UIViewButton::UIViewButton() {
    UIViews::Register(this);
}
UIViewButton::~UIViewButton() {
    UIViews::Unregister(this);
}

UIViewButton* UIViewButton::Create(std::string category, std::string name, Transform* parent,
                                   std::string text, Vector2 size) {
    // The name is copied here because it is moved into the view button further down.
    Button* b = UIFactory::CreateButton(name, parent, std::move(text), size);
    auto* vb = b->gameObject()->AddComponent<UIViewButton>();
    vb->SetCategory(std::move(category));
    vb->SetButtonName(std::move(name));
    return vb;
}

Button* UIViewButton::button() const {
    GameObject* go = gameObject();
    auto* b = go->GetComponent<Button>();
    if (!b) b = go->AddComponent<Button>();
    if (!m_hooked) {
        m_hooked = true;
        auto* self = const_cast<UIViewButton*>(this);
        // Hooked once per component; a second listener would raise onClick twice for one click.
        b->onClick.AddListener([self] { self->onClick.Invoke(); });
    }
    return b;
}

Label* UIViewButton::label() const {
    if (Label* l = m_label.Get()) return l;
    return gameObject()->GetComponentInChildren<Label>(true);
}

void UIViewButton::SetLabel(Label* label) {
    m_label = Weak<Label>(label);
}

std::string UIViewButton::text() const {
    Label* l = label();
    return l ? l->text() : std::string();
}

void UIViewButton::SetText(std::string text) {
    if (Label* l = label()) l->SetText(std::move(text));
}

bool UIViewButton::interactable() const {
    return button()->interactable();
}
void UIViewButton::SetInteractable(bool on) {
    button()->SetInteractable(on);
}

}  // namespace platform
