#pragma once
// A text entry: a click focuses it, typed text (Input::inputString) goes in at the caret within the
// character limit and the content type, Backspace and Delete remove, Return ends the edit (or adds a
// line in a multi-line field) and Escape ends it restoring the text it started with.
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Selectable.h"
#include "platform/widgets/UIEvent.h"

namespace platform {

class Label;

class InputField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler {
public:
    enum class ContentType { Standard, IntegerNumber, DecimalNumber, Alphanumeric };
    enum class LineType { SingleLine, MultiLineNewline };

    const std::string& text() const { return m_text; }
    void SetText(std::string text) { Set(std::move(text), true); }
    void SetTextWithoutNotify(std::string text) { Set(std::move(text), false); }
    // In characters (code points) from the start.
    int caretPosition() const { return m_caret; }
    void SetCaretPosition(int position);
    // 0 means no limit.
    int characterLimit() const { return m_limit; }
    void SetCharacterLimit(int limit);
    ContentType contentType() const { return m_contentType; }
    void SetContentType(ContentType type) { m_contentType = type; }
    LineType lineType() const { return m_lineType; }
    void SetLineType(LineType type) { m_lineType = type; }
    bool readOnly() const { return m_readOnly; }
    void SetReadOnly(bool on) { m_readOnly = on; }
    Label* textComponent() const { return m_textComponent.Get(); }
    void SetTextComponent(Label* label);
    // Shown while the text is empty.
    Graphic* placeholder() const { return m_placeholder.Get(); }
    void SetPlaceholder(Graphic* graphic);

    bool isFocused() const { return m_focused; }
    void ActivateInputField();
    void DeactivateInputField();

    UIEvent<const std::string&> onValueChanged;
    UIEvent<const std::string&> onSubmit;
    UIEvent<const std::string&> onEndEdit;

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Set(std::string text, bool notify);
    void Insert(char32_t cp);
    void Backspace();
    void DeleteForward();
    void Submit();
    void Cancel();
    bool Accepts(char32_t cp, const std::u32string& current, int caret) const;
    void UpdateLabel();
    std::string m_text;
    std::string m_original;
    int m_caret = 0;
    int m_limit = 0;
    ContentType m_contentType = ContentType::Standard;
    LineType m_lineType = LineType::SingleLine;
    bool m_readOnly = false;
    bool m_focused = false;
    long long m_focusFrame = -1;
    Weak<Label> m_textComponent;
    Weak<Graphic> m_placeholder;
};

}  // namespace platform
