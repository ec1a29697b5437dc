#include "app/ExceptionDialogPanel.h"

#include "app/WorldManager.h"
#include "platform/engine/GameObject.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Label.h"

void ExceptionDialogPanel::ShowMessage(const std::string& msg) {
    gameObject()->SetActive(true);
    if (auto* label = Message.Get()) label->SetText(msg);
}

void ExceptionDialogPanel::OnClose() {
    WorldManager::Instance().QuitGame();
}

void ExceptionDialogPanel::Start() {
    if (auto* button = BtnClose.Get()) button->onClick.AddListener([this] { OnClose(); });
}
