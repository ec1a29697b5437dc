#pragma once
// A button of the view library: a category and a name to be found by, a click event, a text label
// and an interactable flag, over the toolkit's Button on the same object.
#include <string>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/widgets/UIBehaviour.h"
#include "platform/widgets/UIEvent.h"

namespace platform {

class Button;
class Label;
class Transform;

class UIViewButton : public UIBehaviour {
public:
    UIViewButton();
    ~UIViewButton() override;

    // A toolkit button (image, Button, child label "Text") named after the view button.
    static UIViewButton* Create(std::string category, std::string name, Transform* parent, std::string text,
                                Vector2 size = {160, 40});

    const std::string& category() const { return m_category; }
    void SetCategory(std::string category) { m_category = std::move(category); }
    const std::string& buttonName() const { return m_name; }
    void SetButtonName(std::string name) { m_name = std::move(name); }

    // The Button on the same object, added when missing.
    Button* button() const;
    // The first label under the button unless one was set.
    Label* label() const;
    void SetLabel(Label* label);
    std::string text() const;
    void SetText(std::string text);
    bool interactable() const;
    void SetInteractable(bool on);

    // Raised by a click on the button.
    UIEvent<> onClick;

protected:
    void Awake() override { button(); }

private:
    std::string m_category;
    std::string m_name;
    Weak<Label> m_label;
    mutable bool m_hooked = false;
};

}  // namespace platform
