#include "app/ExceptionDialogPanel.h"

#include "app/WorldManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/RectTransform.h"

#include <algorithm>

namespace {
constexpr float kSmallestFontSize = 8;

// A long report (a deep stack trace, a long path) is drawn smaller rather than running off the
// panel; at the smallest size whatever still does not fit is cut.
void FitText(platform::Label& label, float fontSize) {
    float width = label.rectTransform()->rect().width;
    float height = label.rectTransform()->rect().height;
    label.SetWrapping(true);
    label.SetFontSize(fontSize);
    while (label.fontSize() > kSmallestFontSize && label.GetPreferredValues(label.text(), width).y > height)
        label.SetFontSize(std::max(kSmallestFontSize, label.fontSize() - 1));
    label.SetOverflow(platform::TextOverflow::Truncate);
}
}  // namespace

void ExceptionDialogPanel::ShowMessage(const std::string& msg) {
    gameObject()->SetActive(true);
    auto* label = Message.Get();
    if (!label) return;
    if (m_fontSize <= 0) m_fontSize = label->fontSize();
    label->SetText(msg);
    FitText(*label, m_fontSize);
}

void ExceptionDialogPanel::OnClose() {
    WorldManager::Instance().QuitGame();
}

void ExceptionDialogPanel::Start() {
    if (auto* button = BtnClose.Get()) button->onClick.AddListener([this] { OnClose(); });
}
