/*
 * Dispatches the new text under the field's event name whenever the input changes; with no input,
 * Text is empty and nothing is dispatched.
 */
#include "tools/InGameEditorSearchField.h"

#include "core/GameEventDispatcher.h"
#include "platform/widgets/InputField.h"

std::string InGameEditorSearchField::Text() const {
    auto* input = Input.Get();
    return input ? input->text() : std::string();
}

void InGameEditorSearchField::Awake() {
    if (auto* input = Input.Get())
        input->onValueChanged.AddListener([this](const std::string& text) {
            GameEventDispatcher::Instance().Dispatch(std::string_view(m_eventName), text);
        });
}
