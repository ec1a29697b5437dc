/*
 * Edits UTF-8 text by code points: a key press decodes the text, changes it at the caret and hands
 * it to Set, which applies the limit, updates the label and placeholder and tells listeners.
 * Selection or a left click starts an edit, and keys are read while the field is focused. Submit
 * and Cancel drop the selection if this field holds it and then deactivate the field, which raises
 * onEndEdit.
 */
#include "platform/widgets/InputField.h"

#include <algorithm>

#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Time.h"
#include "platform/widgets/EventSystem.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Utf8.h"

namespace platform {

void InputField::SetCaretPosition(int position) {
    // The caret counts code points, not bytes, and may stand after the last one, so 0 to n are all
    // valid.
    int n = static_cast<int>(Utf8::Length(m_text));
    m_caret = std::clamp(position, 0, n);
}

void InputField::SetCharacterLimit(int limit) {
    m_limit = std::max(0, limit);
    // A lower limit cuts the present text at once and notifies; 0 means no limit.
    if (m_limit > 0) {
        std::u32string cps = Utf8::Decode(m_text);
        if (static_cast<int>(cps.size()) > m_limit)
            Set(Utf8::Encode(cps.substr(0, static_cast<size_t>(m_limit))), true);
    }
}

void InputField::SetTextComponent(Label* label) {
    m_textComponent = Weak<Label>(label);
    if (label) label->SetRichText(false);  // typed angle brackets are text
    UpdateLabel();
}

void InputField::SetPlaceholder(Graphic* graphic) {
    m_placeholder = Weak<Graphic>(graphic);
    UpdateLabel();
}

void InputField::Set(std::string text, bool notify) {
    if (m_limit > 0) {
        std::u32string cps = Utf8::Decode(text);
        if (static_cast<int>(cps.size()) > m_limit)
            text = Utf8::Encode(cps.substr(0, static_cast<size_t>(m_limit)));
    }
    // Compared after the cut, so text that is trimmed back to the present value raises no event.
    if (text == m_text) return;
    m_text = std::move(text);
    // Shorter text may leave the caret past the end, so it is clamped before listeners run.
    SetCaretPosition(m_caret);
    UpdateLabel();
    if (notify) onValueChanged.Invoke(m_text);
}

void InputField::UpdateLabel() {
    if (Label* l = m_textComponent.Get()) l->SetText(m_text);
    if (Graphic* p = m_placeholder.Get()) p->SetEnabled(m_text.empty());
}

void InputField::OnEnable() {
    Selectable::OnEnable();
    UpdateLabel();
}

void InputField::OnDisable() {
    // Ends the edit first, so onEndEdit is raised before the base class handles the disabling.
    DeactivateInputField();
    Selectable::OnDisable();
}

void InputField::ActivateInputField() {
    // A click on a field already being edited stops here, or it would replace the text that Cancel
    // restores and move the caret.
    if (m_focused || !IsActive() || !IsInteractable()) return;
    m_focused = true;
    m_original = m_text;
    m_caret = static_cast<int>(Utf8::Length(m_text));
    // Keys pressed in the frame of the click that focused the field belong to that frame.
    m_focusFrame = Time::frameCount();
}

void InputField::DeactivateInputField() {
    if (!m_focused) return;
    // Cleared before the event, so a listener that deactivates the field again returns at once and
    // onEndEdit is raised once per edit.
    m_focused = false;
    onEndEdit.Invoke(m_text);
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    ActivateInputField();
}

bool InputField::Accepts(char32_t cp, const std::u32string& current, int caret) const {
    // Drops control characters such as tab. A newline passes on to the content type, and just
    // Standard takes it.
    if (cp < 0x20 && cp != '\n') return false;
    switch (m_contentType) {
        case ContentType::Standard:
            return true;
        case ContentType::Alphanumeric:
            return (cp >= '0' && cp <= '9') || (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z');
        case ContentType::IntegerNumber:
            // Nothing may go before a leading minus: in "-5" a 3 is refused at caret 0 but
            // accepted at caret 1, giving "-35".
            if (cp >= '0' && cp <= '9') return !(caret == 0 && !current.empty() && current[0] == '-');
            return cp == '-' && caret == 0 && (current.empty() || current[0] != '-');
        case ContentType::DecimalNumber:
            if (cp >= '0' && cp <= '9') return !(caret == 0 && !current.empty() && current[0] == '-');
            if (cp == '-') return caret == 0 && (current.empty() || current[0] != '-');
            // Point and comma count as the same separator, so "1.5" takes neither a second point
            // nor a comma.
            if (cp == '.' || cp == ',')
                return current.find(U'.') == std::u32string::npos &&
                       current.find(U',') == std::u32string::npos;
            return false;
    }
    return false;
}

void InputField::Insert(char32_t cp) {
    if (m_readOnly) return;
    std::u32string cps = Utf8::Decode(m_text);
    // Refused here because Set would accept the character and cut off the last one instead.
    if (m_limit > 0 && static_cast<int>(cps.size()) >= m_limit) return;
    if (!Accepts(cp, cps, m_caret)) return;
    cps.insert(cps.begin() + m_caret, cp);
    // Moved before Set, which clamps the caret to the new text and then calls listeners; they see
    // the final position.
    ++m_caret;
    Set(Utf8::Encode(cps), true);
}

void InputField::Backspace() {
    if (m_readOnly || m_caret <= 0) return;
    std::u32string cps = Utf8::Decode(m_text);
    cps.erase(cps.begin() + (m_caret - 1));
    --m_caret;
    Set(Utf8::Encode(cps), true);
}

void InputField::DeleteForward() {
    std::u32string cps = Utf8::Decode(m_text);
    if (m_readOnly || m_caret >= static_cast<int>(cps.size())) return;
    cps.erase(cps.begin() + m_caret);
    Set(Utf8::Encode(cps), true);
}

void InputField::Submit() {
    onSubmit.Invoke(m_text);
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);  // deselecting ends the edit
    // Covers a field that is focused but not selected; if deselecting has already ended the edit,
    // this does nothing.
    DeactivateInputField();
}

void InputField::Cancel() {
    // Restored before the edit ends, so onEndEdit carries the original text.
    Set(m_original, true);
    if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
        es->SetSelectedGameObject(nullptr);
    DeactivateInputField();
}

void InputField::OnUpdateSelected(BaseEventData&) {
    if (!m_focused) return;
    const std::string& typed = Input::inputString();
    // Backspace and Return can arrive both as characters and as key presses; these flags keep the
    // checks below from acting twice.
    bool typedBackspace = typed.find('\b') != std::string::npos;
    bool typedReturn = typed.find('\n') != std::string::npos || typed.find('\r') != std::string::npos;
    for (char32_t cp : Utf8::Decode(typed)) {
        // A submit, a cancel or a listener may end the edit midway, and the remaining characters
        // are then dropped.
        if (!m_focused) return;
        if (cp == '\b') {
            Backspace();
        } else if (cp == '\n' || cp == '\r') {
            if (m_lineType == LineType::MultiLineNewline)
                Insert('\n');
            else
                Submit();
        } else if (cp == 0x1B) {
            Cancel();
        } else {
            Insert(cp);
        }
    }
    // Without this, an Escape or Return handled as a character could act again through its key
    // press.
    if (!m_focused) return;
    if (Input::GetKeyDown(KeyCode::Backspace) && !typedBackspace) Backspace();
    if (Input::GetKeyDown(KeyCode::Delete)) DeleteForward();
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(m_caret - 1);
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(m_caret + 1);
    if (Input::GetKeyDown(KeyCode::Home)) SetCaretPosition(0);
    if (Input::GetKeyDown(KeyCode::End)) SetCaretPosition(static_cast<int>(Utf8::Length(m_text)));
    if ((Input::GetKeyDown(KeyCode::Return) || Input::GetKeyDown(KeyCode::KeypadEnter)) && !typedReturn) {
        if (m_lineType == LineType::MultiLineNewline)
            Insert('\n');
        else
            Submit();
    } else if (Input::GetKeyDown(KeyCode::Escape) && m_focusFrame != Time::frameCount()) {
        Cancel();
    }
}

}  // namespace platform
